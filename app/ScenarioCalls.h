#pragma once

#include "platform/TypeRegistry.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sitework {

class ScenarioRunner;

// Registered operations called by name from a scenario, with their arguments checked against the
// registration; a mismatch stops the run.
class ScenarioCalls {
public:
    explicit ScenarioCalls(ScenarioRunner& runner)
        : runner_(runner) {}

    // As a button or a delayed call would: a throw inside is logged as the game's error.
    void call(sw::Component& target, const std::string& name, const sw::OpArg& arg);
    // Calls an operation that answers and returns its answer.
    nlohmann::json result(sw::Component& target, const std::string& name, const sw::OpArg& arg);
    // A static operation of a component type or a registered class; null when it gives no answer.
    nlohmann::json callStatic(const std::string& type, const std::string& name, const nlohmann::json& args);
    const sw::StaticOperationInfo& staticOperation(const std::string& type, const std::string& name);

private:
    const sw::OperationInfo& operation(sw::Component& target, const std::string& name, const sw::OpArg& arg);

    ScenarioRunner& runner_;
};

} // namespace sitework
