/*
 * Pins the clock text to whole minutes and two-digit seconds with the fraction dropped, so 65.7
 * reads "1 : 05".
 */
#include "career/GamePlayScript.h"

#include <gtest/gtest.h>
#include <string>

namespace sitework {

// The clock text is private to the controller; the test reaches it as a friend.
struct GamePlayScriptTestAccess {
    static std::string ToMinuteSeconds(float time) { return GamePlayScript::ToMinuteSeconds(time); }
};

namespace {

struct ClockCase {
    float seconds;
    const char* text;
};

class ClockText : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, ShowsWholeMinutesAndSeconds) {
    EXPECT_EQ(GamePlayScriptTestAccess::ToMinuteSeconds(GetParam().seconds), GetParam().text)
        << GetParam().seconds;
}

// The rows sit where rounding or flooring would show: 69.5 stays at "1 : 09", -0.99 becomes zero
// instead of a negative second, and 3600 reads "60 : 00" because there is no hours part.
INSTANTIATE_TEST_SUITE_P(Table, ClockText,
                         testing::Values(ClockCase{65.7f, "1 : 05"}, ClockCase{600.0f, "10 : 00"},
                                         ClockCase{59.2f, "0 : 59"}, ClockCase{-0.4f, "0 : 00"},
                                         ClockCase{-0.99f, "0 : 00"}, ClockCase{0.0f, "0 : 00"},
                                         ClockCase{9.99f, "0 : 09"}, ClockCase{10.0f, "0 : 10"},
                                         ClockCase{69.5f, "1 : 09"}, ClockCase{70.0f, "1 : 10"},
                                         ClockCase{3599.9f, "59 : 59"}, ClockCase{3600.0f, "60 : 00"}));

} // namespace
} // namespace sitework
