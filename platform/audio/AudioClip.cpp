/*
 * Converts audio clips between scene JSON and AudioClip. Reading accepts null, a bare name or an
 * object, and both named forms pass through namedClip, which checks the path. Writing picks the
 * shortest form that reads back the same.
 */
#include "platform/audio/AudioClip.h"

#include "platform/ContentPath.h"
#include "platform/TypeRegistry.h"

namespace sw {

namespace {

// A clip plays the sound file of its name under the content's sounds folder: a name may not lead out of it.
AudioClip namedClip(std::string name, float length) {
    // Joining an absolute name replaces "sounds" altogether, so the joined path is what gets
    // checked. An empty name skips the check.
    if (!name.empty() && !liesInside(std::filesystem::path("sounds") / name, "sounds")) {
        throw FieldError("an audio clip's name is a file name inside the sounds folder, found \"" + name +
                         "\"");
    }
    return {std::move(name), length};
}

} // namespace

void FieldCodec<AudioClip>::read(const nlohmann::json& v, AudioClip& out, const RefResolver&) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (v.is_string()) {
        out = namedClip(v.get<std::string>(), 0.0f);
        return;
    }
    // With at most two keys, the second must be "length": {"name": "A", "loop": true} is refused.
    const bool shaped = v.is_object() && v.contains("name") && v["name"].is_string() && v.size() <= 2 &&
                        (v.size() == 1 || (v.contains("length") && v["length"].is_number()));
    if (!shaped) {
        throw FieldError("expected an audio clip: a name or {\"name\": ..., \"length\": seconds}, found " +
                         v.dump());
    }
    const float length = v.value("length", 0.0f);
    if (length < 0.0f) {
        throw FieldError("an audio clip's length cannot be negative, found " + v.dump());
    }
    out = namedClip(v["name"].get<std::string>(), length);
}

nlohmann::json FieldCodec<AudioClip>::write(const AudioClip& clip) {
    if (clip.empty()) {
        return nullptr;
    }
    // Read gives a bare name length 0 again.
    if (clip.length == 0.0f) {
        return clip.name;
    }
    return {{"name", clip.name}, {"length", clip.length}};
}

} // namespace sw
