#pragma once

#include "platform/Ref.h"

namespace sw {
class GameObject;
} // namespace sw

namespace sitework {

// What becomes of a piece knocked off a building, rock or temple: it falls free under the physics, an effect
// is made where it was, and it tumbles away resized and goes.
struct BrokenPiece {
    // Its rigid body falls free: not kinematic, no constraints.
    static void release(sw::GameObject& piece);
    // A copy of the effect template at the position of `near`, unturned, gone after `lifetime` seconds; empty
    // without one.
    static sw::Ref<sw::GameObject> effect(const sw::Ref<sw::GameObject>& effectTemplate, sw::GameObject& near,
                                          float lifetime);
    // Detaches the piece (its place in the world kept), scales it to `size` on every axis, shakes the camera,
    // pulses the phone and destroys the piece after `lifetime` seconds.
    static void knockOff(sw::GameObject& piece, float size, float lifetime);
};

} // namespace sitework
