#pragma once

#include "platform/EnumField.h"

namespace sw {

// What ground or wall a material shows in the window's detail: grain, stones, slabs, blades of grass. None is
// a plain painted surface.
enum class Surface { None, Asphalt, Dirt, Sand, Gravel, Grass, Concrete };

template <>
struct EnumNames<Surface> {
    static constexpr const char* kind = "surface";
    static constexpr const char* names[] = {"None", "Asphalt", "Dirt", "Sand", "Gravel", "Grass", "Concrete"};
};

} // namespace sw
