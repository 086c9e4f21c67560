#include "platform/physics/Physics.h"

namespace sw {

Physics::Physics(World& world) : world_(world) {}
Physics::~Physics() = default;
void Physics::step(float) {}

} // namespace sw
