#pragma once

#include "app/ScenarioStep.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sitework {

class ScenarioRunner;

// One parameter of a scenario command, as the parser checks it.
struct ScenarioParam {
    enum class Kind {
        Word,    // bare or quoted
        Text,    // quoted, kept exactly
        Int,     // a whole number
        Float,   // any number
        Bool,    // true or false
        Value,   // an operation's argument: a whole number, a number or a quoted string
        Keyword, // an optional literal word; reads as a flag
        Choice,  // one of a few bare words
        Json,    // the rest of the line, as JSON
        Values,  // the rest of the words, each a whole number, a number, a quoted string or true/false
    };

    Kind kind = Kind::Word;
    std::string name; // as the usage shows it; the literal itself for a keyword
    bool optional = false;
    std::vector<std::string> choices;

    static ScenarioParam word(std::string name) { return make(Kind::Word, std::move(name)); }
    static ScenarioParam text(std::string name) { return make(Kind::Text, std::move(name)); }
    static ScenarioParam integer(std::string name) { return make(Kind::Int, std::move(name)); }
    static ScenarioParam number(std::string name) { return make(Kind::Float, std::move(name)); }
    static ScenarioParam boolean(std::string name) { return make(Kind::Bool, std::move(name)); }
    static ScenarioParam value(std::string name) { return make(Kind::Value, std::move(name)); }
    static ScenarioParam keyword(std::string literal) {
        return make(Kind::Keyword, std::move(literal), true);
    }
    static ScenarioParam choice(std::string name, std::vector<std::string> choices) {
        return make(Kind::Choice, std::move(name), false, std::move(choices));
    }
    static ScenarioParam json(std::string name) { return make(Kind::Json, std::move(name)); }
    // As many values as the line holds (read as a JSON array); at least one unless orNothing.
    static ScenarioParam values(std::string name) { return make(Kind::Values, std::move(name)); }
    // The same parameter, which may be left out; only trailing parameters (and keywords) may be.
    ScenarioParam orNothing() const {
        ScenarioParam copy = *this;
        copy.optional = true;
        return copy;
    }

private:
    static ScenarioParam make(Kind kind, std::string name, bool optional = false,
                              std::vector<std::string> choices = {}) {
        ScenarioParam param;
        param.kind = kind;
        param.name = std::move(name);
        param.optional = optional;
        param.choices = std::move(choices);
        return param;
    }
};

using ScenarioHandler = std::function<void(ScenarioRunner&, const ScenarioStep&)>;

struct ScenarioCommand {
    std::string name;
    std::vector<ScenarioParam> params;
    ScenarioHandler run;

    // "load SCENE [additive]"
    std::string usage() const;
};

// The scenario language: every command with its parameters and what it does.
class ScenarioCommands {
public:
    // Every command of docs/scenarios.md.
    static ScenarioCommands standard();

    ScenarioCommands& add(std::string name, std::vector<ScenarioParam> params, ScenarioHandler run);
    const ScenarioCommand* find(std::string_view name) const;
    const std::vector<ScenarioCommand>& all() const { return commands_; }

private:
    std::vector<ScenarioCommand> commands_;
};

// The command groups, one file each.
void addWorldCommands(ScenarioCommands& commands);
void addObjectCommands(ScenarioCommands& commands);
void addInputCommands(ScenarioCommands& commands);
void addServiceCommands(ScenarioCommands& commands);
void addExpectCommands(ScenarioCommands& commands);
void addPrintCommands(ScenarioCommands& commands);

} // namespace sitework
