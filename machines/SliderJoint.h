#pragma once

#include "platform/Ref.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace sw {
class GameObject;
class Transform;
} // namespace sw

namespace sitework {

// What a joint moves and the form its result is written back in.
enum class JointForm {
    LocalPitch,     // local rotation (n, 0, 0)
    LocalPitchKeep, // local rotation (n, y, z)
    LocalYaw,       // local rotation (0, n, 0)
    WorldPitch,     // world rotation (n, y, z)
    Height,         // local position (0, n, 0)
    HeightForks,    // local position (0, n, 0.1238635)
    HeightKeep,     // local position (x, n, z)
    NormalizedTime, // a float of the component, played as an animation's normalised time
};

// The one rule by which a control slider moves a machine's part. A machine component lists its joints as rows
// of this struct, one per slider it reads, in the order it runs them, and steps each row every frame:
//
//     const SliderJoint body{.slider = 1, .deadZone = 0.4f, .rate = -50, .low = -35, .high = 0,
//                            .form = JointForm::WorldPitch};
//     body.step(truckBackSide, world().time().deltaTime());
//
// A new machine adds its rows like this (with its own dead zones, rates and clamps, designer fields where the
// game lets the designer choose) and never a rule of its own. A slider above the dead zone moves the part at
// `rate` per second of scaled frame time, below minus the dead zone at -rate; exactly at ±dead zone nothing
// moves. Angles are read as -180..180 (a stored 350 is -10) and clamped to low..high.
struct SliderJoint {
    int slider = 1;        // 1..13
    float deadZone = 0.0f; // the slider must exceed it, strictly, in either direction
    float rate = 0.0f;     // per second of scaled time, for a positive slider: degrees, metres or time
    float low = 0.0f;
    float high = 0.0f;
    JointForm form = JointForm::LocalPitch;

    // Moves the part one frame; an unset part is skipped. Returns the part's value afterwards.
    float step(const sw::Ref<sw::GameObject>& part, float deltaTime) const;
    float step(sw::Transform& part, float deltaTime) const;
    // The normalised-time form: `value` is the component's own float.
    float step(float& value, float deltaTime) const;

    // The value this joint reads from the part: an angle in -180..180 or a height.
    float read(const sw::Transform& part) const;
    void write(sw::Transform& part, float value) const;
};

// For a component's content check: one problem line per joint part the designer left unset.
std::vector<std::string>
unsetJointParts(std::initializer_list<std::pair<const char*, const sw::Ref<sw::GameObject>*>> parts);

} // namespace sitework
