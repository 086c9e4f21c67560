#pragma once

#include "missions/ground/ParkZoneCarrier.h"

#include <string>
#include <vector>

namespace sitework {

// The Pro forklift: the career forklift with the fork's speed and limits set by the designer.
class ForkLifterPro : public ParkZoneCarrier {
public:
    sw::Ref<sw::GameObject> FrontLifter;
    float smoothVal = 0.0f; // fork metres per second
    float min = 0.0f;       // fork height limits
    float max = 0.0f;

    ForkLifterPro()
        : ParkZoneCarrier({.fillRate = 0.1f, .marksZone = false}) {}

    static void registerType(sw::TypeRegistry& registry);

    // For the content check of a forklift with designer limits.
    static std::vector<std::string> checkForks(const sw::Ref<sw::GameObject>& FrontLifter, float min,
                                               float max);

    void start() override;
    void update() override;

protected:
    void fullBar(sw::GameObject& zone) override;
};

} // namespace sitework
