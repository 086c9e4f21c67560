#include "platform/physics/DynamicsWorld.h"

#include "platform/physics/PairCache.h"

#include <algorithm>

namespace sw {

namespace {
// The body's place in the list of moving bodies lives in its third user index, which nothing else uses.
constexpr int noSlot = -1;
} // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, StepSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration)
    , pairCache_(dynamic_cast<PairCache*>(broadphase->getOverlappingPairCache()))
    , collisionDispatcher_(dynamic_cast<btCollisionDispatcher*>(dispatcher))
    , solver_(*solver) {
    if (collisionDispatcher_) {
        collisionDispatcher_->setNearCallback(&solidsOnly);
    }
    // Bullet made an island manager of its own; ours takes its place.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
}

void DynamicsWorld::objectsChanged() {
    bodiesSteady_ = false;
    woken_.resize(0); // the next step's islands are Bullet's, found among all objects
    wakeableStale_ = true;
    kinematicStale_ = true;
    islands_.objectsChanged();
}

void DynamicsWorld::solidsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->hasContactResponse() && b->hasContactResponse()) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}

int DynamicsWorld::stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) {
    solver_.forget();
    listAwake();
    return btDiscreteDynamicsWorld::stepSimulation(timeStep, maxSubSteps, fixedTimeStep);
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    objectsChanged();
    btDiscreteDynamicsWorld::addRigidBody(body);
    noteSlot(*body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    objectsChanged();
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    noteSlot(*body);
}

void DynamicsWorld::noteSlot(btRigidBody& body) {
    const int last = m_nonStaticRigidBodies.size() - 1;
    body.setUserIndex3(last >= 0 && m_nonStaticRigidBodies[last] == &body ? last : noSlot);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    objectsChanged();
    const int slot = body->getUserIndex3();
    if (slot < 0 || slot >= m_nonStaticRigidBodies.size() || m_nonStaticRigidBodies[slot] != body) {
        btDiscreteDynamicsWorld::removeRigidBody(body); // not one this world listed: Bullet's own search
        return;
    }
    // What Bullet's own removal does, the same swap with the last included, without the search.
    const int last = m_nonStaticRigidBodies.size() - 1;
    m_nonStaticRigidBodies.swap(slot, last);
    m_nonStaticRigidBodies.pop_back();
    if (slot < last) {
        m_nonStaticRigidBodies[slot]->setUserIndex3(slot);
    }
    body->setUserIndex3(noSlot);
    btCollisionWorld::removeCollisionObject(body);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    objectsChanged();
    object->setUserIndex2(0); // no pairs yet: the pair cache counts them there
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    objectsChanged();
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

bool DynamicsWorld::staysAsleep(const btCollisionObject& object) {
    // Nothing wakes a static object short of forcing it; bodies are listed whatever their state.
    return !btRigidBody::upcast(&object) && object.isStaticObject() &&
           object.getActivationState() == ISLAND_SLEEPING;
}

void DynamicsWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    // Bullet's own pass looks at every object for the few awake ones; the same ones are refreshed here in the
    // same order, which the broadphase's pairs depend on.
    if (wakeableStale_) {
        wakeable_.resize(0);
        fixedWakeable_.resize(0);
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (staysAsleep(*object)) {
                continue;
            }
            wakeable_.push_back(object);
            if (!btRigidBody::upcast(object)) {
                fixedWakeable_.push_back(object);
            }
        }
        wakeableStale_ = false;
    }
    if (!awakeListed_) {
        for (int i = 0; i < wakeable_.size(); ++i) {
            if (wakeable_[i]->isActive()) {
                refreshBounds(*wakeable_[i]);
            }
        }
        return;
    }
    // The awake bodies and the wakeable other objects, merged back into the world's order.
    for (int body = 0, fixed = 0; body < awake_.size() || fixed < fixedWakeable_.size();) {
        const bool takeFixed = fixed < fixedWakeable_.size() &&
                               (body == awake_.size() || fixedWakeable_[fixed]->getWorldArrayIndex() <
                                                             awake_[body]->getWorldArrayIndex());
        btCollisionObject& object = takeFixed ? *fixedWakeable_[fixed++] : *awake_[body++];
        if (object.isActive()) {
            refreshBounds(object);
        }
    }
}

void DynamicsWorld::refreshBounds(btCollisionObject& object) {
    updateSingleAabb(&object);
    // Bounds too big to keep take an object out of the simulation, and out of the islands solved: its island
    // still has to be found.
    if (object.getActivationState() == DISABLE_SIMULATION) {
        noteAwake(object);
    }
}

