/*
 * Lets content switch a target object on and off through two registered operations, Show and Hide.
 */
#include "platform/events/ActiveSwitch.h"

#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

#include <string>
#include <vector>

namespace sw {

void ActiveSwitch::registerType(TypeRegistry& registry) {
    registry.add<ActiveSwitch>("ActiveSwitch")
        .field("target", &ActiveSwitch::target)
        .op("Show", &ActiveSwitch::Show)
        .op("Hide", &ActiveSwitch::Hide)
        .validate([](const ActiveSwitch& change) {
            // A missing target is reported here as a problem, because Show and Hide do nothing
            // without one and give no sign of it.
            std::vector<std::string> problems;
            if (!change.target) {
                problems.push_back("needs the target it shows and hides");
            }
            return problems;
        });
}

void ActiveSwitch::Show() {
    if (target) {
        target->setActive(true);
    }
}

void ActiveSwitch::Hide() {
    if (target) {
        target->setActive(false);
    }
}

} // namespace sw
