#include "platform/Math.h"

#include <algorithm>
#include <numbers>
#include <ostream>

namespace sw {

namespace {

// Shorter than this, a vector has no direction worth trusting.
constexpr float kNormalizeEpsilon = 1e-5f;
// Below this cosine of pitch, yaw and roll turn about the same axis and cannot be told apart.
constexpr float kGimbalCosine = 1e-4f;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float length(Quat q) {
    return std::sqrt(dot(q, q));
}

Quat scaled(Quat q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quat added(Quat a, Quat b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// b or -b, whichever lies on a's side, so blends between them take the short way round.
Quat sameHemisphere(Quat a, Quat b) {
    return dot(a, b) < 0 ? -b : b;
}

// Angle between two unit quaternions as 4D directions (half the turn); atan2 keeps small angles precise.
float halfArc(Quat a, Quat b) {
    return 2.0f * std::atan2(length(added(a, -b)), length(added(a, b)));
}

float wrapDegrees(float radians) {
    return repeat(radians * kRadToDeg, 360.0f);
}

// Rotation whose columns are the images of right, up and forward (an orthonormal, left-handed basis).
Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
    const float trace = r.x + u.y + f.z;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

// Any unit vector at right angles to v (v a unit vector).
Vec3 perpendicular(Vec3 v) {
    const Vec3 candidate = cross(Vec3::up(), v);
    if (candidate.sqrLength() > kNormalizeEpsilon)
        return candidate.normalized();
    return cross(Vec3::right(), v).normalized();
}

} // namespace

Vec3 Vec3::normalized() const {
    const float len = length();
    if (len <= kNormalizeEpsilon)
        return zero();
    return *this / len;
}

float moveTowards(float current, float target, float maxDelta) {
    const float step = std::max(maxDelta, 0.0f);
    if (std::abs(target - current) <= step)
        return target;
    return current + (target > current ? step : -step);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 toTarget = target - current;
    const float dist = toTarget.length();
    const float step = std::max(maxDelta, 0.0f);
    if (dist <= step)
        return target;
    return current + toTarget * (step / dist);
}

bool approxEqual(Vec3 a, Vec3 b, float eps) {
    return (a - b).sqrLength() <= eps * eps;
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isPositiveFinite(float value) {
    return std::isfinite(value) && value > 0;
}

float repeat(float t, float length) {
    if (!(length > 0))
        return 0;
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land a hair outside the range; both ends mean the start of the cycle.
    if (wrapped < 0 || wrapped >= length)
        return 0;
    return wrapped;
}

float deltaAngle(float a, float b) {
    const float turn = repeat(b - a, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.normalized();
    if (n == Vec3::zero())
        return identity();
    const float half = degrees * kDegToRad * 0.5f;
    const Vec3 v = n * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::euler(Vec3 degrees) {
    return angleAxis(degrees.y, Vec3::up()) * angleAxis(degrees.x, Vec3::right()) *
           angleAxis(degrees.z, Vec3::forward());
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f == Vec3::zero())
        return identity();
    const Vec3 r = cross(up, f).normalized();
    if (r == Vec3::zero())
        return fromToRotation(Vec3::forward(), f);
    return fromBasis(r, cross(f, r), f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.normalized();
    const Vec3 b = to.normalized();
    if (a == Vec3::zero() || b == Vec3::zero())
        return identity();
    const float cosine = dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        const Vec3 axis = perpendicular(a);
        return {axis.x, axis.y, axis.z, 0};
    }
    const Vec3 axis = cross(a, b);
    return Quat{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Vec3 Quat::eulerAngles() const {
    const Quat q = normalized();
    // Images of the axes, named by which axis they came from: right' = q * right, and so on.
    const float rightX = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float rightY = 2.0f * (q.x * q.y + q.w * q.z);
    const float upX = 2.0f * (q.x * q.y - q.w * q.z);
    const float upY = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float forwardX = 2.0f * (q.x * q.z + q.w * q.y);
    const float forwardY = 2.0f * (q.y * q.z - q.w * q.x);
    const float forwardZ = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    // Pitch is how far forward dips below the horizon.
    const float cosPitch = std::hypot(forwardX, forwardZ);
    const float pitch = std::atan2(-forwardY, cosPitch);
    if (cosPitch < kGimbalCosine) {
        // Looking straight down or up, roll and yaw turn about the same axis: read it all as yaw.
        const float yaw = std::atan2(forwardY < 0 ? upX : -upX, rightX);
        return {wrapDegrees(pitch), wrapDegrees(yaw), 0};
    }
    const float yaw = std::atan2(forwardX, forwardZ);
    const float roll = std::atan2(rightY, upY);
    return {wrapDegrees(pitch), wrapDegrees(yaw), wrapDegrees(roll)};
}

Quat Quat::inverse() const {
    const float sqr = dot(*this, *this);
    if (sqr == 0)
        return identity();
    return scaled({-x, -y, -z, w}, 1.0f / sqr);
}

Quat Quat::normalized() const {
    const float len = length(*this);
    if (len == 0)
        return identity();
    return scaled(*this, 1.0f / len);
}

float angle(Quat a, Quat b) {
    const Quat na = a.normalized();
    const Quat nb = sameHemisphere(na, b.normalized());
    return 2.0f * halfArc(na, nb) * kRadToDeg;
}

Quat slerp(Quat a, Quat b, float t) {
    const float s = clamp01(t);
    if (s == 0)
        return a;
    if (s == 1)
        return b;
    const Quat na = a.normalized();
    const Quat nb = sameHemisphere(na, b.normalized());
    const float arc = halfArc(na, nb);
    const float sinArc = std::sin(arc);
    // Nearly equal rotations: a straight blend is as good and avoids dividing by almost nothing.
    if (sinArc < 1e-4f)
        return added(scaled(na, 1 - s), scaled(nb, s)).normalized();
    return added(scaled(na, std::sin((1 - s) * arc) / sinArc), scaled(nb, std::sin(s * arc) / sinArc));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float total = angle(from, to);
    if (total <= std::max(maxDegrees, 0.0f))
        return to;
    return slerp(from, to, maxDegrees / total);
}

bool approxEqual(Quat a, Quat b, float eps) {
    const Quat nb = sameHemisphere(a, b);
    return std::abs(a.x - nb.x) <= eps && std::abs(a.y - nb.y) <= eps && std::abs(a.z - nb.z) <= eps &&
           std::abs(a.w - nb.w) <= eps;
}

std::ostream& operator<<(std::ostream& out, Vec2 v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& out, Quat q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace sw
