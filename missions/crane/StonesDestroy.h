#pragma once

#include "missions/crane/DemolitionTarget.h"

namespace sitework {

// A rock the cutter cuts down: its collapse counts, and the second rock completes the mission.
class StonesDestroy : public DemolitionTarget {
public:
    float size = 0.0f; // the scale of this rock's flying pieces
    float MinSize = 0.0f;
    float MaxSize = 0.0f;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void Demolish(sw::GameObject& Other) override;

private:
    static constexpr int rocks = 2;
};

} // namespace sitework
