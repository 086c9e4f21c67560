#include "platform/physics/TransformWatch.h"

#include "platform/Transform.h"

namespace sw {

bool TransformWatch::changed(const Transform& transform) {
    std::size_t i = 0;
    bool moved = versions_.empty();
    for (const Transform* t = &transform; t; t = t->parent(), ++i) {
        if (i == versions_.size()) {
            versions_.push_back(t->version());
            moved = true;
            continue;
        }
        moved = moved || versions_[i] != t->version();
        versions_[i] = t->version();
    }
    moved = moved || i != versions_.size();
    versions_.resize(i);
    return moved;
}

} // namespace sw
