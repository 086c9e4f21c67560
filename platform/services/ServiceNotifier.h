#pragma once

#include <functional>
#include <vector>

namespace sw {

// The services' way into the world's frame: notifications posted here reach the game at the end of the frame,
// on the main thread. Services exist before the world; what they post before it attaches is held for it.
class ServiceNotifier {
public:
    using Poster = std::function<void(std::function<void()>)>;

    void attach(Poster poster);
    void detach() { poster_ = nullptr; }
    bool attached() const { return static_cast<bool>(poster_); }

    void post(std::function<void()> notification);

private:
    Poster poster_;
    std::vector<std::function<void()>> held_;
};

} // namespace sw
