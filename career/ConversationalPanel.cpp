/*
 * Shows one page of a list at a time: a checked page number first, then every page off, then the
 * chosen one on.
 */
#include "career/ConversationalPanel.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void ConversationalPanel::registerType(sw::TypeRegistry& registry) {
    registry.add<ConversationalPanel>("ConversationalPanel")
        .field("Dials", &ConversationalPanel::Dials)
        .op("ActivePanel", &ConversationalPanel::ActivePanel);
}

void ConversationalPanel::ActivePanel(int num) {
    const int page = num + 1;
    // With three pages, num 1 gives page 2, the last, while num 2 gives 3 and is refused. An empty
    // list refuses every number, and a refusal leaves the page now showing in place.
    if (page < 0 || page >= static_cast<int>(Dials.size())) {
        world().log().error("ConversationalPanel: " + gameObject().path() + " has " +
                            std::to_string(Dials.size()) + " pages, no page for ActivePanel(" +
                            std::to_string(num) + ")");
        return;
    }
    for (const auto& dial : Dials) {
        if (dial) {
            dial->setActive(false);
        }
    }
    // An unset entry passes the range check but has nothing to show, so the panel ends up blank.
    if (const auto& shown = Dials[static_cast<std::size_t>(page)]) {
        shown->setActive(true);
    }
}

} // namespace sitework
