#pragma once

#include "platform/FieldCodec.h"

#include <string>

namespace sw {

// A sound by name. Headless runs know a clip's length only when the scene gives it (0 = unknown), and a clip
// of unknown length plays until it is stopped. In scene data "Failed", {"name": "Failed", "length": 1.5} or
// null.
struct AudioClip {
    std::string name;
    float length = 0.0f;

    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

template <>
struct FieldCodec<AudioClip> : PlainCopy<AudioClip> {
    static std::string kind() { return "audio clip"; }
    static void read(const nlohmann::json& v, AudioClip& out, const RefResolver&);
    static nlohmann::json write(const AudioClip& clip);
};

} // namespace sw
