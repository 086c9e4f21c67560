#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace sw {

// The parts (colliders' or bodies') that the next physics step must look at, each once: a step visits these
// rather than every part, so what stands still costs nothing. A part keeps its place in the queue in its
// `queuedAt` and its place in the physics' own list in its `slot`.
template <class Part>
class ChangeQueue {
public:
    static constexpr std::size_t notQueued = std::numeric_limits<std::size_t>::max();

    // Once until the next take(); a part already queued stays where it is.
    void add(Part& part) {
        if (part.queuedAt != notQueued) {
            return;
        }
        part.queuedAt = queued_.size();
        queued_.push_back(&part);
    }

    // A part leaving the physics leaves the queue.
    void drop(Part& part) {
        const std::size_t at = part.queuedAt;
        if (at == notQueued) {
            return;
        }
        queued_[at] = queued_.back();
        queued_[at]->queuedAt = at;
        queued_.pop_back();
        part.queuedAt = notQueued;
    }

    void clear() {
        for (Part* part : queued_) {
            part->queuedAt = notQueued;
        }
        queued_.clear();
    }

    // Every queued part, in the order of the physics' list, and the queue emptied. The list stays valid until
    // the next take().
    const std::vector<Part*>& take() {
        taken_.swap(queued_);
        queued_.clear();
        for (Part* part : taken_) {
            part->queuedAt = notQueued;
        }
        // Visited in the order a pass over every part would take, so that Bullet sees the same sequence of
        // changes either way.
        std::sort(taken_.begin(), taken_.end(),
                  [](const Part* a, const Part* b) { return a->slot < b->slot; });
        return taken_;
    }

private:
    std::vector<Part*> queued_;
    std::vector<Part*> taken_;
};

} // namespace sw
