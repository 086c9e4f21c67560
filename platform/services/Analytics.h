#pragma once

#include <string>

namespace sw {

// The analytics service: progression of the career and the ads that were shown.
class Analytics {
public:
    enum class Progression { Start, Complete, Fail };
    enum class AdAction { Show, FailedShow, RewardReceived, Request };
    enum class AdType { Banner, Interstitial, RewardedVideo, AppOpen };

    virtual ~Analytics() = default;

    virtual void initialize() = 0;
    virtual void progression(Progression status, const std::string& text) = 0;
    // `placement` is the game's own name for where the ad ran, e.g. its priority "high", "medium", "default".
    virtual void adEvent(AdAction action, AdType type, const std::string& network,
                         const std::string& placement) = 0;
};

} // namespace sw
