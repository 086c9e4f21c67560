/*
 * Joins each call and its arguments into one line of text, and answers questions about the calls
 * by comparing whole lines.
 */
#include "platform/services/ServiceLog.h"

#include <algorithm>

namespace sw {

// An empty argument still adds its space, so the line then ends in one or holds two in a row.
void ServiceLog::record(std::string_view call, std::initializer_list<std::string_view> arguments) {
    std::string line(call);
    for (std::string_view argument : arguments) {
        line += ' ';
        line += argument;
    }
    lines_.push_back(std::move(line));
}

bool ServiceLog::contains(std::string_view line) const {
    return count(line) > 0;
}

std::size_t ServiceLog::count(std::string_view line) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

} // namespace sw
