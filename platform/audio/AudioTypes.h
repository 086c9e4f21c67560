#pragma once

namespace sw {

class TypeRegistry;

// Registers the audio components: sources and the listener.
void registerAudioTypes(TypeRegistry& registry);

} // namespace sw
