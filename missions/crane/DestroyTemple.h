#pragma once

#include "missions/crane/DemolitionTarget.h"

namespace sitework {

// A temple the hammer knocks down: its collapse counts, and the third temple completes the mission.
class DestroyTemple : public DemolitionTarget {
public:
    float size = 0.0f; // the scale of this temple's flying pieces
    float MinSize = 0.0f;
    float MaxSize = 0.0f;
    sw::Ref<sw::GameObject> TransparentObj; // the see-through guide, hidden on every arrival

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;

    void Demolish(sw::GameObject& Other) override;

private:
    static constexpr int temples = 3;
};

} // namespace sitework
