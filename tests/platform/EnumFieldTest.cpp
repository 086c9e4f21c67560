/*
 * Exercises the codec that an enum gets once EnumNames is specialized for it: members go in and
 * out as name strings, and a bad value throws and leaves the target alone.
 */
#include "platform/EnumField.h"

#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

namespace sw::test {
enum class Side { Left, Right, Back };
} // namespace sw::test

// Sits at global scope because a specialization of sw::EnumNames can't be declared inside
// sw::test, and comes before the first use of FieldCodec<Side>.
template <>
struct sw::EnumNames<sw::test::Side> {
    static constexpr const char* kind = "Side";
    static constexpr const char* names[] = {"Left", "Right", "Back"};
};

namespace sw::test {
namespace {

struct NoRefs : RefResolver {
    GameObject* object(const std::string&) const override { return nullptr; }
};

using SideCodec = FieldCodec<Side>;

TEST(EnumFieldTest, ReadsAndWritesMembersByName) {
    Side side = Side::Left;
    SideCodec::read("Back", side, NoRefs{});
    EXPECT_EQ(side, Side::Back);
    EXPECT_EQ(SideCodec::write(Side::Right), "Right");
    // kind() gives the declared "Side", while the error message in the next test still spells out
    // the three names.
    EXPECT_EQ(SideCodec::kind(), "Side");
}

TEST(EnumFieldTest, AnythingButAMemberNameIsRejectedAndChangesNothing) {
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
