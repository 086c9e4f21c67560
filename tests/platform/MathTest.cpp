/*
 * Fixes the conventions of the vector and rotation code and the results at its edge cases: +x
 * right, +y up and +z forward in a left-handed frame, angles in degrees, and Euler rotations
 * composed as yaw times pitch times roll. Tables of cases are walked with their inputs traced, so
 * a failure names its row. Rotations are compared mostly by what they do to vectors or by the
 * angle between them, because q and -q are the same rotation. Exact equality is kept for results
 * that must be met without rounding error.
 */
#include "platform/Math.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>

namespace sw {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Joins the values with spaces through their << operators, for use as the trace text of a failing
// case.
std::string show(auto... values) {
    std::ostringstream out;
    ((out << values << ' '), ...);
    return out.str();
}

// Equal as angles: 359.999 and 0 are the same heading.
void expectSameAngle(float actual, float expected, float tolerance = 2e-3f) {
    EXPECT_NEAR(deltaAngle(actual, expected), 0.0f, tolerance) << actual << " vs " << expected;
}

// The range is half-open: a reading of exactly 360 fails, since it has to come out as 0.
void expectInTurn(Vec3 angles) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(angles[i], 0.0f) << angles;
        EXPECT_LT(angles[i], 360.0f) << angles;
    }
}

float angleBetween(Vec3 a, Vec3 b) {
    // atan2 of the cross length and the dot product needs no unit vectors, as both grow by the
    // same factor, and stays accurate near 0 and 180 degrees, where acos of the dot product loses
    // digits.
    return std::atan2(cross(a, b).length(), dot(a, b)) * kDegrees;
}

// A spread of rotations, none of them special.
const Quat kRotations[] = {
    Quat::identity(),          Quat::euler(30, 45, 60),         Quat::euler(-20, 170, 5),
    Quat::euler(80, -100, 30), Quat::angleAxis(179, {1, 2, 3}), Quat::angleAxis(0.01f, Vec3::up()),
};

// ---- Frame and axis conventions ----

TEST(MathAxes, CrossOfRightAndUpIsForward) {
    EXPECT_EQ(cross(Vec3::right(), Vec3::up()), Vec3::forward());
    EXPECT_EQ(cross(Vec3::up(), Vec3::forward()), Vec3::right());
    EXPECT_EQ(cross(Vec3::forward(), Vec3::right()), Vec3::up());
}

TEST(MathAxes, PositiveTurnsFollowTheLeftHandedFrame) {
    struct Case {
        Quat rotation;
        Vec3 from, to;
    };
    // Positive yaw turns forward to the right, positive pitch dips the nose and positive roll
    // lifts the right wing. An axis of length 5 turns like a unit one, and a zero axis gives no
    // turn.
    const Case cases[] = {
        {Quat::angleAxis(90, Vec3::up()), Vec3::forward(), Vec3::right()},
        {Quat::angleAxis(90, Vec3::up()), Vec3::right(), Vec3::back()},
        {Quat::angleAxis(-90, Vec3::up()), Vec3::forward(), Vec3::left()},
        {Quat::angleAxis(180, Vec3::up()), Vec3::forward(), Vec3::back()},
        {Quat::angleAxis(90, Vec3::right()), Vec3::forward(), Vec3::down()},
        {Quat::angleAxis(90, Vec3::right()), Vec3::up(), Vec3::forward()},
        {Quat::angleAxis(90, Vec3::forward()), Vec3::up(), Vec3::left()},
        {Quat::angleAxis(90, Vec3::forward()), Vec3::right(), Vec3::up()},
        {Quat::angleAxis(90, {0, 5, 0}), Vec3::forward(), Vec3::right()},
        {Quat::euler(0, 90, 0), Vec3::forward(), Vec3::right()},
        {Quat::euler(90, 0, 0), Vec3::forward(), Vec3::down()},
        {Quat::euler(0, 0, 90), Vec3::up(), Vec3::left()},
        {Quat::angleAxis(90, Vec3::zero()), Vec3::forward(), Vec3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.rotation, c.from));
        EXPECT_TRUE(approxEqual(c.rotation * c.from, c.to)) << c.rotation * c.from;
    }
}

