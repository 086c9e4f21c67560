#pragma once

#include "platform/services/HeadlessAdService.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/HeadlessAndroidBridge.h"
#include "platform/services/HeadlessHaptics.h"
#include "platform/services/HeadlessOperatingSystem.h"
#include "platform/services/HeadlessPlacementAdService.h"
#include "platform/services/HeadlessRewardFacility.h"
#include "platform/services/Services.h"

#include <string>

namespace sw {

// The services of headless runs and tests: nothing leaves the machine, every call lands in log(), and each
// service's driver side (see its header) lets a scenario play the outside world.
class HeadlessServices : public Services {
public:
    explicit HeadlessServices(
        std::string applicationIdentifier = HeadlessOperatingSystem::defaultApplicationIdentifier);

    HeadlessAnalytics& analytics() override { return analytics_; }
    HeadlessOperatingSystem& os() override { return os_; }
    HeadlessAdService& ads() override { return ads_; }
    HeadlessPlacementAdService& placements() override { return placements_; }
    HeadlessRewardFacility& dailyRewards() override { return dailyRewards_; }
    HeadlessRewardFacility& timedRewards() override { return timedRewards_; }
    HeadlessHaptics& haptics() override { return haptics_; }
    HeadlessAndroidBridge& android() override { return android_; }

private:
    HeadlessAnalytics analytics_;
    HeadlessOperatingSystem os_;
    HeadlessAdService ads_;
    HeadlessPlacementAdService placements_;
    HeadlessRewardFacility dailyRewards_;
    HeadlessRewardFacility timedRewards_;
    HeadlessHaptics haptics_;
    HeadlessAndroidBridge android_;
};

} // namespace sw
