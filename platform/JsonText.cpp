#include "platform/JsonText.h"

#include "platform/TypeRegistry.h"

#include <fmt/format.h>
#include <string>

namespace sw {

namespace {

struct TooDeep {};

// "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the library's prefix.
std::string withoutPrefix(const char* what) {
    const std::string_view message = what;
    const auto start = message.find("] ");
    return std::string(start == std::string_view::npos ? message : message.substr(start + 2));
}

} // namespace

nlohmann::json parseJson(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    // The library's parser itself is iterative; refusing the container that goes one level too deep keeps
    // every later walk over the value shallow.
    const auto limitDepth = [](int depth, Event event, const nlohmann::json&) {
        if (depth >= maxJsonDepth && (event == Event::object_start || event == Event::array_start)) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, limitDepth);
    } catch (const TooDeep&) {
        throw JsonTextError(fmt::format("values nest deeper than {} levels", maxJsonDepth));
    } catch (const nlohmann::json::exception& e) {
        throw JsonTextError(withoutPrefix(e.what()));
    }
}

} // namespace sw
