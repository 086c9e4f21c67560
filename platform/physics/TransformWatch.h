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
    void forget() { versions_.clear(); }

private:
    std::vector<std::uint64_t> versions_; // of the transform and each above it, at the last look
};

} // namespace sw
