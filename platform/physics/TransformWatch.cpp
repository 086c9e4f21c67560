/*
 * Compares the version counts of a transform and its ancestors with those stored at the last look,
 * storing the new ones on the way, so a second look with no change between answers false.
 */
#include "platform/physics/TransformWatch.h"

#include "platform/Transform.h"

namespace sw {

bool TransformWatch::changed(const Transform& transform) {
    bool moved = !seen_ || own_ != transform.version();
    seen_ = true;
    own_ = transform.version();
    const Transform* t = transform.parent();
    if (!t && above_.empty()) {
        return moved;
    }
    std::size_t i = 0;
    for (; t; t = t->parent(), ++i) {
        if (i == above_.size()) {
            above_.push_back(t->version());
            moved = true;
            continue;
        }
        moved = moved || above_[i] != t->version();
        above_[i] = t->version();
    }
    // Fewer ancestors than last time also counts: going from three to one ends with i at 1 against
    // 3 stored.
    moved = moved || i != above_.size();
    above_.resize(i);
    return moved;
}

} // namespace sw
