/*
 * Gathers the registration of the career components behind one call. The registry is handed in
 * turn to the static registerType() of each type, which describes itself there, so this function
 * holds no field or operation names of its own. The calls are grouped by the part of the mission
 * they serve.
 */
#include "career/CareerTypes.h"

#include "career/ActiveEnv.h"
#include "career/CanvasCameraHandling.h"
#include "career/ConversationalPanel.h"
#include "career/GameCompleteScript.h"
#include "career/GamePlayScript.h"
#include "career/GroundScript.h"
#include "career/HideScript.h"
#include "career/LevelScript.h"
#include "career/LevelsHandlerScript.h"
#include "career/ObjectivePanelScript.h"
#include "career/ObjectiveScript.h"
#include "career/OffInLevels.h"
#include "career/PausedScript.h"
#include "career/PauseScript.h"
#include "career/PlayText.h"
#include "career/pointScript.h"
#include "career/RadarObjectScript.h"
#include "career/RadarScript.h"
#include "career/TimeUpScript.h"
#include "career/waterScript.h"
#include "platform/TypeRegistry.h"

namespace sitework {

// The first call does more than describe a type: GamePlayScript::registerType() also sets the four
// Data_Orn routes that pay out rewarded videos, so those rewards have no handler from here until
// this function has run.
void registerCareerTypes(sw::TypeRegistry& registry) {
    // Mission controller.
    GamePlayScript::registerType(registry);

    // Level setup and objectives.
    LevelsHandlerScript::registerType(registry);
    LevelScript::registerType(registry);
    ObjectiveScript::registerType(registry);
    OffInLevels::registerType(registry);
    HideScript::registerType(registry);
    ConversationalPanel::registerType(registry);
    ActiveEnv::registerType(registry);
    GroundScript::registerType(registry);
    ObjectivePanelScript::registerType(registry);
    PlayText::registerType(registry);

    // Minimap.
    RadarScript::registerType(registry);
    RadarObjectScript::registerType(registry);

    // Failure triggers.
    pointScript::registerType(registry);
    waterScript::registerType(registry);

    // Pause, time-up and result dialogs.
    PauseScript::registerType(registry);
    PausedScript::registerType(registry);
    TimeUpScript::registerType(registry);
    CanvasCameraHandling::registerType(registry);
    GameCompleteScript::registerType(registry);
}

} // namespace sitework
