/*
 * Chooses between the cash and the video button each time the object is enabled, from the stored
 * cash and level; nothing is charged here.
 */
#include "career/TimeUpScript.h"

#include "platform/GameObject.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

namespace sitework {

void TimeUpScript::registerType(sw::TypeRegistry& registry) {
    registry.add<TimeUpScript>("TimeUpScript")
        .field("CashBtn", &TimeUpScript::CashBtn)
        .field("VideoBtn", &TimeUpScript::VideoBtn);
}

// Exactly one option is offered, decided when the dialog opens.
void TimeUpScript::onEnable() {
    const sw::SettingsStore& settings = world().settings();
    // Both limits are inclusive: 500 cash at level 9 offers cash, while 499 cash or level 8 offers
    // the video.
    const bool byCash = settings.getInt(ProgressKeys::Cash) >= price &&
                        settings.getInt(ProgressKeys::C_Level) >= firstCashLevel;
    CashBtn->setActive(byCash);
    VideoBtn->setActive(!byCash);
}

} // namespace sitework
