#pragma once

#include "machines/Wheels.h"
#include "platform/Component.h"
#include "platform/EnumField.h"
#include "platform/Ref.h"

namespace sw {
class Animator;
class AudioSource;
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

enum class MachineTypes { BullDozer, Excavator, Digger, Crane, Snatcher, Cutter, Crusher, Hammer, Driller };
enum class WheelTypes { Wheels, Chain, WheelsAndChain };

} // namespace sitework

template <>
struct sw::EnumNames<sitework::MachineTypes> {
    static constexpr const char* kind = "MachineTypes";
    static constexpr const char* names[] = {"BullDozer", "Excavator", "Digger", "Crane",  "Snatcher",
                                            "Cutter",    "Crusher",   "Hammer", "Driller"};
};

template <>
struct sw::EnumNames<sitework::WheelTypes> {
    static constexpr const char* kind = "WheelTypes";
    static constexpr const char* names[] = {"Wheels", "Chain", "WheelsAndChain"};
};

namespace sitework {

// A machine's rig: the engine note rises while it moves, the wheels turn and the tracks run; a crane lets its
// load hang free.
class Player : public sw::Component {
public:
    static constexpr int turnedWheels = 4;

    MachineTypes MachineType = MachineTypes::BullDozer;
    WheelTypes WheelType = WheelTypes::Wheels;
    sw::Ref<sw::Animator> MoveAbleObject;
    sw::Ref<sw::GameObject> ObjectDestroying;
    sw::Ref<sw::AudioSource> EngineSound;
    bool IsMachineMoving = false; // set by level content
    Wheels wheels;
    sw::Ref<sw::GameObject> HangingObject;

    static sw::Ref<Player> Instance;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;
    void start() override;
    void update() override;

private:
    void turnWheels(float deltaTime);
};

} // namespace sitework
