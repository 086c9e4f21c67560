/*
 * Registers the listener under its name, with no fields or operations.
 */
#include "platform/audio/AudioListener.h"

#include "platform/TypeRegistry.h"

namespace sw {

void AudioListener::registerType(TypeRegistry& registry) {
    registry.add<AudioListener>("AudioListener");
}

} // namespace sw