TEST(MathAxes, RotationKeepsLengthsAndAngles) {
    const Vec3 a{1, 2, 3}, b{-4, 0.5f, 2};
    for (const Quat& q : kRotations) {
        SCOPED_TRACE(show(q));
        EXPECT_NEAR((q * a).length(), a.length(), 1e-4f);
        EXPECT_NEAR(dot(q * a, q * b), dot(a, b), 1e-4f);
        // Lengths and dot products would also survive a mirror image; the cross product tells a
        // true rotation from one.
        EXPECT_TRUE(approxEqual(cross(q * a, q * b), q * cross(a, b)));
    }
}

// ---- Euler angles ----

TEST(MathEuler, ComposesRollThenPitchThenYaw) {
    const Vec3 angles[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {30, 45, 60}, {-70, 200, 15}};
    const Vec3 probes[] = {Vec3::forward(), Vec3::up(), Vec3::right(), {1, -2, 3}};
    for (const Vec3& a : angles) {
        SCOPED_TRACE(show(a));
        const Quat yaw = Quat::angleAxis(a.y, Vec3::up());
        const Quat pitch = Quat::angleAxis(a.x, Vec3::right());
        const Quat roll = Quat::angleAxis(a.z, Vec3::forward());
        // The rightmost factor acts first, so roll is applied to v before pitch, and yaw last.
        for (const Vec3& v : probes)
            EXPECT_TRUE(approxEqual(Quat::euler(a) * v, yaw * (pitch * (roll * v))));
        EXPECT_TRUE(approxEqual(Quat::euler(a), Quat::euler(a.x, a.y, a.z)));
    }
}

TEST(MathEuler, SameAsTurningAboutTheBodysOwnAxesInYawPitchRollOrder) {
    const Vec3 angles[] = {{30, 45, 60}, {-70, 200, 15}, {10, -30, 170}};
    for (const Vec3& a : angles) {
        SCOPED_TRACE(show(a));
        const Quat yawed = Quat::angleAxis(a.y, Vec3::up());
        // A turn about an axis carried along by yaw is yaw * pitch * inverse(yaw); multiplied by
        // yaw it leaves yaw * pitch, so these steps end at the same product as euler().
        const Quat pitched = Quat::angleAxis(a.x, yawed * Vec3::right()) * yawed;
        const Quat rolled = Quat::angleAxis(a.z, pitched * Vec3::forward()) * pitched;
        EXPECT_TRUE(approxEqual(Quat::euler(a), rolled)) << Quat::euler(a) << " vs " << rolled;
    }
}

TEST(MathEuler, ForwardHeadsAtYawAndDipsByPitchWhateverTheRoll) {
    const Vec3 angles[] = {{0, 0, 0}, {30, 45, 60}, {-45, 120, -30}, {10, 270, 90}, {-80, -10, 5}};
    for (const Vec3& a : angles) {
        SCOPED_TRACE(show(a));
        // For (30, 45, 60) this gives about (0.61, -0.5, 0.61): atan2(x, z) is 45 and asin(-y) is
        // 30. asin only reports -90 to 90, so the pitches in the table stay inside that range.
        const Vec3 f = Quat::euler(a) * Vec3::forward();
        expectSameAngle(std::atan2(f.x, f.z) * kDegrees, a.y);
        EXPECT_NEAR(std::asin(-f.y) * kDegrees, a.x, 2e-3f);
        // Roll turns about the nose, so the wings tilt by it against the horizon.
        const Vec3 flatWing = cross(Vec3::up(), f).normalized();
        const Vec3 wing = Quat::euler(a) * Vec3::right();
        // angleBetween has no sign, so only the size of the roll is compared.
        EXPECT_NEAR(angleBetween(flatWing, wing), std::abs(a.z), 2e-3f);
    }
}

