/*
 * Moves one coordinate of a machine part, or a plain float, by one frame's worth of slider
 * control. step() fetches the published slider value by number, read() takes the current
 * coordinate from the part, and the clamped result goes back through write() in the same form. The
 * joint keeps no position of its own: the part or the caller's float carries it from frame to
 * frame, so anything else that moves the part shifts where the next step begins.
 */
#include "machines/SliderJoint.h"

#include "machines/SliderHandler.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

#include <algorithm>

namespace sitework {

namespace {

// The fork carriage of the career forklift sits this far forward on its mast.
constexpr float forkDepth = 0.1238635f;

// Without this a part at -10, stored as 350, would be clamped to the top of a -35..0 range at
// once. Exactly 180 stays 180.
float signedAngle(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// Designer limits given the wrong way round still bound the part.
float clampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

} // namespace

float SliderJoint::step(const sw::Ref<sw::GameObject>& part, float deltaTime) const {
    sw::GameObject* object = part.get();
    // An unset part returns 0, which the caller cannot tell from a part standing at 0.
    return object ? step(object->transform(), deltaTime) : 0.0f;
}

float SliderJoint::step(sw::Transform& part, float deltaTime) const {
    const float v = SliderHandler::value(slider);
    if (v > deadZone) {
        // The slider only picks the direction; pushing it further does not speed the part up. With
        // rate -50 and 0.02 s, a part at -10 goes to -11.
        write(part, clampBetween(read(part) + rate * deltaTime, low, high));
    }
    if (v < -deadZone) {
        write(part, clampBetween(read(part) - rate * deltaTime, low, high));
    }
    // Inside the dead zone nothing is clamped either, so a part that starts outside its limits
    // stays there until the slider first moves it.
    return read(part);
}

// Joints of the NormalizedTime form must use this overload, because read() gives 0 and write()
// does nothing for that form.
float SliderJoint::step(float& value, float deltaTime) const {
    const float v = SliderHandler::value(slider);
    if (v > deadZone) {
        value = clampBetween(value + rate * deltaTime, low, high);
    }
    if (v < -deadZone) {
        value = clampBetween(value - rate * deltaTime, low, high);
    }
    return value;
}

float SliderJoint::read(const sw::Transform& part) const {
    switch (form) {
    case JointForm::LocalPitch:
    case JointForm::LocalPitchKeep:
        return signedAngle(part.localEulerAngles().x);
    case JointForm::LocalYaw:
        return signedAngle(part.localEulerAngles().y);
    case JointForm::WorldPitch:
        return signedAngle(part.eulerAngles().x);
    case JointForm::Height:
    case JointForm::HeightForks:
    case JointForm::HeightKeep:
        return part.localPosition().y;
    case JointForm::NormalizedTime:
        break;
    }
    return 0.0f;
}

void SliderJoint::write(sw::Transform& part, float n) const {
    // Forms without Keep in their name, apart from WorldPitch, reset the other two components:
    // from a local rotation of (5, 30, 0), writing 6 gives (6, 0, 0) with LocalPitch but (6, 30,
    // 0) with LocalPitchKeep.
    const sw::Vec3 local = part.localEulerAngles();
    const sw::Vec3 at = part.localPosition();
    switch (form) {
    case JointForm::LocalPitch:
        part.setLocalEulerAngles({n, 0, 0});
        break;
    case JointForm::LocalPitchKeep:
        part.setLocalEulerAngles({n, local.y, local.z});
        break;
    case JointForm::LocalYaw:
        part.setLocalEulerAngles({0, n, 0});
        break;
    case JointForm::WorldPitch: {
        const sw::Vec3 world = part.eulerAngles();
        part.setEulerAngles({n, world.y, world.z});
        break;
    }
    case JointForm::Height:
        part.setLocalPosition({0, n, 0});
        break;
    case JointForm::HeightForks:
        part.setLocalPosition({0, n, forkDepth});
        break;
    case JointForm::HeightKeep:
        part.setLocalPosition({at.x, n, at.z});
        break;
    case JointForm::NormalizedTime:
        break;
    }
}

std::vector<std::string>
unsetJointParts(std::initializer_list<std::pair<const char*, const sw::Ref<sw::GameObject>*>> parts) {
    std::vector<std::string> problems;
    for (const auto& [name, part] : parts) {
        // The pair holds a pointer to the reference, so this tests the reference itself; the
        // pointer must not be null.
        if (!*part) {
            problems.push_back(std::string("\"") + name +
                               "\" is not set; its slider joint has no part to move");
        }
    }
    return problems;
}

} // namespace sitework
