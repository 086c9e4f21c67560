#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <initializer_list>

namespace sw {
class Image;
} // namespace sw

namespace sitework {

// A road-building counter: the slots of its mission kind each report one unit of work to it, and it fills
// the mission's bar and completes the mission by its own rule.
class WorkCounter : public sw::Component {
public:
    int fillingsand = 0; // units counted

    // One unit of work.
    virtual void FillingSand() = 0;

protected:
    static void addToBar(const sw::Ref<sw::Image>& bar, float amount);
    static float fillOf(const sw::Ref<sw::Image>& bar);
    static bool isFull(const sw::Ref<sw::Image>& bar);
    // Adds one unit of `totalVal` to the bar and completes at exactly `totalVal` units.
    void countTowards(const sw::Ref<sw::Image>& bar, float totalVal);
    // Completes the mission unless it has already ended.
    void completeMission();
};

// A slot's side of the pair: hands each unit of work to the first of its counters the scene holds. A slot
// whose scene holds none (designer data missing) counts nothing and says so once, naming itself and the
// counter it lacks.
class WorkSlot {
public:
    explicit WorkSlot(const char* counterClass)
        : counterClass_(counterClass) {}

    void report(const sw::Component& slot, std::initializer_list<WorkCounter*> counters);

private:
    const char* counterClass_;
    bool warned_ = false;
};

} // namespace sitework
