#pragma once

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Routine.h"
#include "platform/ui/Binding.h"

#include <vector>

namespace sw {

class TypeRegistry;

// One call of a timeline: an operation by name, `after` seconds of scaled time into it.
struct TimedCall {
    float after = 0.0f;
    ClickBinding call;
};

// A timeline of operations called by name, the way an animation's events fire: content plays it (a button,
// a delayed call) and each call follows at its time, standing still while the game is paused. A hammer's
// swing marks its striking part with two of them.
class TimedCalls : public Component {
public:
    std::vector<TimedCall> calls;

    // Runs the timeline from its start; a timeline played again meanwhile runs twice.
    void Play();
    void Stop() { stopAllRoutines(); }

    static void registerType(TypeRegistry& registry);

private:
    Routine run(TimedCall call);
};

// In scene data {"after": 0.25, "call": {"target": ..., "component": ..., "operation": ...}}.
template <>
struct FieldCodec<TimedCall> {
    static std::string kind() { return "timed call"; }
    static void read(const nlohmann::json& v, TimedCall& out, const RefResolver& refs);
    static nlohmann::json write(const TimedCall& call);
    static void copy(const TimedCall& from, TimedCall& to, const RefRemap& remap);
};

} // namespace sw
