/*
 * Keeps a record of what each layer last played and poses the object from a clip of keyed
 * positions. play writes the layer's entry and, for layer 0, hands the time to poseAt, which sets
 * the local position once; nothing here advances the time afterwards. The queries read the same
 * maps without adding entries.
 */
#include "platform/render/Animator.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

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
    layers_[layer] = {state, normalizedTime};
    if (layer == 0) {
        poseAt(normalizedTime);
    }
}

void Animator::poseAt(float normalizedTime) {
    if (positions_.empty()) {
        return;
    }
    // With 5 keys and a time of 0.625, along is 2.5: key 2, halfway to key 3. At time 1 along is 4
    // and both indexes stop at the last key, so a clip of one key works too.
    const float along = std::clamp(normalizedTime, 0.0f, 1.0f) * static_cast<float>(positions_.size() - 1);
    const auto key = std::min(static_cast<std::size_t>(along), positions_.size() - 1);
    const Vec3 from = positions_[key];
    const Vec3 to = positions_[std::min(key + 1, positions_.size() - 1)];
    gameObject().transform().setLocalPosition(lerp(from, to, along - std::floor(along)));
}

std::string Animator::state(int layer) const {
    if (const auto it = layers_.find(layer); it != layers_.end()) {
        return it->second.state;
    }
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
        .field("positions", &Animator::positions_)
        .op("Play", &Animator::playState);
}

} // namespace sw
