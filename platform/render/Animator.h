#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <map>
#include <string>
#include <vector>

namespace sw {

class TypeRegistry;

// Drives a model's animations: a worker's greeting, a crane's hydraulics scrubbed by a slider, a button's
// pulse. Headless it keeps what a player would see decided: the bool parameters and, per layer, the state
// playing and the normalised time it was played at. Enabled and disabled through the component flag.
// A clip of `positions` (the object's local position keyed evenly over the normalised time) makes layer 0's
// play move the object: a hook scrubbed up and down its rope.
class Animator : public Component {
public:
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // A parameter never set reads false.
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;

    // Plays `state` on `layer` from `normalizedTime` (0 = its start, 1 = its end); on layer 0 the clip, if
    // any, puts the object where the clip stands at that time.
    void play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
    // The state of a layer: the scene's entry state on layer 0 until something is played.
    std::string state(int layer = 0) const;
    float normalizedTime(int layer = 0) const;

    static void registerType(TypeRegistry& registry);

private:
    struct Layer {
        std::string state;
        float normalizedTime = 0.0f;
    };
    // Name-callable form of play, for a button bound to start an animation.
    void playState(const std::string& state) { play(state); }
    void poseAt(float normalizedTime);

    float speed_ = 1.0f;
    std::string entryState_;
    std::map<std::string, bool> bools_;
    std::map<int, Layer> layers_; // the layers played so far
    std::vector<Vec3> positions_; // the clip: local positions from time 0 to time 1
};

} // namespace sw
