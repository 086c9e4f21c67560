/*
 * Turns a mission number into the pair of garage vehicles offered for it, and moves on from level
 * selection to the gameplay scene. The pair is kept in the static `PreviousNum` and `nextNum`,
 * which the garage's left and right presses read, so `GetVehiclesNum` has to run before them.
 */
#include "menus/ProController.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

sw::Ref<ProController> ProController::Instance;
int ProController::PreviousNum = 0;
int ProController::nextNum = 0;

namespace {
constexpr float crossDelay = 3.0f;
} // namespace

void ProController::registerType(sw::TypeRegistry& registry) {
    registry.add<ProController>("ProController")
        .field("levelType", &ProController::levelType)
        .staticVar("Instance", &Instance)
        .staticVar("PreviousNum", &PreviousNum)
        .staticVar("nextNum", &nextNum)
        .op("GetVehiclesNum", &ProController::GetVehiclesNum)
        .op("CrossClicked", &ProController::CrossClicked)
        .op("LoadNextScene", &ProController::LoadNextScene)
        .validate([](const ProController& controller) {
            std::vector<std::string> problems;
            // A mission finds its entry by position, so the table must have exactly `lastLevel`
            // elements.
            if (controller.levelType.size() != static_cast<std::size_t>(ProgressKeys::lastLevel)) {
                problems.push_back("levelType has " + std::to_string(controller.levelType.size()) +
                                   " entries; every mission 1.." + std::to_string(ProgressKeys::lastLevel) +
                                   " needs one");
            }
            return problems;
        });
}

// A later copy is kept as well, but the first stays the one everybody asks.
void ProController::awake() {
    world().dontDestroyOnLoad(gameObject());
    if (!Instance) {
        Instance = this;
    }
}

std::vector<ProController::VehicleType> ProController::vehicleTypesOf(int levelNum) {
    // Missions count from 1 and the vector from 0. With 40 entries, mission 1 reads element 0 and
    // mission 40 element 39, while 0 and 41 are refused.
    if (levelNum < 1 || levelNum > static_cast<int>(levelType.size())) {
        world().log().error("ProController: no levelType entry for mission " + std::to_string(levelNum) +
                            "; it offers no vehicle");
        return {};
    }
    return levelType[static_cast<std::size_t>(levelNum - 1)].vehicleTypes;
}

// A dump-truck mission offers the dump truck first and the crane second; any other the one vehicle of its
// kind.
void ProController::GetVehiclesNum(int levelNum) {
    const std::vector<VehicleType> kinds = vehicleTypesOf(levelNum);
    // An empty list returns early and leaves the pair of the last successful call in place.
    if (kinds.empty()) {
        return;
    }
    const int first = garageNumberOf(kinds.front());
    if (first < 0) {
        return;
    }
    PreviousNum = first;
    // For a mission whose first kind is Roller both numbers are the roller's, so either press
    // shows the same vehicle.
    nextNum = kinds.front() == VehicleType::DumpTruck ? garageNumberOf(VehicleType::Crane) : first;
}

void ProController::CrossClicked() {
    const sw::Scene* scene = world().scenes().activeScene();
    if (scene && scene->name() == "LevelSelection") {
        // The string must match the op name given in `registerType`.
        invoke("LoadNextScene", crossDelay);
    }
}

void ProController::LoadNextScene() {
    world().scenes().loadScene("GamePlay");
}

} // namespace sitework
