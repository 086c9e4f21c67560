#pragma once

#include "menus/RecordCodec.h"
#include "menus/VehicleType1.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <tuple>
#include <vector>

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// The per-mission table of vehicle kinds: turns a mission's first kind into the garage vehicles it offers.
class ProController : public sw::Component {
public:
    // The same kinds as a mission slot's.
    using VehicleType = VehicleType1;

    // One mission's entry: the kinds it can be played with; empty when it offers no choice.
    struct LevelType {
        std::string name;
        std::vector<VehicleType> vehicleTypes;

        static constexpr const char* recordKind = "level type";
        static auto recordFields() {
            return std::tuple{std::pair{"name", &LevelType::name},
                              std::pair{"vehicleTypes", &LevelType::vehicleTypes}};
        }
    };

    static sw::Ref<ProController> Instance;
    static int PreviousNum;
    static int nextNum;

    // Element n - 1 for mission n.
    std::vector<LevelType> levelType;

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;

    void GetVehiclesNum(int levelNum);
    void CrossClicked();
    void LoadNextScene();

    // The kinds of mission `levelNum`; a mission without an entry is logged and offers none.
    std::vector<VehicleType> vehicleTypesOf(int levelNum);
};

} // namespace sitework

template <>
struct sw::FieldCodec<sitework::ProController::LevelType>
    : sitework::RecordCodec<sitework::ProController::LevelType> {};
