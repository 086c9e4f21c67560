#pragma once

#include <vector>

namespace sw {

class ColliderPart;

// The colliders whose transform (or one above it) or fields changed since the physics last looked at them:
// a step visits these rather than every collider, so scenery that stands still costs nothing.
class ColliderChanges {
public:
    // Once until the next take(); a part already queued stays where it is.
    void add(ColliderPart& part);
    // A part leaving the physics leaves the queue.
    void drop(ColliderPart& part);
    void clear();
    // Every queued part, in the order of the physics' list of colliders, and the queue emptied. The list
    // stays valid until the next take().
    const std::vector<ColliderPart*>& take();

private:
    std::vector<ColliderPart*> queued_;
    std::vector<ColliderPart*> taken_;
};

} // namespace sw
