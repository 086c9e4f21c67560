#pragma once

namespace sw {

// Told when a transform, or one above it, changes its pose, scale or parent: the physics keeps what it placed
// from a transform up to date by visiting only what changed.
class TransformListener {
public:
    // Must not change any transform or listener: it runs in the middle of a change.
    virtual void transformChanged() = 0;

protected:
    ~TransformListener() = default;
};

} // namespace sw
