/*
 * Passes one registry to both audio components, so a single call makes them known to it.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/TypeRegistry.h"

namespace sw {

void registerAudioTypes(TypeRegistry& registry) {
    AudioSource::registerType(registry);
    AudioListener::registerType(registry);
}

} // namespace sw
