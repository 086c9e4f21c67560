#pragma once

#include "app/ScenarioCommands.h"
#include "app/ScenarioLine.h"
#include "app/ScenarioStep.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sitework {

// A scenario that cannot run: every malformed line, each as "FILE:LINE: message".
class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(std::vector<std::string> messages);
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

// Reads a whole scenario file and checks every line against the commands before anything runs.
class ScenarioParser {
public:
    explicit ScenarioParser(const ScenarioCommands& commands)
        : commands_(commands) {}

    // Throws ScenarioError naming every malformed line.
    Scenario parse(std::string_view text, const std::filesystem::path& file) const;
    // Also throws ScenarioError when the file cannot be read.
    Scenario parseFile(const std::filesystem::path& file) const;

private:
    // Throws ScenarioSyntaxError.
    ScenarioStep parseLine(ScenarioLine& line) const;
    // A JSON value and the optional number after it, both to the end of the line.
    std::pair<ScenarioValue, ScenarioValue> parseJsonAndNumber(ScenarioLine& line, const ScenarioParam& json,
                                                               const ScenarioParam& number,
                                                               const ScenarioCommand& command) const;
    ScenarioValue parseArg(ScenarioLine& line, const ScenarioParam& param,
                           const ScenarioCommand& command) const;

    const ScenarioCommands& commands_;
};

} // namespace sitework
