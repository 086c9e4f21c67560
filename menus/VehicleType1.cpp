/*
 * Maps vehicle kinds to garage numbers and to the names used in scene files; both lookups index
 * arrays by enum value, so the enum order must match theirs.
 */
#include "menus/VehicleType1.h"

#include "platform/TypeRegistry.h"

namespace sitework {

int garageNumberOf(VehicleType1 kind) {
    // Indexed by kind: PourCrane, value 10, gives garage number 11, while HukCrane, value 13,
    // gives 10.
    static constexpr std::array<int, 14> garageNumbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10};
    // A negative value turns into a huge unsigned one, so the single upper bound check below
    // rejects it too.
    const auto index = static_cast<std::size_t>(kind);
    return index < garageNumbers.size() ? garageNumbers[index] : -1;
}

} // namespace sitework

void sw::FieldCodec<sitework::VehicleType1>::read(const nlohmann::json& v, sitework::VehicleType1& out,
                                                  const sw::RefResolver&) {
    for (std::size_t i = 0; i < sitework::vehicleTypeNames.size(); ++i) {
        if (v.is_string() && v.get<std::string>() == sitework::vehicleTypeNames[i]) {
            out = static_cast<sitework::VehicleType1>(i);
            return;
        }
    }
    // Reached for non-strings and for names that differ even in case; `out` is still unchanged
    // then.
    throw sw::FieldError("expected a vehicle kind (Crane, BlowerTruck, ..., HukCrane), found " + v.dump());
}

nlohmann::json sw::FieldCodec<sitework::VehicleType1>::write(sitework::VehicleType1 value) {
    const auto index = static_cast<std::size_t>(value);
    // A value outside the table is written as its plain number, which read() does not accept back.
    return index < sitework::vehicleTypeNames.size() ? nlohmann::json(sitework::vehicleTypeNames[index])
                                                     : nlohmann::json(static_cast<int>(value));
}
