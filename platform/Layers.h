#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// The named render and physics layers, one table for the whole game.
class LayerTable {
public:
    LayerTable();
    // Adds a layer name (no-op if present) and returns its number.
    int define(std::string name);
    std::optional<int> find(std::string_view name) const;
    std::string name(int layer) const;

private:
    std::vector<std::string> names_;
};

} // namespace sw
