#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace sw {
class GameObject;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Shows the objective of the mission being played in the objective dialog.
class ObjectivePanelScript : public sw::Component {
public:
    static sw::Ref<ObjectivePanelScript> instance;

    std::vector<std::string> ObjTexts;
    sw::Ref<sw::GameObject> objectiveDial;
    sw::Ref<sw::Text> ObjectiveText;
    sw::Ref<sw::Text> helpText;
    int curentLevel = 0;

    ObjectivePanelScript();

    // The thirty missions' objectives, mission 1 first; the level list describes missions with them too.
    static std::vector<std::string> objectiveTexts();

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    // `no` counts missions from 0.
    void ShowObjectiveText(int no);
    // Shows the current mission's objective again, whatever `no` is.
    void ShowObjectiveTextSecond(int no);
};

} // namespace sitework
