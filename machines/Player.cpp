/*
 * Animates a machine rig and its engine note from the IsMachineMoving flag, which this code reads
 * but does not change. awake() publishes the rig through the static Instance, start() detaches a
 * crane's load, and update() then eases the engine pitch each frame and runs tracks or wheels only
 * while the machine moves.
 */
#include "machines/Player.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>

namespace sitework {

sw::Ref<Player> Player::Instance;

namespace {

constexpr float idlePitch = 1.0f;
constexpr float movingPitch = 2.0f;
constexpr float pitchFollow = 5.0f; // share of the way per second

} // namespace

void Player::registerType(sw::TypeRegistry& registry) {
    registry.add<Player>("Player")
        .staticVar("Instance", &Instance)
        .field("MachineType", &Player::MachineType)
        .field("WheelType", &Player::WheelType)
        .field("MoveAbleObject", &Player::MoveAbleObject)
        .field("ObjectDestroying", &Player::ObjectDestroying)
        .field("EngineSound", &Player::EngineSound)
        .field("IsMachineMoving", &Player::IsMachineMoving)
        .field("wheels", &Player::wheels)
        .field("HangingObject", &Player::HangingObject)
        .validate([](const Player& rig) {
            std::vector<std::string> problems;
            // Only the length of the list is checked. An unset entry among the four passes here,
            // and turnWheels() skips it.
            if (rig.WheelType == WheelTypes::Wheels && rig.wheels.Objects.size() < turnedWheels) {
                problems.push_back("\"wheels\": \"Objects\" holds " +
                                   std::to_string(rig.wheels.Objects.size()) +
                                   " wheels; a wheeled machine turns four");
            }
            if (rig.WheelType == WheelTypes::Chain && !rig.wheels.Chain) {
                problems.push_back("\"wheels\": \"Chain\" is not set; a tracked machine runs its tracks");
            }
            return problems;
        });
}

void Player::awake() {
    // With several rigs, the last one to awake is the one Instance refers to.
    Instance = this;
}

void Player::start() {
    if (MachineType == MachineTypes::Crane && HangingObject) {
        // Without a parent the load no longer follows the crane's transform.
        HangingObject->transform().setParent(nullptr, true);
    }
}

void Player::update() {
    if (MoveAbleObject) {
        // Set again every frame, so the animator runs only while ObjectDestroying is set, whatever
        // else switched it in between.
        MoveAbleObject->setEnabled(static_cast<bool>(ObjectDestroying));
    }
    const float dt = world().time().deltaTime();
    if (EngineSound) {
        const float pitch = EngineSound->pitch();
        const float goal = IsMachineMoving ? movingPitch : idlePitch;
        // Covers a share of the remaining distance: at 0.02 s the share is 0.1, so a pitch of 1.0
        // heading for 2.0 becomes 1.1. The clamp makes a frame longer than 0.2 s land on the goal
        // instead of overshooting it.
        EngineSound->setPitch(pitch + (goal - pitch) * std::clamp(pitchFollow * dt, 0.0f, 1.0f));
    }
    // Leaving only after the pitch step lets the engine note sink back to idle once the machine
    // stops.
    if (!IsMachineMoving) {
        return;
    }
    if (WheelType == WheelTypes::Chain && wheels.Chain) {
        const float offset = static_cast<float>(world().time().time()) * wheels.ChainRotationSpeed;
        wheels.Chain->material().setMainTextureOffset({offset, 0.0f});
    }
    if (WheelType == WheelTypes::Wheels) {
        turnWheels(dt);
    }
}

// A list shorter than four turns what it holds.
void Player::turnWheels(float deltaTime) {
    // Wheels after the fourth are never turned.
    const std::size_t count = std::min<std::size_t>(wheels.Objects.size(), turnedWheels);
    for (std::size_t i = 0; i < count; ++i) {
        if (sw::GameObject* wheel = wheels.Objects[i].get()) {
            wheel->transform().rotate(sw::Vec3::forward(), wheels.WheelRotationSpeed * deltaTime);
        }
    }
}

} // namespace sitework
