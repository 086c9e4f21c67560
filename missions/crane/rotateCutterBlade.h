#pragma once

#include "platform/Component.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The cutter's blade: while it runs it turns a fixed step about its own X axis every frame.
class rotateCutterBlade : public sw::Component {
public:
    static constexpr float degreesPerFrame = 50.0f;

    static void registerType(sw::TypeRegistry& registry);

    void update() override;
};

} // namespace sitework
