/*
 * Turns each analytics call into one log entry, with the enum values written as fixed words
 * through the helpers below and the texts passed on unchanged. No state is kept between calls, and
 * nothing here requires initialize to come first.
 */
#include "platform/services/HeadlessAnalytics.h"

namespace sw {

namespace {
// The words end up in the log, so renaming one changes the recorded entries. A value outside the
// enumerators gives a question mark.
const char* progressionName(Analytics::Progression status) {
    switch (status) {
    case Analytics::Progression::Start:
        return "start";
    case Analytics::Progression::Complete:
        return "complete";
    case Analytics::Progression::Fail:
        return "fail";
    }
    return "?";
}

const char* actionName(Analytics::AdAction action) {
    switch (action) {
    case Analytics::AdAction::Show:
        return "show";
    case Analytics::AdAction::FailedShow:
        return "failedShow";
    case Analytics::AdAction::RewardReceived:
        return "rewardReceived";
    case Analytics::AdAction::Request:
        return "request";
    }
    return "?";
}

const char* typeName(Analytics::AdType type) {
    switch (type) {
    case Analytics::AdType::Banner:
        return "banner";
    case Analytics::AdType::Interstitial:
        return "interstitial";
    case Analytics::AdType::RewardedVideo:
        return "rewardedVideo";
    case Analytics::AdType::AppOpen:
        return "appOpen";
    }
    return "?";
}
} // namespace

void HeadlessAnalytics::initialize() {
    log_.record("analytics.initialize");
}

void HeadlessAnalytics::progression(Progression status, const std::string& text) {
    log_.record("analytics.progression", {progressionName(status), text});
}

// The argument order is fixed as action, type, network, placement: a failed rewarded video starts
// with "failedShow", "rewardedVideo".
void HeadlessAnalytics::adEvent(AdAction action, AdType type, const std::string& network,
                                const std::string& placement) {
    log_.record("analytics.ad", {actionName(action), typeName(type), network, placement});
}

} // namespace sw
