#pragma once

#include <AL/alc.h>
#include <memory>

namespace sw {

// An OpenAL device with its context, made current while it lives: the speakers, or a device a test renders
// from. Empty when no device could be opened; sound then stays silent.
class AudioContext {
public:
    // The system's default output.
    static AudioContext openDefault();
    AudioContext() = default;
    // Takes over `device` (say a loopback device), making a context on it with the attributes given.
    AudioContext(ALCdevice* device, const ALCint* attributes);

    explicit operator bool() const { return context_ != nullptr; }
    ALCdevice* device() const { return device_.get(); }

private:
    struct CloseDevice {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct DestroyContext {
        void operator()(ALCcontext* context) const {
            if (alcGetCurrentContext() == context) {
                alcMakeContextCurrent(nullptr);
            }
            alcDestroyContext(context);
        }
    };

    // The context goes before the device it lives on.
    std::unique_ptr<ALCdevice, CloseDevice> device_;
    std::unique_ptr<ALCcontext, DestroyContext> context_;
};

} // namespace sw
