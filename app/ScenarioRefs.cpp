/*
 * Resolves the references of JSON values, handing plain paths to the runner and looking up "$"
 * names in the loaded scenes.
 */
#include "app/ScenarioRefs.h"

#include "app/ScenarioRunner.h"

namespace sitework {

sw::GameObject* ScenarioRefs::object(const std::string& reference) const {
    if (!reference.starts_with('$')) {
        return runner_.findObject(reference);
    }
    for (const auto& scene : runner_.world().scenes().loadedScenes()) {
        if (sw::GameObject* found = scene->templateNamed(reference.substr(1))) {
            return found;
        }
    }
    // Unlike ScenarioRunner::object, a miss gives null.
    return nullptr;
}

} // namespace sitework