TEST(MathEuler, ReadsBackInputWrappedIntoOneTurn) {
    struct Case {
        Vec3 input, reading;
    };
    // Every pitch here is within 90 degrees of level once wrapped, so the same yaw and roll come
    // back: -30 reads 330 and 725 reads 5.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 350}, {10, 200, 350}},
        {{-30, -45, -10}, {330, 315, 350}},
        {{370, 725, 400}, {10, 5, 40}},
        {{0, 360, 0}, {0, 0, 0}},
        {{45, -720.5f, 0}, {45, 359.5f, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89.5f, 123, 4}, {270.5f, 123, 4}},
        {{0, 180, 180}, {0, 180, 180}},
        {{0.001f, 0, 0}, {0.001f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.input));
        const Vec3 reading = Quat::euler(c.input).eulerAngles();
        expectInTurn(reading);
        for (int i = 0; i < 3; ++i)
            expectSameAngle(reading[i], c.reading[i]);
    }
}

TEST(MathEuler, ReadsAnEquivalentPoseBeyondOrAtStraightUpOrDown) {
    // At or past vertical, other angles describe the same pose: (120, 30, 10) equals (60, 210,
    // 190). So the rotation rebuilt from the reading is compared, not the angles themselves.
    const Vec3 inputs[] = {{90, 30, 20}, {-90, 45, 10}, {270, 0, 0}, {90, 0, 0},       {120, 30, 10},
                           {180, 0, 0},  {-135, 10, 0}, {450, 0, 0}, {89.999f, 40, 30}};
    for (const Vec3& input : inputs) {
        SCOPED_TRACE(show(input));
        const Quat q = Quat::euler(input);
        const Vec3 reading = q.eulerAngles();
        expectInTurn(reading);
        EXPECT_TRUE(approxEqual(Quat::euler(reading), q, 1e-3f)) << reading;
    }
}

TEST(MathEuler, StraightDownReadsRollAsYaw) {
    // With pitch at 90, yaw and roll turn about the same vertical line and only their difference
    // counts: 30 - 20 = 10 is read as yaw, and roll is exactly 0.
    const Vec3 reading = Quat::euler(90, 30, 20).eulerAngles();
    expectSameAngle(reading.x, 90);
    expectSameAngle(reading.y, 10);
    EXPECT_EQ(reading.z, 0);
}

// ---- Building rotations from directions ----

