#pragma once

#include "platform/physics/ChangeQueue.h"

namespace sw {

class ColliderPart;

// The colliders whose transform (or one above it) or fields changed since the physics last looked at them:
// a step visits these rather than every collider, so scenery that stands still costs nothing.
class ColliderChanges final : public ChangeQueue<ColliderPart> {};

} // namespace sw
