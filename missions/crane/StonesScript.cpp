/*
 * Counts stone hits in a static total, fills the bar with each and completes a career mission.
 */
#include "missions/crane/StonesScript.h"

#include "career/Mission.h"
#include "platform/physics/Collision.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

int StonesScript::stonesAmount = 0;

void StonesScript::registerType(sw::TypeRegistry& registry) {
    registry.add<StonesScript>("StonesScript")
        .field("filler", &StonesScript::filler)
        .staticVar("stonesAmount", &stonesAmount);
}

void StonesScript::start() {
    stonesAmount = 0;
    Mission::useBar(Mission::Bar::Material, filler);
}

void StonesScript::onCollisionEnter(const sw::Collision& collision) {
    if (!collision.gameObject().compareTag("stones")) {
        return;
    }
    world().log().info("Stones");
    // Hits are counted, not stones: one that bounces and lands again counts twice.
    ++stonesAmount;
    if (filler) {
        // From empty, 18 hits give 0.972 and the 19th passes 1, one before completion.
        filler->setFillAmount(filler->fillAmount() + fillPerStone);
    }
    if (stonesAmount >= stonesNeeded && Mission::inCareer() && !Mission::completed()) {
        world().log().info("Level Complete");
        Mission::complete(Mission::Completion::Once);
    }
}

} // namespace sitework
