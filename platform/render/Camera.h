#pragma once

#include "platform/Component.h"

namespace sw {

class TypeRegistry;

// A view of the scene; cameras of greater depth draw over those of lesser. Switched through the component
// flag.
class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }

    static void registerType(TypeRegistry& registry);

private:
    float fieldOfView_ = 60.0f;
    float depth_ = 0.0f;
};

} // namespace sw
