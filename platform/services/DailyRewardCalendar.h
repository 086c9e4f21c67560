#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Color.h"

#include <vector>

namespace sw {

class GameObject;
class Image;
class Text;
class TypeRegistry;

// The daily-reward facility's own screen: seven days, one claim a calendar day. Coming back the day after the
// last claim brings the next day (after day 7, day 1 again); a day missed starts over at day 1. What was
// claimed and when is the facility's own, under its own keys of the settings store; the game hears only the
// claims (RewardFacility::addClaimHandler).
class DailyRewardCalendar : public Component {
public:
    static constexpr int dayCount = 7;
    static constexpr const char* lastDayKey = "DailyRewardsDay";   // the last day claimed, 1..7
    static constexpr const char* lastDateKey = "DailyRewardsDate"; // the calendar day it was claimed on

    std::vector<Ref<Image>> days; // the seven tiles, day 1 first
    Ref<GameObject> claimButton;  // shown while a day waits
    Ref<Text> status;             // the day that waits, or when to come back
    Color claimedColor{0.2f, 0.62f, 0.3f, 1.0f};
    Color waitingColor{1.0f, 0.84f, 0.3f, 1.0f};
    Color laterColor{0.35f, 0.38f, 0.42f, 1.0f};

    void onEnable() override { refresh(); }

    // The claim button: claims the day that waits, if one does.
    void Claim();
    // The day that may be claimed today, or 0 when today's claim is made.
    int waitingDay() const;

    static void registerType(TypeRegistry& registry);

private:
    void refresh();
};

} // namespace sw
