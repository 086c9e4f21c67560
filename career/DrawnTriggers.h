#pragma once

#include <string>
#include <vector>

namespace sw {
class GameObject;
} // namespace sw

namespace sitework {

// The player finds a mission's goal by sight: every trigger the mission's work reaches has something drawn on
// or under it. A trigger carried by a rigid body is a machine's tool or a piece of cargo, drawn with its
// body; every other trigger of the mission stands where the level put it for the machine to reach (a zone, a
// park spot, a bed, a form, a finish line), so it needs a renderer on its object or a child, or a drawn
// object of the same mission whose footprint covers it from below. Returns one line per trigger that has
// none.
std::vector<std::string> undrawnTriggers(const sw::GameObject& mission);

} // namespace sitework
