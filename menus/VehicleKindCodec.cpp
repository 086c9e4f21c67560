/*
 * Looks a kind up in a fixed table: kind 10 gives 11, kind 13 gives 10.
 */
#include "menus/VehicleKindCodec.h"

int garageNumberOfKind(int kind) {
    static constexpr std::array<int, 14> garageNumbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10};
    if (kind < 0 || kind >= static_cast<int>(garageNumbers.size())) {
        return -1;
    }
    return garageNumbers[static_cast<std::size_t>(kind)];
}
