#include "platform/physics/IslandManager.h"

#include <utility>

namespace sw {

bool IslandManager::canMove(const btCollisionObject& object) {
    // Kinematic bodies are listed too: the solver writes into them, and these passes reset that.
    return !object.isStaticObject() || object.isKinematicObject();
}

void IslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    fullStep_ = std::exchange(stale_, false);
    if (fullStep_) {
        moving_.resize(0);
        for (int i = 0; i < objects.size(); ++i) {
            if (canMove(*objects[i])) {
                moving_.push_back(objects[i]);
            }
        }
        btSimulationIslandManager::updateActivationState(world, dispatcher);
        return;
    }
    // Bullet's pass, less the static scenery.
    int index = 0;
    for (int i = 0; i < moving_.size(); ++i) {
        btCollisionObject& object = *moving_[i];
        if (!object.isStaticOrKinematicObject()) {
            object.setIslandTag(index++);
        }
        object.setCompanionId(-1);
        object.setHitFraction(btScalar(1.));
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void IslandManager::storeIslandActivationState(btCollisionWorld* world) {
    if (fullStep_) {
        btSimulationIslandManager::storeIslandActivationState(world);
        return;
    }
    int index = 0;
    for (int i = 0; i < moving_.size(); ++i) {
        btCollisionObject& object = *moving_[i];
        if (!object.isStaticOrKinematicObject()) {
            object.setIslandTag(getUnionFind().find(index));
            getUnionFind().getElement(index).m_sz = object.getWorldArrayIndex();
            object.setCompanionId(-1);
            ++index;
        } else {
            object.setIslandTag(-1);
            object.setCompanionId(-2);
        }
    }
}

} // namespace sw
