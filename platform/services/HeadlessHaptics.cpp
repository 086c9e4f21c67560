/*
 * Records each vibration pulse as a log entry that carries its strength as a word, with a question
 * mark for a value outside the enumerators.
 */
#include "platform/services/HeadlessHaptics.h"

namespace sw {

namespace {
const char* impactName(Haptics::Impact impact) {
    switch (impact) {
    case Haptics::Impact::Light:
        return "light";
    case Haptics::Impact::Medium:
        return "medium";
    case Haptics::Impact::Heavy:
        return "heavy";
    }
    return "?";
}
} // namespace

void HeadlessHaptics::pulse(Impact impact) {
    log_.record("haptics.pulse", {impactName(impact)});
}

} // namespace sw
