#pragma once

#include "missions/crane/DemolitionTarget.h"
#include "platform/Routine.h"

namespace sitework {

// A building the drill brings down: every blow fills the damage bar by one step, the collapse fills it, and
// the mission completes 2 s after the collapse.
class BuildingHealth : public DemolitionTarget {
public:
    sw::Ref<sw::GameObject> TransBuilding; // the see-through guide, hidden when the machine arrives
    float demageVal = 0.0f;                // the damage bar's step
    int count = 0;
    int NextTime = 0;
    sw::WaitAwaiter wt = sw::waitSeconds(0.5f);

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;

    void UpdateHealth(sw::GameObject& Other) override;
    void Demolish(sw::GameObject& Other) override;
    // A slower collapse with a longer fall, for content to call.
    void DestroyBuilding();
    void GameCompete();

private:
    static constexpr float completeDelay = 2.0f;
    static constexpr float slowCompleteDelay = 4.0f;
};

} // namespace sitework
