/*
 * Looks up the objective text of the stored mission level and puts it into the dialog's labels.
 * The constructor fills the list of texts, start reads the level from the settings once and shows
 * its text, and later calls can show that text again or another one by index. Levels count from 1
 * and the list counts from 0, so the level loses one on its way to the lookup. Other code can
 * reach the panel through the static instance, which is set in start and not before.
 */
#include "career/ObjectivePanelScript.h"

#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

sw::Ref<ObjectivePanelScript> ObjectivePanelScript::instance;

// The texts come from code and are not among the registered fields below.
ObjectivePanelScript::ObjectivePanelScript()
    : ObjTexts(objectiveTexts()) {}

std::vector<std::string> ObjectivePanelScript::objectiveTexts() {
    // The position in this list is the mission number less one, so inserting or removing a line
    // shifts the objective of every mission after it. Repeated texts are separate missions and
    // must stay.
    return {
        "Go to the construction side and get the contract from your client",
        "Take the Demolish crane and demolish the building to the ground",
        "Take Demolish machine drill to remove the base of the building",
        "Take demolition machine drill to destroy road",
        "Take the Stone cutter machine and destroy the big stones from the construction site",
        "Plant 3 bombs in the plaza to destroy it completely",
        "Use Hammer to destroy 3 temple shapes placed in front of construction side",
        "Using Nose Crane to Remove the trees and through in corner",
        "Using Huk Crane Place the steel bars on positions",
        "Using Huk Crane Place the steel wall blocks on positions",
        "Using Pour Crane, pour the concrete in  wall blocks",
        "Using Huk Crane Place the steel bars on upper floor positions",
        "Using Huk Crane Place the steel wall blocks on upper floor positions",
        "Using Pour Crane, pour the concrete in  wall blocks",
        "Using Huk Crane Place the steel wall blocks on roof positions",
        "Using Pour Crane, pour the concrete in  roof",
        "Take the Blade blower truck and remove the grass and plants from the construction site",
        "Using Blade blower truck to plane the road",
        "Throw sand on constructed road for road construction",
        "Using Road Roller plane sand on the road ",
        "Using water tanker and throw water on constructed road",
        "Throw Concrete on constructed road ",
        "Using Road Roller plane Concrete on the road ",
        "Drive Dump Truck and Crane to the positions",
        "Using Crane dump the garbage into truck",
        "Drive the truck with garbage to the factory area",
        "Using Road Roller plane Concrete on the road ",
        "Throw Concrete on constructed road ",
        "Drive truck with blocks to the position",
        "Using nose crane, place 4 blocks to the positions",
    };
}

void ObjectivePanelScript::registerType(sw::TypeRegistry& registry) {
    registry.add<ObjectivePanelScript>("ObjectivePanelScript")
        .field("objectiveDial", &ObjectivePanelScript::objectiveDial)
        .field("ObjectiveText", &ObjectivePanelScript::ObjectiveText)
        .field("helpText", &ObjectivePanelScript::helpText)
        .field("curentLevel", &ObjectivePanelScript::curentLevel)
        .op("ShowObjectiveText", &ObjectivePanelScript::ShowObjectiveText)
        .op("ShowObjectiveTextSecond", &ObjectivePanelScript::ShowObjectiveTextSecond)
        .staticVar("instance", &instance);
}

void ObjectivePanelScript::start() {
    instance = this;
    // The level is read once here; a level stored later does not change what this panel shows.
    curentLevel = ProgressKeys::checkedLevel(world().settings().getInt(ProgressKeys::C_Level), world().log(),
                                             "ObjectivePanelScript");
    // Level 3 gives index 2, the drill that removes the base of the building.
    ShowObjectiveText(curentLevel - 1);
}

void ObjectivePanelScript::ShowObjectiveText(int no) {
    if (objectiveDial) {
        objectiveDial->setActive(true);
    }
    // With 30 texts, indexes 0 to 29 are known. An index of -1 or 30 gives an empty text, which
    // still opens the dialog and clears both labels, so no earlier objective stays on show.
    const bool known = no >= 0 && no < static_cast<int>(ObjTexts.size());
    const std::string text = known ? ObjTexts[static_cast<std::size_t>(no)] : std::string();
    // Either label may be unset; the other still gets the text.
    for (const auto* target : {&ObjectiveText, &helpText}) {
        if (*target) {
            (*target)->setText(text);
        }
    }
}

void ObjectivePanelScript::ShowObjectiveTextSecond(int) {
    ShowObjectiveText(curentLevel - 1);
}

} // namespace sitework
