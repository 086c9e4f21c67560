/*
 * Numbers layers by their position in one list of names. Names are only appended, so a number once
 * given stays valid.
 */
#include "platform/Layers.h"

#include <algorithm>

namespace sw {

LayerTable::LayerTable()
    : names_{"Default", "TransparentFX", "Ignore Raycast", "Water", "UI", "Radar", "Invisible"} {}

int LayerTable::define(std::string name) {
    if (auto existing = find(name)) {
        return *existing;
    }
    // The seven built-in names take 0 to 6, so the first new one gets 7.
    names_.push_back(std::move(name));
    return static_cast<int>(names_.size()) - 1;
}

std::optional<int> LayerTable::find(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(it - names_.begin());
}

std::string LayerTable::name(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(names_.size())) {
        // An unnamed number is shown as digits: 9 gives "9" while only seven names exist.
        return std::to_string(layer);
    }
    return names_[static_cast<std::size_t>(layer)];
}

} // namespace sw