void DynamicsWorld::listAwake() {
    awakeListed_ = false;
    awake_.resize(0);
    if (!pairCache_ || !collisionDispatcher_ || !bodiesSteady_ || wakeableStale_ || m_forceUpdateAllAabbs ||
        getDispatchInfo().m_deterministicOverlappingPairs) {
        woken_.resize(0); // this step's passes are Bullet's, over every object
        return;
    }
    // A body is awake as a step begins if it was in an awake island in the last step, was woken since, or is
    // kinematic.
    auto take = [this](btCollisionObject* object) {
        if (btRigidBody* body = btRigidBody::upcast(object); body && inWorld(*this, *body)) {
            awake_.push_back(body);
        }
    };
    for (int i = 0; i < wasSolved_.size(); ++i) {
        take(wasSolved_[i]);
    }
    for (int i = 0; i < woken_.size(); ++i) {
        take(woken_[i]);
    }
    for (int i = 0; i < kinematic_.size(); ++i) {
        take(kinematic_[i]);
    }
    woken_.resize(0);
    awake_.quickSort([](const btRigidBody* a, const btRigidBody* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    if (awake_.size() > 0) {
        btRigidBody** first = &awake_[0];
        awake_.resize(static_cast<int>(std::unique(first, first + awake_.size()) - first));
    }
    awakeListed_ = true;
}

void DynamicsWorld::applyGravity() {
    if (!awakeListed_) {
        btDiscreteDynamicsWorld::applyGravity();
        return;
    }
    for (int i = 0; i < awake_.size(); ++i) {
        if (awake_[i]->isActive()) {
            awake_[i]->applyGravity();
        }
    }
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    // Bullet's pass sets the hit fraction of every body to the 1 a sleeping one has already, and looks ahead
    // for the awake ones that sweep (none of ours do; when one does, the whole pass runs).
    bool sweeps = !awakeListed_;
    for (int i = 0; i < awake_.size() && !sweeps; ++i) {
        sweeps = awake_[i]->getCcdSquareMotionThreshold() != 0;
    }
    if (sweeps) {
        btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
        return;
    }
    releasePredictiveContacts();
    if (awake_.size() > 0) {
        createPredictiveContactsInternal(&awake_[0], awake_.size(), timeStep);
    }
}

void DynamicsWorld::performDiscreteCollisionDetection() {
    if (!awakeListed_) {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        return;
    }
    updateAabbs();
    computeOverlappingPairs();
    dispatchAwakePairs();
}

void DynamicsWorld::dispatchAwakePairs() {
    // Bullet's narrowphase visits every pair and does nothing with one of two inactive objects; a pair with
    // an object without contact response in it gets none either (solidsOnly). The others are the pairs of the
    // active objects with contact response: visited in the order they stand, as Bullet visits them.
    pairObjects_.clear();
    for (int i = 0; i < awake_.size(); ++i) {
        if (awake_[i]->isActive() && awake_[i]->hasContactResponse()) {
            pairObjects_.push_back(awake_[i]);
        }
    }
    for (int i = 0; i < fixedWakeable_.size(); ++i) {
        if (fixedWakeable_[i]->isActive() && fixedWakeable_[i]->hasContactResponse()) {
            pairObjects_.push_back(fixedWakeable_[i]);
        }
    }
    pairPlaces_.clear();
    pairCache_->gather(pairObjects_, pairPlaces_);
    std::sort(pairPlaces_.begin(), pairPlaces_.end());
    pairPlaces_.erase(std::unique(pairPlaces_.begin(), pairPlaces_.end()), pairPlaces_.end());
    btBroadphasePairArray& pairs = pairCache_->getOverlappingPairArray();
    const btNearCallback near = collisionDispatcher_->getNearCallback();
    for (const int place : pairPlaces_) {
        near(pairs[place], *collisionDispatcher_, getDispatchInfo());
    }
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    btAlignedObjectArray<btRigidBody*>& bodies = awakeListed_ ? awake_ : m_nonStaticRigidBodies;
    for (int i = 0; i < bodies.size(); ++i) {
        btRigidBody& body = *bodies[i];
        if (body.isStaticOrKinematicObject() || body.getActivationState() == ISLAND_SLEEPING) {
            continue;
        }
        body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    // Bullet's own pass looks at every collision object, the static scenery included.
    if (kinematicStale_) {
        kinematic_.resize(0);
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            if (m_nonStaticRigidBodies[i]->isKinematicObject()) {
                kinematic_.push_back(m_nonStaticRigidBodies[i]);
            }
        }
        kinematicStale_ = false;
    }
    for (int i = 0; i < kinematic_.size(); ++i) {
        if (kinematic_[i]->getActivationState() != ISLAND_SLEEPING) {
            kinematic_[i]->saveKinematicState(timeStep);
        }
    }
}

bool DynamicsWorld::canFindAwake() {
    // The search starts from the bodies listed awake as the step began, and leaves out what Bullet's passes
    // would do differently: contacts made ahead of time, one island for all.
    return awakeListed_ && m_predictiveManifolds.size() == 0 && islands_.getSplitIslands();
}

void DynamicsWorld::calculateSimulationIslands() {
    awakeIslands_ = false;
    if (canFindAwake()) {
        seeds_.copyFromArray(woken_); // since the step began
        for (int i = 0; i < awake_.size(); ++i) {
            seeds_.push_back(awake_[i]);
        }
        awakeIslands_ = islands_.findAwake(*this, *pairCache_, seeds_, m_constraints);
    }
    woken_.resize(0);
    if (!awakeIslands_) {
        btDiscreteDynamicsWorld::calculateSimulationIslands();
    }
}

namespace {
struct ByJointIsland {
    bool operator()(const btTypedConstraint* a, const btTypedConstraint* b) const {
        return islandOf(*a) < islandOf(*b);
    }
};
} // namespace

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    if (!awakeIslands_) {
        btDiscreteDynamicsWorld::solveConstraints(info);
        return;
    }
    // Bullet's, over the islands found.
    m_sortedConstraints.copyFromArray(m_constraints);
    m_sortedConstraints.quickSort(ByJointIsland());
    btTypedConstraint** joints = m_sortedConstraints.size() > 0 ? &m_sortedConstraints[0] : nullptr;
    batches_.begin(*m_constraintSolver, info, joints, m_sortedConstraints.size(), getDebugDrawer(),
                   *m_dispatcher1);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), m_dispatcher1->getNumManifolds());
    islands_.processAwake(*m_dispatcher1, *this, batches_);
    batches_.finish();
    m_constraintSolver->allSolved(info, getDebugDrawer());
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    if (m_applySpeculativeContactRestitution) {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        return;
    }
    // Bullet's pass looks at every moving body for the awake ones, and each moves on its own: an awake body
    // is in an awake island, so those the solver was handed are enough. Sleeping ones would only have their
    // hit fraction set to the 1 the islands set it to already.
    solved_.resize(0);
    for (btCollisionObject* object : solver_.solved()) {
        if (btRigidBody* body = btRigidBody::upcast(object)) {
            solved_.push_back(body);
        }
    }
    solvedListed_ = true;
    if (solved_.size() > 0) {
        integrateTransformsInternal(&solved_[0], solved_.size(), timeStep);
    }
}

