#pragma once

#include "platform/TypeRegistry.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

namespace sitework {

// One argument as the parser read it: absent (an optional one left out), a number, a word or text, a flag,
// or a JSON value.
using ScenarioValue = std::variant<std::monostate, int, float, std::string, bool, nlohmann::json>;

// One command of a scenario with its arguments checked against the command's parameters.
struct ScenarioStep {
    std::string command;
    int line = 0;
    std::string source;              // the line as written, without its comment
    std::string context;             // the round of the blocks around it, "VALUE = 5"; empty outside blocks
    std::vector<ScenarioValue> args; // one per parameter

    bool has(std::size_t i) const {
        return i < args.size() && !std::holds_alternative<std::monostate>(args[i]);
    }
    const std::string& text(std::size_t i) const { return std::get<std::string>(args.at(i)); }
    int integer(std::size_t i) const { return std::get<int>(args.at(i)); }
    // An int or a float argument.
    float number(std::size_t i) const;
    // A yes/no argument, or whether an optional keyword was written.
    bool flag(std::size_t i) const { return has(i) && std::get<bool>(args.at(i)); }
    const nlohmann::json& json(std::size_t i) const { return std::get<nlohmann::json>(args.at(i)); }
    // The argument of an operation called by name: none, an int, a float or a string.
    sw::OpArg operationArg(std::size_t i) const;
};

// A parsed scenario file: nothing of it has run yet.
struct Scenario {
    std::filesystem::path file;
    std::vector<ScenarioStep> steps;
};

} // namespace sitework
