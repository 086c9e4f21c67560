/*
 * Applies this component's enabling and disabling to a list of other objects, skipping empty
 * references and objects being destroyed.
 */
#include "platform/events/ShowWhileActive.h"

#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace sw {

void ShowWhileActive::registerType(TypeRegistry& registry) {
    registry.add<ShowWhileActive>("ShowWhileActive")
        .field("objects", &ShowWhileActive::objects)
        .field("hides", &ShowWhileActive::hides);
}

void ShowWhileActive::show(bool shown) {
    for (const Ref<GameObject>& object : objects) {
        if (object && !object->destroying()) {
            // With hides set, shown true gives setActive(false).
            object->setActive(shown != hides);
        }
    }
}

} // namespace sw
