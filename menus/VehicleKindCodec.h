#pragma once

#include "platform/FieldCodec.h"

#include <array>
#include <string>

// The vehicle kinds of the per-mission table, in the order of their values; scene files write a kind by name.
inline constexpr std::array<const char*, 14> vehicleKindNames = {
    "Crane",       "BlowerTruck",   "DumpTruck",   "Roller",   "ConcreateMachine",
    "SandThrower", "DemolishCrane", "NoseCrane",   "Cutter",   "WaterTanker",
    "PourCrane",   "DrillMachine",  "Bladeblower", "HukCrane",
};

// The garage number of a vehicle kind; the last four kinds are ordered differently in the garage. -1 for a
// value outside the kinds.
int garageNumberOfKind(int kind);

// Reads and writes a vehicle-kind enumeration by its member's name.
template <class Kind>
struct VehicleKindCodec : sw::PlainCopy<Kind> {
    static std::string kind() { return "vehicle kind"; }
    static void read(const nlohmann::json& v, Kind& out, const sw::RefResolver&) {
        for (std::size_t i = 0; i < vehicleKindNames.size(); ++i) {
            if (v.is_string() && v.get<std::string>() == vehicleKindNames[i]) {
                out = static_cast<Kind>(i);
                return;
            }
        }
        throw sw::FieldError("expected a vehicle kind (Crane, BlowerTruck, ..., HukCrane), found " +
                             v.dump());
    }
    static nlohmann::json write(Kind value) {
        const auto index = static_cast<std::size_t>(value);
        return index < vehicleKindNames.size() ? nlohmann::json(vehicleKindNames[index])
                                               : nlohmann::json(static_cast<int>(value));
    }
};
