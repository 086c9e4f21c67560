/*
 * Holds the strike flag and temple tally that the hammer head and the temples share through
 * statics. HitTrue and HitFalse open and close the window that HammerTrigger tests, and
 * UpdateCount copies the tally to the label.
 */
#include "missions/crane/HammerAnim.h"

#include "machines/MachinePanels.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

namespace sitework {

bool HammerAnim::IsHit = false;
int HammerAnim::DestroyCount = 0;
sw::Ref<HammerAnim> HammerAnim::instance;

void HammerAnim::registerType(sw::TypeRegistry& registry) {
    registry.add<HammerAnim>("HammerAnim")
        .field("TempleAreaPanel", &HammerAnim::TempleAreaPanel)
        .field("count", &HammerAnim::count)
        .op("UpdateCount", &HammerAnim::UpdateCount)
        .op("HitTrue", &HammerAnim::HitTrue)
        .op("HitFalse", &HammerAnim::HitFalse)
        .staticVar("IsHit", &IsHit)
        .staticVar("DestroyCount", &DestroyCount)
        .staticVar("instance", &instance);
}

void HammerAnim::awake() {
    // Set in awake, ahead of this component's own start.
    instance = this;
}

void HammerAnim::start() {
    MachinePanels::setShown(TempleAreaPanel, true);
    // A static outlives the component, so the tally of an earlier mission has to be cleared.
    DestroyCount = 0;
}

void HammerAnim::UpdateCount() {
    if (count) {
        count->setText(std::to_string(DestroyCount));
    }
}

void HammerAnim::HitTrue() {
    IsHit = true;
}

void HammerAnim::HitFalse() {
    IsHit = false;
}

} // namespace sitework
