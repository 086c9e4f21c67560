#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace sw {

// What a timed sequence waits for before it resumes.
struct Wait {
    enum class Kind { NextFrame, Seconds, EndOfFrame };
    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
};

// A timed sequence: a coroutine owned by a component, resumed by the engine's scheduler.
//   Routine blink() { for (;;) { light.setActive(!light.activeSelf()); co_await waitSeconds(0.5f); } }
class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle)
        : handle_(handle) {}
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    const Wait& wait() const { return handle_.promise().wait; }
    // Runs to the next wait; rethrows what the sequence threw.
    void resume() {
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr)) {
            std::rethrow_exception(error);
        }
    }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// Scaled seconds: stands still while the time scale is 0.
inline WaitAwaiter waitSeconds(float seconds) {
    return {{Wait::Kind::Seconds, seconds}};
}
inline WaitAwaiter nextFrame() {
    return {{Wait::Kind::NextFrame, 0.0f}};
}
inline WaitAwaiter endOfFrame() {
    return {{Wait::Kind::EndOfFrame, 0.0f}};
}

} // namespace sw
