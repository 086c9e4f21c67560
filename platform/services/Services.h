#pragma once

#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceNotifier.h"

namespace sw {

class AndroidBridge;
class AdService;
class Analytics;
class Haptics;
class OperatingSystem;
class PlacementAdService;
class RewardFacility;
class World;

// The outside services the game talks to, held by the world. They exist before it: the world attaches itself
// when it is built, so that notifications reach the end of its frames, and detaches when it goes, which drops
// every handler its game registered.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    virtual ~Services() = default;

    virtual Analytics& analytics() = 0;
    virtual OperatingSystem& os() = 0;
    virtual AdService& ads() = 0;
    virtual PlacementAdService& placements() = 0;
    virtual RewardFacility& dailyRewards() = 0;
    virtual RewardFacility& timedRewards() = 0;
    virtual Haptics& haptics() = 0;
    virtual AndroidBridge& android() = 0;

    // Every call made to any of them.
    ServiceLog& log() { return log_; }
    const ServiceLog& log() const { return log_; }

    void attach(World& world);
    void detach(World& world);

protected:
    ServiceNotifier& notifier() { return notifier_; }

private:
    ServiceLog log_;
    ServiceNotifier notifier_;
    World* world_ = nullptr;
};

} // namespace sw
