/*
 * Runs a ladder of rewarded videos: each step counts its videos in the settings and pays cash when
 * the count reaches its number. `ShowRewardedAd` remembers the step and marks the ad as a ladder
 * ad; the reward route set at registration then leads to `WatchStatus`, which counts, pays and
 * refreshes the texts. The route carries no step number, so `CurrentVideoNo` is the link between
 * the two.
 */
#include "menus/StoreScript.h"

#include "ads/RewardedAdsController.h"
#include "menus/MenuWidgets.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/Data_Orn.h"
#include "progress/ProgressKeys.h"

#include <algorithm>

namespace sitework {

sw::Ref<StoreScript> StoreScript::instance;

void StoreScript::registerType(sw::TypeRegistry& registry) {
    // Set with the type rather than in `onEnable`, so the route does not depend on a shop having
    // been opened.
    Data_Orn::route(Data_Orn::VideoLadder, Data_Orn::payOnScreen<&StoreScript::WatchStatus>);

    registry.add<StoreScript>("StoreScript")
        .field("numberOfvideo", &StoreScript::numberOfvideo)
        .field("reward", &StoreScript::reward)
        .field("watchvideoCount", &StoreScript::watchvideoCount)
        .field("rewardText", &StoreScript::rewardText)
        .field("CoinsText", &StoreScript::CoinsText)
        .field("SecondCoinstext", &StoreScript::SecondCoinstext)
        .field("CurrentVideoNo", &StoreScript::CurrentVideoNo)
        .field("nextvideoNo", &StoreScript::nextvideoNo)
        .staticVar("instance", &instance)
        .op("ShowRewardedAd", &StoreScript::ShowRewardedAd)
        .op("WatchStatus", &StoreScript::WatchStatus)
        .validate([](const StoreScript& store) {
            std::vector<std::string> problems;
            const std::size_t steps = store.numberOfvideo.size();
            if (store.reward.size() != steps || store.watchvideoCount.size() != steps ||
                store.rewardText.size() != steps) {
                problems.push_back("the ladder's lists differ in length: numberOfvideo " +
                                   std::to_string(steps) + ", reward " + std::to_string(store.reward.size()) +
                                   ", watchvideoCount " + std::to_string(store.watchvideoCount.size()) +
                                   ", rewardText " + std::to_string(store.rewardText.size()));
            }
            for (std::size_t i = 0; i < steps; ++i) {
                if (store.numberOfvideo[i] <= 0) {
                    problems.push_back("numberOfvideo: step " + std::to_string(i) + " requires " +
                                       std::to_string(store.numberOfvideo[i]) + " videos, so it never pays");
                }
            }
            return problems;
        });
}

// Element 0 shows the counter of step 1: the scene numbers its steps to match.
void StoreScript::onEnable() {
    showCash();
    nextvideoNo = 1;
    instance = this;
    // An empty ladder stops here with the cash already shown; the accesses to element 0 below rely
    // on this check.
    if (!onLadder(0, "onEnable")) {
        return;
    }
    showCount(0, nextvideoNo);
    menu::setText(rewardText[0], std::to_string(reward[0]));
}

bool StoreScript::onLadder(int step, const char* what) const {
    // The shortest list sets the limit, so a step that passes can index all four. With lengths 5,
    // 5, 4 and 5, steps 0 to 3 pass, and step 4 is logged and refused.
    const auto size =
        std::min({numberOfvideo.size(), reward.size(), watchvideoCount.size(), rewardText.size()});
    const bool known = step >= 0 && step < static_cast<int>(size);
    if (!known) {
        world().log().error(std::string("StoreScript.") + what + ": no ladder step " + std::to_string(step));
    }
    return known;
}

// `step` picks the text and the required number, `counterStep` the stored count. The caller must
// have checked `step` with `onLadder`, as the lists are indexed unchecked.
void StoreScript::showCount(int step, int counterStep) {
    const int watched = world().settings().getInt(ProgressKeys::GetWatchVideo(counterStep));
    menu::setText(watchvideoCount[static_cast<std::size_t>(step)],
                  std::to_string(watched) + " / " +
                      std::to_string(numberOfvideo[static_cast<std::size_t>(step)]));
}

void StoreScript::showCash() {
    const std::string cash = std::to_string(world().settings().getInt(ProgressKeys::Cash));
    menu::setText(CoinsText, cash);
    menu::setText(SecondCoinstext, cash);
}

void StoreScript::ShowRewardedAd(int no) {
    if (!onLadder(no, "ShowRewardedAd")) {
        return;
    }
    // The step and the reward kind are both set before the ad is requested, because the payout
    // depends on them.
    CurrentVideoNo = no;
    Data_Orn::AdType = Data_Orn::VideoLadder;
    if (RewardedAdsController* ads = RewardedAdsController::Instance.get()) {
        ads->ShowRewardedAd();
    }
}

// The counter climbs by one per finished video and falls back to 0 when the step pays.
void StoreScript::WatchStatus() {
    const int n = CurrentVideoNo;
    if (!onLadder(n, "WatchStatus")) {
        return;
    }
    const auto step = static_cast<std::size_t>(n);
    sw::SettingsStore& settings = world().settings();
    const std::string counter = ProgressKeys::GetWatchVideo(n);
    const int count = settings.getInt(counter) + 1;
    settings.setInt(counter, count);
    // If a step needs 3 videos and pays 500, the third video finds 2 stored, makes it 3, adds 500
    // to the cash and sets the counter back to 0.
    if (count == numberOfvideo[step]) {
        settings.setInt(ProgressKeys::Cash, settings.getInt(ProgressKeys::Cash) + reward[step]);
        settings.setInt(counter, 0);
    }
    // Read back after the reset, so the paying video leaves "0 / 3" on show, not "3 / 3".
    showCount(n, n);
    showCash();
}

} // namespace sitework
