#include "platform/physics/ColliderChanges.h"

#include "platform/physics/ColliderPart.h"

#include <algorithm>

namespace sw {

void ColliderChanges::add(ColliderPart& part) {
    if (part.queuedAt != ColliderPart::notQueued) {
        return;
    }
    part.queuedAt = queued_.size();
    queued_.push_back(&part);
}

void ColliderChanges::drop(ColliderPart& part) {
    const std::size_t at = part.queuedAt;
    if (at == ColliderPart::notQueued) {
        return;
    }
    queued_[at] = queued_.back();
    queued_[at]->queuedAt = at;
    queued_.pop_back();
    part.queuedAt = ColliderPart::notQueued;
}

void ColliderChanges::clear() {
    for (ColliderPart* part : queued_) {
        part->queuedAt = ColliderPart::notQueued;
    }
    queued_.clear();
}

const std::vector<ColliderPart*>& ColliderChanges::take() {
    taken_.swap(queued_);
    queued_.clear();
    for (ColliderPart* part : taken_) {
        part->queuedAt = ColliderPart::notQueued;
    }
    // Visited in the order a pass over every collider would take, so that bodies and Bullet see the same
    // sequence of attachments either way.
    std::sort(taken_.begin(), taken_.end(),
              [](const ColliderPart* a, const ColliderPart* b) { return a->slot < b->slot; });
    return taken_;
}

} // namespace sw
