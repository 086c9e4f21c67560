/*
 * Finds the nearest ground a wheel's ray meets. castRay runs a closest-hit query through
 * GroundRay, whose filter drops objects before they can count as hits, and fills the vehicle's
 * result only when something was hit.
 */
#include "platform/physics/WheelRaycaster.h"

namespace sw {

namespace {

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
        : ClosestRayResultCallback(from, to)
        , chassis(chassis) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Without the chassis test, a ray that starts inside the vehicle could report the
        // vehicle's own body as ground.
        return object != &chassis && object->hasContactResponse() &&
               ClosestRayResultCallback::needsCollision(proxy);
    }

    const btCollisionObject& chassis;
};

} // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    GroundRay ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) {
        return nullptr;
    }
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    // Share of the way along the ray: 0.25 on a 2 m ray is a hit 0.5 m from its start.
    result.m_distFraction = ray.m_closestHitFraction;
    // The vehicle only asks whether something was hit; it treats the ground as fixed.
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

} // namespace sw
