#pragma once

#include <cstdint>
#include <vector>

namespace sw {

class Transform;

// Notices when a transform, or any above it, has changed since it last looked: what the physics works out
// from a transform is worked out again only then.
class TransformWatch {
public:
    // True on the first look, after forget(), and whenever a change count along the chain moved.
    bool changed(const Transform& transform);
    void forget() {
        seen_ = false;
        above_.clear();
    }

private:
    // The transform's own count is kept inline, so that a look at a transform without a parent (most of the
    // scenery) reads nothing but the transform.
    bool seen_ = false;
    std::uint64_t own_ = 0;
    std::vector<std::uint64_t> above_; // of each transform above it, at the last look
};

} // namespace sw
