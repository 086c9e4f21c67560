/*
 * Round-trips a three-member enum through a codec built from the enum and its array of names, and
 * shows that a value which is not a member name throws and leaves the target as it was.
 */
#include "platform/EnumCodec.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

enum class Side { Left, Right, Back };
// Only position ties a name to its member, so the array must keep the enum's order.
inline constexpr std::array<const char*, 3> sideNames{"Left", "Right", "Back"};

struct NoRefs : RefResolver {
    GameObject* object(const std::string&) const override { return nullptr; }
};

using SideCodec = EnumCodec<Side, sideNames>;

TEST(EnumCodecTest, ReadsAndWritesMembersByName) {
    Side side = Side::Left;
    SideCodec::read("Back", side, NoRefs{});
    EXPECT_EQ(side, Side::Back);
    EXPECT_EQ(SideCodec::write(Side::Right), "Right");
    EXPECT_EQ(SideCodec::kind(), "one of Left, Right, Back");
}

TEST(EnumCodecTest, AnythingButAMemberNameIsRejectedAndChangesNothing) {
    // The lowercase "back" is refused because names match case-sensitively.
    for (const nlohmann::json& bad : {nlohmann::json("back"), nlohmann::json(1), nlohmann::json(nullptr)}) {
        Side side = Side::Right;
        try {
            SideCodec::read(bad, side, NoRefs{});
            ADD_FAILURE() << bad.dump() << " was taken";
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), "expected one of Left, Right, Back, found " + bad.dump());
        }
        EXPECT_EQ(side, Side::Right);
    }
}

} // namespace
} // namespace sw::test
