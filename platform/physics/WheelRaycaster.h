#pragma once

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

namespace sw {

// The ray a wheel casts for the ground under it: it passes through its own vehicle, triggers and anything
// else without a physical response, and lands on static colliders as well as bodies.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
        : world_(world)
        , chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

} // namespace sw
