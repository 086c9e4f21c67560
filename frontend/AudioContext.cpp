/*
 * Opens an OpenAL device and makes a context on it current; when either context step fails, the
 * device stays held but the object tests false.
 */
#include "frontend/AudioContext.h"

namespace sw {

AudioContext AudioContext::openDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    return device ? AudioContext(device, nullptr) : AudioContext();
}

AudioContext::AudioContext(ALCdevice* device, const ALCint* attributes)
    : device_(device) {
    if (!device_) {
        return;
    }
    context_.reset(alcCreateContext(device, attributes));
    if (context_ && !alcMakeContextCurrent(context_.get())) {
        context_.reset();
    }
}

} // namespace sw
