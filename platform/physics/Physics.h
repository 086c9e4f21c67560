#pragma once

namespace sw {

class World;

// The physics of the world, on Bullet.
class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    // One fixed step: bodies and transforms in step, Bullet stepped once, trigger and collision callbacks.
    void step(float seconds);

private:
    World& world_;
};

} // namespace sw