TEST(MathLookRotation, TurnsForwardOntoTheDirection) {
    // Includes directions along the default up or very close to it, where up and direction give
    // little or no sideways axis, and ones that are not of unit length.
    const Vec3 directions[] = {Vec3::forward(), Vec3::back(), Vec3::right(), {-5, 0, 0}, {1, 2, 3},
                               {0, -0.001f, 1}, Vec3::up(),   Vec3::down(),  {0, 7, 0},  {1e-4f, 1, 0}};
    for (const Vec3& d : directions) {
        SCOPED_TRACE(show(d));
        const Quat q = Quat::lookRotation(d);
        EXPECT_NEAR(dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(approxEqual(q * Vec3::forward(), d.normalized())) << q * Vec3::forward();
    }
}

TEST(MathLookRotation, KeepsTheWingsLevelAndTheTopUp) {
    // Vertical directions are left out: looking straight up or down, the top points to the
    // horizon, so its y would be 0 and not above it.
    const Vec3 directions[] = {Vec3::forward(), Vec3::back(), Vec3::left(), {1, 2, 3}, {-3, -4, 0.5f}};
    for (const Vec3& d : directions) {
        SCOPED_TRACE(show(d));
        const Quat q = Quat::lookRotation(d);
        EXPECT_NEAR((q * Vec3::right()).y, 0.0f, 1e-5f);
        EXPECT_GT((q * Vec3::up()).y, 0.0f);
    }
}

TEST(MathLookRotation, FollowsAGivenUp) {
    const Quat q = Quat::lookRotation(Vec3::forward(), Vec3::right());
    EXPECT_TRUE(approxEqual(q * Vec3::forward(), Vec3::forward()));
    EXPECT_TRUE(approxEqual(q * Vec3::up(), Vec3::right()));

    // An up that leans towards forward still gives an upright, square frame.
    const Quat leaning = Quat::lookRotation(Vec3::right(), {1, 1, 0});
    EXPECT_TRUE(approxEqual(leaning * Vec3::forward(), Vec3::right()));
    // The part of (1, 1, 0) along the view direction is dropped, which leaves (0, 1, 0) as the
    // top.
    EXPECT_TRUE(approxEqual(leaning * Vec3::up(), Vec3::up()));
}

TEST(MathLookRotation, DegenerateInputStaysUsable) {
    // No direction means no turn; a missing up only leaves the roll open, and the direction is
    // still met.
    EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
    EXPECT_TRUE(approxEqual(Quat::lookRotation({1, 0, 1}, Vec3::zero()) * Vec3::forward(),
                            Vec3{1, 0, 1}.normalized()));
}

TEST(MathFromToRotation, TurnsOneDirectionOntoTheOtherTheShortWay) {
    struct Case {
        Vec3 from, to;
    };
    // Opposite directions have a zero cross product and so no axis of their own; any perpendicular
    // axis does, and only the landing point and the 180-degree size are checked.
    const Case cases[] = {
        {Vec3::forward(), Vec3::right()}, {Vec3::up(), {1, 1, 0}},         {{1, 2, 3}, {-2, 0.5f, 4}},
        {Vec3::forward(), {0, 0, 9}},     {Vec3::forward(), Vec3::back()}, {Vec3::up(), Vec3::down()},
        {{1, 2, 3}, {-1, -2, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.from, c.to));
        const Quat q = Quat::fromToRotation(c.from, c.to);
        EXPECT_NEAR(dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(approxEqual(q * c.from.normalized(), c.to.normalized())) << q * c.from;
        EXPECT_NEAR(angle(Quat::identity(), q), angleBetween(c.from, c.to), 1e-2f);
    }
    EXPECT_EQ(Quat::fromToRotation(Vec3::zero(), Vec3::up()), Quat::identity());
}

// ---- Comparing and blending rotations ----

TEST(MathQuatAngle, MeasuresTheTurnBetweenRotations) {
    struct Case {
        float degrees, expected;
    };
    // Readings stay in 0 to 180, so 270 reads 90 and 400 reads 40. The 0.01 case needs care in
    // float: the cosine of its half angle differs from 1 by about 4e-9, which rounds away, so a
    // cosine alone would give 0.
    const Case cases[] = {{0, 0},     {0.01f, 0.01f}, {30, 30},  {90, 90},
                          {180, 180}, {270, 90},      {-45, 45}, {400, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(angle(Quat::identity(), Quat::angleAxis(c.degrees, {1, -2, 0.5f})), c.expected, 1e-3f);
    }
}

TEST(MathQuatAngle, IsSymmetricAndBlindToSign) {
    for (const Quat& a : kRotations) {
        for (const Quat& b : kRotations) {
            SCOPED_TRACE(show(a, b));
            EXPECT_FLOAT_EQ(angle(a, b), angle(b, a));
            EXPECT_FLOAT_EQ(angle(a, -b), angle(a, b));
            // Turning both by the same rotation changes nothing between them.
            const Quat c = Quat::euler(12, -34, 56);
            EXPECT_NEAR(angle(c * a, c * b), angle(a, b), 1e-2f);
        }
        EXPECT_EQ(angle(a, -a), 0.0f);
        EXPECT_TRUE(approxEqual(a, -a));
    }
}

TEST(MathQuatInverse, UndoesTheRotation) {
    const Vec3 v{1, -2, 3};
    for (const Quat& q : kRotations) {
        SCOPED_TRACE(show(q));
        EXPECT_TRUE(approxEqual(q.inverse() * (q * v), v));
        EXPECT_TRUE(approxEqual(q * q.inverse(), Quat::identity()));
    }
    // Not of unit length: the inverse still composes to no turn at all.
    const Quat stretched{1, 2, 3, 4};
    // The squared length is 1 + 4 + 9 + 16 = 30, so flipping the vector part alone would leave a
    // factor of 30; the inverse has to divide it out.
    EXPECT_TRUE(approxEqual(stretched * stretched.inverse(), Quat::identity()));
    // A zero quaternion has no length to divide by and falls back to identity instead of NaN.
    EXPECT_EQ(Quat(0, 0, 0, 0).inverse(), Quat::identity());
    EXPECT_EQ(Quat(0, 0, 0, 0).normalized(), Quat::identity());
}

TEST(MathSlerp, HitsTheEndsAndClampsT) {
    const Quat a = Quat::euler(10, 20, 30), b = Quat::euler(-40, 100, 5);
    EXPECT_TRUE(approxEqual(slerp(a, b, 0), a));
    EXPECT_TRUE(approxEqual(slerp(a, b, 1), b));
    EXPECT_TRUE(approxEqual(slerp(a, b, -3), a));
    EXPECT_TRUE(approxEqual(slerp(a, b, 7), b));
}

TEST(MathSlerp, MovesEvenlyAlongTheShortestArc) {
    struct Case {
        Quat a, b;
    };
    const Case cases[] = {
        {Quat::identity(), Quat::angleAxis(90, Vec3::up())},
        {Quat::euler(10, 20, 30), Quat::euler(-40, 100, 5)},
        {Quat::euler(10, 20, 30), -Quat::euler(-40, 100, 5)},
        {Quat::identity(), Quat::angleAxis(0.01f, Vec3::right())},
        {Quat::identity(), Quat::angleAxis(179, Vec3::forward())},
    };
    const float fractions[] = {0.1f, 0.25f, 0.5f, 0.9f};
    for (const Case& c : cases) {
        // The two angle checks together put q on the shortest arc: a quarter of a 90-degree turn
        // is 22.5 from the start and 67.5 from the end, and a detour would raise the sum above 90.
        // The negated target must take that same arc, as it is the same rotation.
        const float total = angle(c.a, c.b);
        for (const float t : fractions) {
            SCOPED_TRACE(show(c.a, c.b, t));
            const Quat q = slerp(c.a, c.b, t);
            EXPECT_NEAR(dot(q, q), 1.0f, 1e-5f);
            EXPECT_NEAR(angle(c.a, q), total * t, 1e-2f);
            EXPECT_NEAR(angle(q, c.b), total * (1 - t), 1e-2f);
        }
    }
    // 270 degrees one way is 90 the other: halfway is 45 the short way.
    EXPECT_TRUE(approxEqual(slerp(Quat::identity(), Quat::angleAxis(270, Vec3::up()), 0.5f),
                            Quat::angleAxis(-45, Vec3::up())));
}

// ---- Stepping towards a target ----

TEST(MathRotateTowards, StepsByAtMostTheLimitAlongTheArc) {
    struct Case {
        Quat from, to;
        float maxDegrees;
    };
    // Each turn is larger than its limit, so the step has to use the limit in full: 30 of 90
    // degrees, leaving 60.
    const Case cases[] = {
        {Quat::identity(), Quat::angleAxis(90, Vec3::up()), 30},
        {Quat::euler(10, 20, 30), Quat::euler(-40, 100, 5), 7.5f},
        {Quat::euler(10, 20, 30), -Quat::euler(-40, 100, 5), 7.5f},
        {Quat::identity(), Quat::angleAxis(179, {1, 1, 0}), 45},
        {Quat::identity(), Quat::angleAxis(1, Vec3::forward()), 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.from, c.to, c.maxDegrees));
        const float total = angle(c.from, c.to);
        const Quat q = rotateTowards(c.from, c.to, c.maxDegrees);
        EXPECT_NEAR(angle(c.from, q), c.maxDegrees, 1e-2f);
        EXPECT_NEAR(angle(q, c.to), total - c.maxDegrees, 1e-2f);
    }
}

TEST(MathRotateTowards, LandsExactlyOnTheTargetWithoutOvershooting) {
    struct Case {
        Quat from, to;
        float maxDegrees;
    };
    const Case cases[] = {
        {Quat::identity(), Quat::angleAxis(90, Vec3::up()), 30},
        {Quat::identity(), Quat::angleAxis(90, Vec3::up()), 7},
        {Quat::euler(10, 20, 30), Quat::euler(-40, 100, 5), 2.5f},
        {Quat::identity(), Quat::angleAxis(180, Vec3::right()), 45},
        {Quat::euler(5, 5, 5), Quat::euler(5, 5, 5.001f), 1},
        {Quat::euler(30, 60, 90), -Quat::euler(30, 60, 90), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.from, c.to, c.maxDegrees));
        // The steps the limit needs, rounded up, plus one for rounding error: 90 at 7 a step gives
        // 13 + 1. The 1e-3 floor avoids dividing by the zero limit of the last case, which gets a
        // single step to land.
        const int maxSteps =
            static_cast<int>(std::ceil(angle(c.from, c.to) / std::max(c.maxDegrees, 1e-3f))) + 1;
        Quat q = c.from;
        float remaining = angle(q, c.to);
        int steps = 0;
        while (!(q == c.to) && steps < maxSteps) {
            q = rotateTowards(q, c.to, c.maxDegrees);
            const float now = angle(q, c.to);
            EXPECT_LE(now, remaining + 1e-3f);
            remaining = now;
            ++steps;
        }
        EXPECT_EQ(q, c.to);
    }
}

TEST(MathRotateTowards, NegativeLimitDoesNotTurn) {
    const Quat from = Quat::euler(10, 20, 30);
    // A negative limit counts as none; it doesn't turn away from the target.
    EXPECT_TRUE(approxEqual(rotateTowards(from, Quat::identity(), -10), from));
}

TEST(MathMoveTowards, StepsByAtMostTheLimitAndLandsExactly) {
    struct Case {
        Vec3 from, to;
        float maxDelta;
    };
    // (0, 0, 0) to (3, 4, 0) is 5 long: one step of 1 leaves 4, and six steps are allowed. Near
    // 1e4 neighbouring floats are about 0.001 apart, so each move there is rounded, and an exact
    // landing depends on the last step taking the target itself.
    const Case cases[] = {
        {Vec3::zero(), {3, 4, 0}, 1},           {{1, 1, 1}, {1, 1, 1.5f}, 0.2f},
        {{-5, 2, 8}, {7, -3, 0.1f}, 2.5f},      {{0.1f, 0.2f, 0.3f}, {0.7f, -0.9f, 1.3f}, 0.1f},
        {{1e4f, 0, 0}, {1e4f + 1, 0, 0}, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.from, c.to, c.maxDelta));
        const Vec3 first = moveTowards(c.from, c.to, c.maxDelta);
        EXPECT_NEAR(distance(c.from, first), c.maxDelta, 1e-3f);
        EXPECT_NEAR(distance(first, c.to), distance(c.from, c.to) - c.maxDelta, 1e-3f);

        Vec3 v = c.from;
        float remaining = distance(v, c.to);
        const int maxSteps = static_cast<int>(std::ceil(remaining / c.maxDelta)) + 1;
        for (int step = 0; step < maxSteps && !(v == c.to); ++step) {
            v = moveTowards(v, c.to, c.maxDelta);
            EXPECT_LE(distance(v, c.to), remaining);
            remaining = distance(v, c.to);
        }
        EXPECT_EQ(v, c.to);
    }
    EXPECT_EQ(moveTowards(Vec3{1, 2, 3}, Vec3{4, 5, 6}, -1), (Vec3{1, 2, 3}));
}

