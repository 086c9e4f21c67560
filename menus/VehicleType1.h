#pragma once

#include "platform/FieldCodec.h"

#include <array>
#include <string>

namespace sitework {

// The kinds of vehicle a mission is played with, in the order of the per-mission table.
enum class VehicleType1 {
    Crane,
    BlowerTruck,
    DumpTruck,
    Roller,
    ConcreateMachine,
    SandThrower,
    DemolishCrane,
    NoseCrane,
    Cutter,
    WaterTanker,
    PourCrane,
    DrillMachine,
    Bladeblower,
    HukCrane,
};

// Member names as scene files write them, in the order of the values.
inline constexpr std::array<const char*, 14> vehicleTypeNames = {
    "Crane",       "BlowerTruck",   "DumpTruck",   "Roller",   "ConcreateMachine",
    "SandThrower", "DemolishCrane", "NoseCrane",   "Cutter",   "WaterTanker",
    "PourCrane",   "DrillMachine",  "Bladeblower", "HukCrane",
};

// The garage number of a kind; the last four kinds are ordered differently in the garage. -1 outside the
// kinds.
int garageNumberOf(VehicleType1 kind);

} // namespace sitework

template <>
struct sw::FieldCodec<sitework::VehicleType1> : sw::PlainCopy<sitework::VehicleType1> {
    static std::string kind() { return "vehicle kind"; }
    static void read(const nlohmann::json& v, sitework::VehicleType1& out, const sw::RefResolver&);
    static nlohmann::json write(sitework::VehicleType1 value);
};
