#pragma once

#include "platform/physics/Pose.h"

namespace sw {

class Transform;

// Where the window draws an object: one that rides a body the physics moves (its own or an ancestor's) goes
// with the body's drawn pose, between its last two physics steps, so motion is smooth at any frame rate; any
// other object stands at its transform. Game rules never read this.
Pose drawnPose(const Transform& transform);

} // namespace sw
