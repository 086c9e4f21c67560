/*
 * Records animation parameters and the state played on each layer without advancing any time:
 * normalizedTime returns what play was given, not a running position. Lookups never create
 * entries, so a layer missing from the map has had nothing played on it.
 */
#include "platform/render/Animator.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sw {

bool Animator::getBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::play(const std::string& state, int layer, float normalizedTime) {
    if (layer < 0) {
        world().log().error("Animator on " + gameObject().path() + ": no layer " + std::to_string(layer));
        return;
    }
    // Layers need not be consecutive, and playing on one again replaces both its state and its
    // time.
    layers_[layer] = {state, normalizedTime};
}

std::string Animator::state(int layer) const {
    if (const auto it = layers_.find(layer); it != layers_.end()) {
        return it->second.state;
    }
    // The entry state stands in for layer 0 only; an unplayed layer 2 gives an empty string.
    return layer == 0 ? entryState_ : std::string();
}

float Animator::normalizedTime(int layer) const {
    const auto it = layers_.find(layer);
    return it == layers_.end() ? 0.0f : it->second.normalizedTime;
}

void Animator::registerType(TypeRegistry& registry) {
    registry.add<Animator>("Animator")
        .field("speed", &Animator::speed_)
        .field("state", &Animator::entryState_)
        .field("bools", &Animator::bools_)
        .op("Play", &Animator::playState);
}

} // namespace sw
