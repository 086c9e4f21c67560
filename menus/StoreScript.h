#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace sw {
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The shop's video ladder: each step pays its cash once its number of rewarded videos has been watched.
class StoreScript : public sw::Component {
public:
    static sw::Ref<StoreScript> instance;

    // Parallel, one element per ladder step.
    std::vector<int> numberOfvideo;
    std::vector<int> reward;
    std::vector<sw::Ref<sw::Text>> watchvideoCount;
    std::vector<sw::Ref<sw::Text>> rewardText;
    sw::Ref<sw::Text> CoinsText;
    sw::Ref<sw::Text> SecondCoinstext;
    int CurrentVideoNo = 0;
    int nextvideoNo = 0;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;

    // A step's watch button.
    void ShowRewardedAd(int no);
    // Reward of kind 6: one more video towards the step asked for last.
    void WatchStatus();

private:
    // False, with a logged error, for a step outside the ladder's arrays.
    bool onLadder(int step, const char* what) const;
    void showCount(int step, int counterStep);
    void showCash();
};

} // namespace sitework
