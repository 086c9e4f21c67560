/*
 * Converts a Wheels record to and from scene data and copies it between objects. Reading checks
 * the shape and the keys first, then fills the members one by one through the codec of each
 * member's type. Writing emits the same four keys that reading accepts.
 */
#include "machines/Wheels.h"

#include "platform/TypeRegistry.h"

namespace sitework {

namespace {

// A missing key leaves the member as it was. A failure is rethrown with the key in front, so the
// message names the member at fault.
template <class M>
void readMember(const nlohmann::json& record, const char* name, M& member, const sw::RefResolver& refs) {
    if (!record.contains(name)) {
        return;
    }
    try {
        sw::FieldCodec<M>::read(record.at(name), member, refs);
    } catch (const sw::FieldError& e) {
        throw sw::FieldError(std::string("\"") + name + "\": " + e.what());
    }
}

} // namespace

} // namespace sitework

void sw::FieldCodec<sitework::Wheels>::read(const nlohmann::json& v, sitework::Wheels& out,
                                            const RefResolver& refs) {
    if (!v.is_object()) {
        throw FieldError("expected {\"Objects\", \"Chain\", \"WheelRotationSpeed\", \"ChainRotationSpeed\"}, "
                         "found " +
                         v.dump());
    }
    // Since each key is optional, a misspelt one would otherwise pass as a missing member and
    // silently leave the default.
    for (const auto& item : v.items()) {
        const std::string& key = item.key();
        if (key != "Objects" && key != "Chain" && key != "WheelRotationSpeed" &&
            key != "ChainRotationSpeed") {
            throw FieldError("unknown key \"" + key +
                             "\"; expected Objects, Chain, WheelRotationSpeed or ChainRotationSpeed");
        }
    }
    // Filled apart from the target, so a throw halfway leaves out untouched, and absent keys get
    // the defaults rather than old values.
    sitework::Wheels wheels;
    sitework::readMember(v, "Objects", wheels.Objects, refs);
    sitework::readMember(v, "Chain", wheels.Chain, refs);
    sitework::readMember(v, "WheelRotationSpeed", wheels.WheelRotationSpeed, refs);
    sitework::readMember(v, "ChainRotationSpeed", wheels.ChainRotationSpeed, refs);
    out = std::move(wheels);
}

nlohmann::json sw::FieldCodec<sitework::Wheels>::write(const sitework::Wheels& wheels) {
    return {{"Objects", FieldCodec<decltype(wheels.Objects)>::write(wheels.Objects)},
            {"Chain", FieldCodec<Ref<Renderer>>::write(wheels.Chain)},
            {"WheelRotationSpeed", wheels.WheelRotationSpeed},
            {"ChainRotationSpeed", wheels.ChainRotationSpeed}};
}

void sw::FieldCodec<sitework::Wheels>::copy(const sitework::Wheels& from, sitework::Wheels& to,
                                            const RefRemap& remap) {
    // References go through the remap; the two speeds are plain numbers and are assigned directly.
    FieldCodec<decltype(from.Objects)>::copy(from.Objects, to.Objects, remap);
    FieldCodec<Ref<Renderer>>::copy(from.Chain, to.Chain, remap);
    to.WheelRotationSpeed = from.WheelRotationSpeed;
    to.ChainRotationSpeed = from.ChainRotationSpeed;
}
