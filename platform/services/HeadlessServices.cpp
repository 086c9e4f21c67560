/*
 * Builds each headless service on the log and notifier of the base class, which exist by then
 * because a base is constructed before derived members.
 */
#include "platform/services/HeadlessServices.h"

#include <utility>

namespace sw {

HeadlessServices::HeadlessServices(std::string applicationIdentifier)
    : analytics_(log())
    , os_(log(), std::move(applicationIdentifier))
    , ads_(log(), notifier())
    , placements_(log(), notifier())
    , dailyRewards_("dailyRewards", log(), notifier())
    , timedRewards_("timedRewards", log(), notifier())
    , haptics_(log())
    , android_(log()) {}

} // namespace sw
