#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The engine's debug log: every line is kept (scenarios check them) and optionally echoed to a stream.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text);

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }
    void echoTo(std::ostream* stream) { echo_ = stream; }

private:
    std::vector<Line> lines_;
    std::ostream* echo_ = nullptr;
};

} // namespace sw
