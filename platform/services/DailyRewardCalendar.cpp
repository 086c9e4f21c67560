/*
 * Works out which of the seven daily rewards may be claimed from two stored integers, the last day
 * claimed and its date, and paints the calendar screen from the answer. waitingDay derives that
 * answer afresh on every call, so the component caches no progress of its own. Claim stores the
 * new day and date, passes the day to the facility and repaints through refresh, which also runs
 * on enable.
 */
#include "platform/services/DailyRewardCalendar.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/RewardFacility.h"
#include "platform/services/Services.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

#include <string>

namespace sw {

void DailyRewardCalendar::registerType(TypeRegistry& registry) {
    registry.add<DailyRewardCalendar>("DailyRewardCalendar")
        .field("days", &DailyRewardCalendar::days)
        .field("claimButton", &DailyRewardCalendar::claimButton)
        .field("status", &DailyRewardCalendar::status)
        .field("claimedColor", &DailyRewardCalendar::claimedColor)
        .field("waitingColor", &DailyRewardCalendar::waitingColor)
        .field("laterColor", &DailyRewardCalendar::laterColor)
        .op("Claim", &DailyRewardCalendar::Claim)
        .validate([](const DailyRewardCalendar& calendar) {
            std::vector<std::string> problems;
            if (calendar.days.size() != dayCount) {
                problems.push_back("days has " + std::to_string(calendar.days.size()) +
                                   " tiles; the calendar has " + std::to_string(dayCount) + " days");
            }
            return problems;
        });
}

// A stored day outside the week, or a claim dated after today (the clock was put back), starts over at day 1
// rather than locking the calendar.
int DailyRewardCalendar::waitingDay() const {
    const SettingsStore& settings = world().settings();
    const int last = settings.getInt(lastDayKey);
    const int since = world().services().dailyRewards().today() - settings.getInt(lastDateKey);
    // Checked before the date, so a stored day outside 1..7 gives day 1 even when the stored date
    // is today.
    if (last < 1 || last > dayCount) {
        return 1;
    }
    if (since == 0) {
        return 0;
    }
    // Last day 3 claimed yesterday gives 3 % 7 + 1 = 4; last day 7 gives 7 % 7 + 1 = 1.
    return since == 1 ? last % dayCount + 1 : 1;
}

void DailyRewardCalendar::Claim() {
    const int day = waitingDay();
    if (day == 0) {
        world().log().error("DailyRewardCalendar.Claim: today's reward is already claimed");
        return;
    }
    RewardFacility& facility = world().services().dailyRewards();
    SettingsStore& settings = world().settings();
    // Both keys must be written before refresh, which reads them back through waitingDay: the date
    // difference is then 0 and the button hides.
    settings.setInt(lastDayKey, day);
    settings.setInt(lastDateKey, facility.today());
    facility.claim(day);
    refresh();
}

// Claimed days in their colour, the waiting one in its own, the rest greyed.
void DailyRewardCalendar::refresh() {
    const int waiting = waitingDay();
    // Waiting day 4 means days 1 to 3 are claimed; with nothing waiting, the stored day itself is
    // the last one claimed.
    const int claimed = waiting != 0 ? waiting - 1 : world().settings().getInt(lastDayKey);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        if (Image* tile = days[i].get()) {
            tile->setColor(day <= claimed ? claimedColor : day == waiting ? waitingColor : laterColor);
        }
    }
    if (GameObject* button = claimButton.get()) {
        button->setActive(waiting != 0);
    }
    if (Text* text = status.get()) {
        text->setText(waiting != 0 ? "Day " + std::to_string(waiting) + " is ready: claim it!"
                                   : "Come back tomorrow for day " + std::to_string(claimed % dayCount + 1));
    }
}

} // namespace sw
