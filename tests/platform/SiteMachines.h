#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/World.h"

namespace sw::test {

// The machines the physics is tried with, as a site's scenes build them, on the engine's defaults.
struct Machine {
    GameObject* object;
    Rigidbody* body;
    VehicleController* controller;
};

// A vehicle standing on its wheels at `at`, facing `yaw` degrees from +z: a body box of `size`, `mass`
// kilograms, a wheel at each corner.
inline Machine vehicle(World& world, const std::string& name, Vec3 at, float yaw, Vec3 size, float mass,
                       float wheelRadius) {
    GameObject& object = world.createObject(name);
    object.transform().setPosition(at);
    object.transform().setRotation(Quat::euler(0, yaw, 0));
    auto& body = object.addComponent<Rigidbody>();
    body.setMass(mass);
    auto& chassis = object.addComponent<BoxCollider>();
    chassis.setSize(size);
    chassis.setCenter({0, size.y * 0.5f, 0});
    auto& controller = object.addComponent<VehicleController>();
    const float x = size.x * 0.5f - wheelRadius * 0.5f;
    const float z = size.z * 0.5f - wheelRadius * 1.2f;
    for (const Vec3 corner : {Vec3{-x, 0, z}, Vec3{x, 0, z}, Vec3{-x, 0, -z}, Vec3{x, 0, -z}}) {
        GameObject& wheel = world.createObject(name + "Wheel", &object.transform());
        wheel.transform().setLocalPosition(corner);
        wheel.addComponent<WheelCollider>().radius = wheelRadius;
    }
    return {&object, &body, &controller};
}

// A 4 t site truck, 2.4 × 1.5 × 6 m.
inline Machine truck(World& world, Vec3 at, float yaw = 0.0f) {
    return vehicle(world, "Truck", at, yaw, {2.4f, 1.5f, 6.0f}, 4000.0f, 0.5f);
}

// A 1.2 t car, 1.8 × 1.2 × 4 m.
inline Machine car(World& world, Vec3 at, float yaw = 0.0f) {
    return vehicle(world, "Car", at, yaw, {1.8f, 1.2f, 4.0f}, 1200.0f, 0.35f);
}

} // namespace sw::test
