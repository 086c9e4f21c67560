/*
 * Maps reward kinds to payment functions and, when a video finishes, runs the one for the kind in
 * AdType. A kind must have gone through route before that moment to pay.
 */
#include "progress/Data_Orn.h"

#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

#include <map>
#include <string>

namespace sitework {

int Data_Orn::AdType = 0;

namespace {

// Reward kinds by their payments; kinds nobody registered pay nothing.
std::map<int, Data_Orn::Payment>& payments() {
    // Built on first use, so route does not depend on the initialisation order of other files'
    // statics.
    static std::map<int, Data_Orn::Payment> table;
    return table;
}

void addCash500(sw::World& world) {
    sw::SettingsStore& settings = world.settings();
    settings.setInt(ProgressKeys::Cash, settings.getInt(ProgressKeys::Cash) + 500);
}

} // namespace

void Data_Orn::registerType(sw::TypeRegistry& registry) {
    registry.add<Data_Orn>("Data_Orn").staticVar("AdType", &Data_Orn::AdType);
    route(Cash500, addCash500);
}

void Data_Orn::route(int kind, Payment pay) {
    payments()[kind] = pay;
}

void Data_Orn::unpaid(sw::World& world) {
    world.log().warning("Reward of kind " + std::to_string(AdType) + " not paid: its screen is not loaded");
}

void Data_Orn::start() {
    world().dontDestroyOnLoad(gameObject());
}

void Data_Orn::RewardedAdWatched(sw::World& world) {
    // Looks up with find because operator[] would insert a null function pointer for an unknown
    // kind.
    const auto found = payments().find(AdType);
    if (found != payments().end()) {
        found->second(world);
    }
}

} // namespace sitework
