/*
 * Reads numeric and operation arguments out of the parsed variant values.
 */
#include "app/ScenarioStep.h"

#include "platform/TypeRegistry.h"

namespace sitework {

float ScenarioStep::number(std::size_t i) const {
    const ScenarioValue& value = args.at(i);
    // Whole numbers are stored as int, so 3 becomes 3.0f here; other types throw.
    return std::holds_alternative<int>(value) ? static_cast<float>(std::get<int>(value))
                                              : std::get<float>(value);
}

sw::OpArg ScenarioStep::operationArg(std::size_t i) const {
    if (!has(i)) {
        return {};
    }
    const ScenarioValue& value = args[i];
    if (const int* n = std::get_if<int>(&value)) {
        return *n;
    }
    if (const float* x = std::get_if<float>(&value)) {
        return *x;
    }
    // A flag or JSON value throws here.
    return std::get<std::string>(value);
}

} // namespace sitework
