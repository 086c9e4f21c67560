/*
 * Stores each line with its level and text, and writes it to the echo stream if one is set. The
 * level prefix appears only in the echo.
 */
#include "platform/Log.h"

#include <algorithm>
#include <ostream>

namespace sw {

namespace {
const char* prefix(Log::Level level) {
    switch (level) {
    case Log::Level::Warning:
        return "warning: ";
    case Log::Level::Error:
        return "error: ";
    default:
        return "";
    }
}
} // namespace

void Log::write(Level level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (echo_) {
        *echo_ << "[log] " << prefix(level) << text << '\n';
    }
}

bool Log::contains(std::string_view text) const {
    // Matches a line's entire text, not a part of it.
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) { return line.text == text; });
}

} // namespace sw
