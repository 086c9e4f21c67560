#pragma once

#include "platform/FieldCodec.h"

namespace sitework {

class ScenarioRunner;

// Object references written in a scenario's JSON values: a path "Root/Child" into the loaded scenes, or
// "$Template" for a template of a loaded scene.
class ScenarioRefs : public sw::RefResolver {
public:
    explicit ScenarioRefs(ScenarioRunner& runner)
        : runner_(runner) {}
    sw::GameObject* object(const std::string& reference) const override;

private:
    ScenarioRunner& runner_;
};

} // namespace sitework
