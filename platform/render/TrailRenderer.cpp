/*
 * Maintains the trail by dropping the faded points and then, while emitting, adding one once the
 * object has moved far enough. Points are appended with the current game time, which keeps the
 * list ordered by age.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>

namespace sw {

void TrailRenderer::lateUpdate() {
    const double now = world().time().time();
    // The first point still alive marks the end of the faded run at the front. This comes before
    // the emitting check, so a trail that has stopped emitting still fades away.
    const auto faded = std::find_if(points_.begin(), points_.end(),
                                    [&](const Point& p) { return now - p.born < time_ - Time::epsilon; });
    points_.erase(points_.begin(), faded);
    if (!emitting_) {
        return;
    }
    const Vec3 here = transform().position();
    if (points_.empty() || distance(points_.back().position, here) >= minVertexDistance_) {
        points_.push_back({here, now});
    }
}

float TrailRenderer::age(std::size_t index) const {
    // Avoids dividing by a fade time of zero; such points count as fully faded.
    if (time_ <= 0.0f) {
        return 1.0f;
    }
    const double lived = world().time().time() - points_.at(index).born;
    return std::clamp(static_cast<float>(lived / time_), 0.0f, 1.0f);
}

void TrailRenderer::registerType(TypeRegistry& registry) {
    registry.add<TrailRenderer>("TrailRenderer")
        .field("emitting", &TrailRenderer::emitting_)
        .field("time", &TrailRenderer::time_)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance_)
        .field("width", &TrailRenderer::width)
        .field("color", &TrailRenderer::color)
        .op("Clear", &TrailRenderer::clear);
}

} // namespace sw