void DynamicsWorld::updateActivationState(btScalar timeStep) {
    if (!solvedListed_ || !bodiesSteady_) {
        btDiscreteDynamicsWorld::updateActivationState(timeStep);
        return;
    }
    // Bullet's pass looks at every moving body. One outside this step's awake islands is asleep: it slept
    // through the step, and has nothing to change but the zero velocities it already has, or it was put to
    // sleep as the step began, and then it was in the last step's islands and its velocities go to zero now.
    for (int i = 0; i < solved_.size(); ++i) {
        settle(*solved_[i], timeStep);
    }
    for (int i = 0; i < wasSolved_.size(); ++i) {
        if (wasSolved_[i]->getActivationState() == ISLAND_SLEEPING) {
            settle(*wasSolved_[i], timeStep);
        }
    }
}

void DynamicsWorld::settle(btRigidBody& body, btScalar timeStep) {
    // Bullet's own, for one body.
    body.updateDeactivation(timeStep);
    if (!body.wantsSleeping()) {
        if (body.getActivationState() != DISABLE_DEACTIVATION) {
            body.setActivationState(ACTIVE_TAG);
        }
        return;
    }
    if (body.isStaticOrKinematicObject()) {
        body.setActivationState(ISLAND_SLEEPING);
        return;
    }
    if (body.getActivationState() == ACTIVE_TAG) {
        body.setActivationState(WANTS_DEACTIVATION);
    }
    if (body.getActivationState() == ISLAND_SLEEPING) {
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
    }
}

void DynamicsWorld::clearForces() {
    // Forces build up only on awake bodies (the physics wakes a body it pushes), so those of this step's and
    // the last step's islands are all that can hold any.
    if (solvedListed_ && bodiesSteady_) {
        for (int i = 0; i < solved_.size(); ++i) {
            solved_[i]->clearForces();
        }
        for (int i = 0; i < wasSolved_.size(); ++i) {
            wasSolved_[i]->clearForces();
        }
    } else {
        btDiscreteDynamicsWorld::clearForces();
    }
    // A step without an island pass (none taken, or Bullet's own) leaves nothing to go on: the next is full.
    bodiesSteady_ = solvedListed_;
    solvedListed_ = false;
    wasSolved_.copyFromArray(solved_);
    solved_.resize(0);
}

} // namespace sw
