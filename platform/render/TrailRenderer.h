#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Color.h"

#include <cstddef>
#include <vector>

namespace sw {

class TypeRegistry;

// A streak left behind a moving thing: the bucket's groove in the mud. Headless it keeps the trail's points:
// while emitting, a new point each time the object has moved `minVertexDistance` since the last, each fading
// after `time` seconds of game time.
class TrailRenderer : public Component {
public:
    // The look: a ribbon this wide, in this colour, fading towards its oldest point.
    float width = 0.6f;
    Color color{0.3f, 0.22f, 0.14f, 0.85f};

    bool emitting() const { return emitting_; }
    void setEmitting(bool emitting) { emitting_ = emitting; }
    float time() const { return time_; }
    float minVertexDistance() const { return minVertexDistance_; }

    // Removes every point; the trail starts afresh from where the object is.
    void clear() { points_.clear(); }
    std::size_t positionCount() const { return points_.size(); }
    Vec3 position(std::size_t index) const { return points_.at(index).position; }
    // 0 for a point just laid, 1 for one about to fade.
    float age(std::size_t index) const;

    void lateUpdate() override;

    static void registerType(TypeRegistry& registry);

private:
    struct Point {
        Vec3 position;
        double born = 0.0;
    };

    bool emitting_ = true;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    std::vector<Point> points_; // oldest first
};

} // namespace sw
