#pragma once

#include "platform/Component.h"

#include <cstdint>

namespace sw {

class TypeRegistry;

// Where a follow camera stands to watch this object: a chase view for a truck, an operator's view over a
// crane's work area. The last anchor to come on is the one a camera that follows anchors takes.
class CameraAnchor : public Component {
public:
    float distance = 9.0f;   // metres behind
    float height = 4.5f;     // metres above
    float lookHeight = 1.0f; // metres above the object the camera looks at
    float yaw = 0.0f;        // degrees round from straight behind, clockwise seen from above

    void onEnable() override;

    // The frame it last came on: a later one wins.
    std::uint64_t enabledFrame() const { return enabledFrame_; }

    static void registerType(TypeRegistry& registry);

private:
    std::uint64_t enabledFrame_ = 0;
};

} // namespace sw