TEST(MathMoveTowards, NumbersLandExactlyFromEitherSide) {
    struct Case {
        float from, to, maxDelta, afterOneStep;
    };
    const Case cases[] = {{0, 1, 0.3f, 0.3f}, {1, 0, 0.3f, 0.7f}, {0, 0.2f, 0.3f, 0.2f},
                          {5, 5, 1, 5},       {-2, -3, 4, -3},    {2, 8, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.from, c.to, c.maxDelta));
        EXPECT_FLOAT_EQ(moveTowards(c.from, c.to, c.maxDelta), c.afterOneStep);
        float v = c.from;
        // The walk uses 0.3 for every row, not the row's own limit, since a limit of -1 would
        // never arrive; 0 to 1 takes ceil(3.33) = 4 steps, and 5 to 5 takes none.
        const int steps = static_cast<int>(std::ceil(std::abs(c.to - c.from) / 0.3f));
        for (int step = 0; step < steps; ++step) {
            const float next = moveTowards(v, c.to, 0.3f);
            EXPECT_LE(std::abs(c.to - next), std::abs(c.to - v));
            v = next;
        }
        EXPECT_EQ(v, c.to);
    }
}

// ---- Scalars and vectors ----

TEST(MathScalars, RepeatWrapsIntoTheCycle) {
    struct Case {
        float t, length, expected;
    };
    // Negative input counts back from the end of the cycle, -10 giving 350, and a length of zero
    // or less gives 0.
    const Case cases[] = {{370, 360, 10},     {-10, 360, 350}, {720, 360, 0}, {2.5f, 1, 0.5f},
                          {-0.25f, 1, 0.75f}, {5, 0, 0},       {5, -3, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(repeat(c.t, c.length), c.expected) << c.t << " in " << c.length;
    // A hair below zero rounds to the full length, which must read as the start of the cycle.
    EXPECT_LT(repeat(-1e-8f, 360), 360.0f);
}

TEST(MathScalars, DeltaAngleTakesTheShortWay) {
    struct Case {
        float a, b, expected;
    };
    // Results lie above -180 and up to 180, so an exact half turn comes out as +180, also for 540.
    const Case cases[] = {{0, 90, 90},     {350, 10, 20},    {10, 350, -20}, {0, 180, 180},
                          {720, -30, -30}, {-170, 170, -20}, {45, 45, 0},    {0, 540, 180}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.expected) << c.a << " to " << c.b;
}

TEST(MathVec3, NormalizedHasUnitLengthOrStaysZero) {
    const Vec3 vectors[] = {{3, 4, 0}, {-1e-3f, 0, 0}, {1e6f, -1e6f, 2e6f}, {0.5f, 0.5f, 0.5f}};
    for (const Vec3& v : vectors) {
        SCOPED_TRACE(show(v));
        EXPECT_NEAR(v.normalized().length(), 1.0f, 1e-6f);
        EXPECT_NEAR(angleBetween(v, v.normalized()), 0.0f, 1e-2f);
    }
    EXPECT_EQ(Vec3::zero().normalized(), Vec3::zero());
    // The 1e-3 vector above is still scaled to unit length, but 1e-7 counts as zero, so tiny
    // vectors give no direction.
    EXPECT_EQ((Vec3{1e-7f, 0, 0}).normalized(), Vec3::zero());
}

TEST(MathVec3, LerpClampsT) {
    const Vec3 a{1, 2, 3}, b{5, -2, 3};
    EXPECT_EQ(lerp(a, b, 0), a);
    EXPECT_EQ(lerp(a, b, 1), b);
    EXPECT_EQ(lerp(a, b, -1), a);
    EXPECT_EQ(lerp(a, b, 2), b);
    EXPECT_EQ(lerp(a, b, 0.5f), (Vec3{3, 0, 3}));
}

TEST(MathVec3, IndexingReachesEachComponentAndRejectsOthers) {
    Vec3 v{1, 2, 3};
    v[1] = 7;
    EXPECT_EQ(v, (Vec3{1, 7, 3}));
    // 1 + 3 shows that writing v[1] left its neighbours alone.
    EXPECT_EQ(v[0] + v[2], 4.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

} // namespace
} // namespace sw
