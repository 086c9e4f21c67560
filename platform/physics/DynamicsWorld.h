#pragma once

#include <btBulletDynamicsCommon.h>

namespace sw {

// Bullet's discrete dynamics world, with a moving body found in its list by the index it keeps on the body
// rather than by a search, so that taking a whole scene's bodies away in one frame costs no more per body
// than taking one. The list's order is Bullet's own: the simulation is the same step for step.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

private:
    void noteSlot(btRigidBody& body);
};

} // namespace sw
