#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"

namespace sitework {

// A traffic signal that steps through its lights every `interval` seconds of game time: a timed sequence.
class DemoSequence : public sw::Component {
public:
    int steps = 3;
    float interval = 0.5f;
    int step = 0; // the steps taken so far

    void start() override;

    static void registerType(sw::TypeRegistry& registry);

private:
    sw::Routine run();
};

} // namespace sitework
