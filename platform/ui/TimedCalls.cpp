/*
 * Plays a list of delayed calls, one routine per entry, and converts each entry between scene data
 * and `TimedCall`. The codec checks the entries on reading, so `run` waits and fires without
 * checks of its own.
 */
#include "platform/ui/TimedCalls.h"

#include "platform/TypeRegistry.h"

namespace sw {

void TimedCalls::registerType(TypeRegistry& registry) {
    registry.add<TimedCalls>("TimedCalls")
        .field("calls", &TimedCalls::calls)
        .op("Play", &TimedCalls::Play)
        .op("Stop", &TimedCalls::Stop);
}

void TimedCalls::Play() {
    for (const TimedCall& call : calls) {
        // All entries start together, so each delay counts from `Play`, not from the entry before:
        // 0.25 and 0.5 fire 0.25 apart.
        startRoutine(run(call));
    }
}

// Takes the entry by value so the coroutine keeps its own copy across the wait, whatever happens
// to `calls`.
Routine TimedCalls::run(TimedCall call) {
    co_await waitSeconds(call.after);
    call.call.fire();
}

void FieldCodec<TimedCall>::read(const nlohmann::json& v, TimedCall& out, const RefResolver& refs) {
    if (!v.is_object() || !v.contains("call")) {
        throw FieldError("expected {\"after\": seconds, \"call\": binding}, found " + v.dump());
    }
    for (const auto& item : v.items()) {
        if (item.key() != "after" && item.key() != "call") {
            throw FieldError("unknown key \"" + item.key() + "\"; expected after or call");
        }
    }
    // Filled locally and moved out last, so a throw leaves `out` untouched; a missing "after"
    // stays 0.
    TimedCall call;
    if (v.contains("after")) {
        const nlohmann::json& after = v.at("after");
        if (!after.is_number() || after.get<float>() < 0.0f) {
            throw FieldError("\"after\": expected seconds, 0 or more, found " + after.dump());
        }
        call.after = after.get<float>();
    }
    try {
        FieldCodec<ClickBinding>::read(v.at("call"), call.call, refs);
    } catch (const FieldError& e) {
        throw FieldError(std::string("\"call\": ") + e.what());
    }
    out = std::move(call);
}

nlohmann::json FieldCodec<TimedCall>::write(const TimedCall& call) {
    return {{"after", call.after}, {"call", FieldCodec<ClickBinding>::write(call.call)}};
}

void FieldCodec<TimedCall>::copy(const TimedCall& from, TimedCall& to, const RefRemap& remap) {
    to.after = from.after;
    FieldCodec<ClickBinding>::copy(from.call, to.call, remap);
}

} // namespace sw
