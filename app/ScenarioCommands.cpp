/*
 * Holds the scenario commands in a list that standard fills group by group, find searches by name
 * and usage describes one by one.
 */
#include "app/ScenarioCommands.h"

#include <algorithm>
#include <stdexcept>

namespace sitework {

std::string ScenarioCommand::usage() const {
    std::string text = name;
    for (const ScenarioParam& param : params) {
        std::string shown = param.name;
        // A choice shows its words instead of its name, as in "expect-component PATH TYPE
        // present|absent".
        if (param.kind == ScenarioParam::Kind::Choice) {
            shown.clear();
            for (const std::string& choice : param.choices) {
                shown += (shown.empty() ? "" : "|") + choice;
            }
        }
        text += " " + (param.optional ? "[" + shown + "]" : shown);
    }
    return text;
}

ScenarioCommands ScenarioCommands::standard() {
    ScenarioCommands commands;
    addWorldCommands(commands);
    addObjectCommands(commands);
    addInputCommands(commands);
    addServiceCommands(commands);
    addExpectCommands(commands);
    addPrintCommands(commands);
    return commands;
}

ScenarioCommands& ScenarioCommands::add(std::string name, std::vector<ScenarioParam> params,
                                        ScenarioHandler run) {
    // Names are unique across the groups too, so a clash throws as soon as standard runs.
    if (find(name)) {
        throw std::logic_error("scenario command defined twice: " + name);
    }
    commands_.push_back({std::move(name), std::move(params), std::move(run)});
    return *this;
}

// The pointer leads into commands_, so a later add may leave it dangling.
const ScenarioCommand* ScenarioCommands::find(std::string_view name) const {
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](const auto& c) { return c.name == name; });
    return it == commands_.end() ? nullptr : &*it;
}

} // namespace sitework
