/*
 * Shared arithmetic for the counters and the hand-over from the slots. A slot's report calls
 * FillingSand on one counter, which moves its bar through these helpers and ends in
 * completeMission when its own rule is met. An unset bar is tolerated: it is not moved, reads as 0
 * and is never full.
 */
#include "missions/ground/WorkCounter.h"

#include "career/Mission.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

void WorkCounter::addToBar(const sw::Ref<sw::Image>& bar, float amount) {
    if (sw::Image* image = bar.get()) {
        image->setFillAmount(image->fillAmount() + amount);
    }
}

float WorkCounter::fillOf(const sw::Ref<sw::Image>& bar) {
    const sw::Image* image = bar.get();
    return image ? image->fillAmount() : 0.0f;
}

bool WorkCounter::isFull(const sw::Ref<sw::Image>& bar) {
    const sw::Image* image = bar.get();
    return image && image->fillAmount() == 1.0f;
}

// With a total of 4 each unit adds 0.25 and the fourth completes. The match is exact, so the total
// must be a positive whole number not yet passed by the count.
void WorkCounter::countTowards(const sw::Ref<sw::Image>& bar, float totalVal) {
    ++fillingsand;
    if (totalVal > 0.0f) {
        addToBar(bar, 1.0f / totalVal);
    }
    if (totalVal == static_cast<float>(fillingsand)) {
        completeMission();
    }
}

void WorkCounter::completeMission() {
    if (Mission::completed()) {
        return;
    }
    world().log().info("Level Complete");
    Mission::complete(Mission::Completion::Once);
}

void WorkSlot::report(const sw::Component& slot, std::initializer_list<WorkCounter*> counters) {
    for (WorkCounter* counter : counters) {
        if (counter) {
            counter->FillingSand();
            // Stops at the first counter present, so the list order is the priority and a unit is
            // never counted twice.
            return;
        }
    }
    if (!warned_) {
        warned_ = true;
        slot.world().log().error(slot.gameObject().path() + ": " + slot.typeName() + " has no " +
                                 counterClass_ + " in the scene to count its work");
    }
}

} // namespace sitework
