#pragma once

#include "platform/FieldCodec.h"
#include "platform/Ref.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace sitework {

// A machine's running gear: the wheels that turn and the crawler tracks whose texture runs.
struct Wheels {
    std::vector<sw::Ref<sw::GameObject>> Objects; // wheel transforms
    sw::Ref<sw::Renderer> Chain;                  // the tracks, whose material's main texture scrolls
    float WheelRotationSpeed = 0.0f;              // degrees per second
    float ChainRotationSpeed = 0.0f;              // texture offset per second
};

} // namespace sitework

// In scene data an object with the record's field names, each optional.
template <>
struct sw::FieldCodec<sitework::Wheels> {
    static std::string kind() { return "Wheels"; }
    static void read(const nlohmann::json& v, sitework::Wheels& out, const RefResolver& refs);
    static nlohmann::json write(const sitework::Wheels& wheels);
    static void copy(const sitework::Wheels& from, sitework::Wheels& to, const RefRemap& remap);
};
