#pragma once

// 3D math of the engine: vectors and rotations in a left-handed frame (x right, y up, z forward),
// metres and degrees.

#include <cmath>
#include <iosfwd>
#include <numbers>
#include <stdexcept>

namespace sw {

// The engine's angles are degrees; Bullet's and the trigonometry's radians.
constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    // Index 0..2 is x, y, z; anything else is a caller's bug and throws.
    constexpr float operator[](int i) const;
    constexpr float& operator[](int i);

    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrLength()); }
    // A vector too short to have a reliable direction normalizes to zero.
    Vec3 normalized() const;

private:
    template <class Self>
    static constexpr auto& component(Self& v, int i) {
        switch (i) {
        case 0:
            return v.x;
        case 1:
            return v.y;
        case 2:
            return v.z;
        }
        throw std::out_of_range("Vec3 index must be 0, 1 or 2");
    }
};

constexpr float Vec3::operator[](int i) const {
    return component(*this, i);
}
constexpr float& Vec3::operator[](int i) {
    return component(*this, i);
}

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// In our left-handed frame cross(right, up) == forward.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

constexpr float clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}

// Steps by at most maxDelta and lands exactly on target; a negative maxDelta does not move.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);

bool approxEqual(Vec3 a, Vec3 b, float eps = 1e-4f);
// No NaN or infinity in any component: what may go into the physics.
bool isFinite(Vec3 v);
// A size, mass or rate the physics can use: finite and above zero.
bool isPositiveFinite(float value);

// t wrapped into [0, length); a length that is not positive gives 0.
float repeat(float t, float length);
// Shortest signed turn from a to b, in degrees within (-180, 180].
float deltaAngle(float a, float b);

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    // A zero axis gives identity.
    static Quat angleAxis(float degrees, Vec3 axis);
    // Roll about z, then pitch about x, then yaw about y: yaw * pitch * roll.
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    // Turns forward onto `forward`, keeping up as close to `up` as possible. A zero forward gives identity;
    // a forward along `up` gives the shortest turn from forward, as a head tilted straight up would.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // The shortest rotation turning the direction of `from` onto that of `to`.
    static Quat fromToRotation(Vec3 from, Vec3 to);

    // Each angle in [0, 360). At pitch ±90 roll reads 0 and yaw takes the whole turn about up.
    Vec3 eulerAngles() const;
    Quat inverse() const;
    Quat normalized() const;

    // Composition: (a * b) * v == a * (b * v).
    constexpr Quat operator*(Quat b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates v (q v q*), for a unit quaternion.
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
    constexpr Quat operator-() const { return {-x, -y, -z, -w}; }
    constexpr bool operator==(const Quat&) const = default;
};

constexpr float dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// Degrees 0..180 between the two rotations; q and -q are the same rotation.
float angle(Quat a, Quat b);
// t clamped to 0..1, along the shortest path.
Quat slerp(Quat a, Quat b, float t);
// Turns by at most maxDegrees and lands exactly on `to`; a negative maxDegrees does not turn.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
// Same rotation within eps per component, q and -q alike.
bool approxEqual(Quat a, Quat b, float eps = 1e-4f);

std::ostream& operator<<(std::ostream& out, Vec2 v);
std::ostream& operator<<(std::ostream& out, Vec3 v);
std::ostream& operator<<(std::ostream& out, Quat q);

} // namespace sw
