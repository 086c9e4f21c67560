#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace sw {

// JSON text that does not parse: a syntax error, a number beyond the double range, or nesting too deep. The
// message is the reader's part of the library's, without its "[json.exception...]" prefix.
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Values nest at most this deep: everything that walks a value (messages, field reading, printing) recurses,
// and a hostile file must not overflow the stack.
constexpr int maxJsonDepth = 512;

// Parses JSON text; throws JsonTextError.
nlohmann::json parseJson(std::string_view text);

} // namespace sw
