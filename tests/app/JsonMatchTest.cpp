/*
 * Pins down how expected and actual numbers are compared, alone and inside JSON values, with most
 * care for infinity and NaN, where plain arithmetic on differences misleads.
 */
#include "app/JsonMatch.h"

#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>
#include <limits>

namespace sitework {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(JsonMatchTest, NumbersMatchWithinTheirTolerance) {
    struct Case {
        double expected;
        double actual;
        double tolerance;
        ToleranceKind kind;
        bool match;
    };
    // A relative tolerance scales with the value: 1e-4 of 1e6 is 100, so a difference of 50
    // matches. An absolute one does not: 1007 and 1000 differ by 7, more than 1.2. Infinity
    // matches only infinity of the same sign, however wide the tolerance, and NaN matches NaN
    // although the two never compare equal.
    const Case cases[] = {
        {0.5, 0.50001, 1e-4, ToleranceKind::Relative, true},
        {1e6, 1e6 + 50, 1e-4, ToleranceKind::Relative, true},
        {1007, 1000, 1.2, ToleranceKind::Absolute, false},
        {1000.5, 1000, 0.6, ToleranceKind::Absolute, true},
        {12345, inf, 1e-4, ToleranceKind::Relative, false},
        {1e38, inf, 1e38, ToleranceKind::Absolute, false},
        {0, nan, 1e-4, ToleranceKind::Relative, false},
        {inf, inf, 1e-4, ToleranceKind::Relative, true},
        {-inf, inf, 1e-4, ToleranceKind::Relative, false},
        {nan, nan, 1e-4, ToleranceKind::Relative, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbersMatch(c.expected, c.actual, c.tolerance, c.kind), c.match)
            << c.expected << " vs " << c.actual << " within " << c.tolerance;
    }
}

TEST(JsonMatchTest, InfiniteFieldInsideAValueFailsAndShowsAsInf) {
    const nlohmann::json actual = {1.0, inf};
    EXPECT_FALSE(jsonMatches(nlohmann::json::parse("[1, 12345]"), actual));
    // JSON has no infinity and the library's own output would write null, so the text must name
    // the value for a failure to be readable.
    EXPECT_EQ(showJson(actual), "[1, inf]");
}

} // namespace
} // namespace sitework
