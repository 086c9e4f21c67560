/*
 * Copies one integer setting, chosen by key, into the Text on the same object at each late update;
 * without a Text there it does nothing.
 */
#include "platform/ui/SettingText.h"

#include "platform/GameObject.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

namespace sw {

void SettingText::registerType(TypeRegistry& registry) {
    registry.add<SettingText>("SettingText").field("key", &SettingText::key);
}

void SettingText::lateUpdate() {
    if (Text* text = getComponent<Text>()) {
        text->setText(std::to_string(world().settings().getInt(key)));
    }
}

} // namespace sw
