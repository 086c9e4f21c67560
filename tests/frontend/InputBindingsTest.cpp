/*
 * Checks how the table of input bindings is read from JSON and how a player's file is laid over
 * the defaults. Each test writes small files to its own temporary folder, loads them and looks at
 * the resulting rows and at the text in the error stream. The last test reads the table from the
 * source tree instead.
 */
#include "frontend/InputBindings.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace sw::test {
namespace {

using ::testing::HasSubstr;

// A folder of table files for one test.
struct InputBindingsTest : ::testing::Test {
    // The test's name is part of the path, so tests running at the same time do not share a
    // folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("bindings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream errors;

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // The second row has no pad entry, which also shows that a row may leave it out.
    std::filesystem::path defaults() {
        return write("defaults.json", R"({"bindings": [
            {"action": "Gas", "does": "key UpArrow", "keys": ["W", "UpArrow"], "pad": ["RightTrigger"]},
            {"action": "Nitro", "does": "key F", "keys": ["F"]}]})");
    }
};

TEST_F(InputBindingsTest, APlayersRowReplacesTheDefaultOfItsActionAndNewRowsAreAdded) {
    const auto player = write("input.json", R"({"bindings": [
        {"action": "Gas", "does": "key UpArrow", "keys": ["I"]},
        {"action": "Camera: orbit left", "does": "camera left", "keys": ["N"]}]})");
    const InputBindings table = InputBindings::load(defaults(), player, errors);
    ASSERT_EQ(table.rows().size(), 3u);
    // The replaced row keeps its place at index 0, Nitro stays at 1 and the new action follows at
    // 2.
    EXPECT_EQ(table.rows()[0].keys, std::vector<std::string>{"I"});
    // The player's row replaces the default whole. A merge would have kept RightTrigger here.
    EXPECT_TRUE(table.rows()[0].pad.empty());
    EXPECT_EQ(table.rows()[2].does, "camera left");
    EXPECT_TRUE(table.bindsKey("I"));
    EXPECT_FALSE(table.bindsKey("W")); // given back to the game by its own name
    EXPECT_TRUE(table.bindsKey("F"));
    EXPECT_EQ(errors.str(), "");
}

TEST_F(InputBindingsTest, WithoutAPlayersFileTheDefaultsStand) {
    // The path names a file that was never written: having no player's file is normal and reports
    // nothing.
    const InputBindings table = InputBindings::load(defaults(), dir / "input.json", errors);
    EXPECT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(errors.str(), "");
}

// A player's file that does not read is named, and the game plays on the defaults: nothing half-read.
TEST_F(InputBindingsTest, APlayersBrokenFileIsNamedAndLeftOut) {
    // In turn: JSON cut short, a row without "does", a top level that is not an object, and a key
    // that is a number.
    for (const char* text : {"{\"bindings\": [", "{\"bindings\": [{\"action\": \"Gas\"}]}", "[1, 2]",
                             "{\"bindings\": [{\"action\": \"Gas\", \"does\": \"key W\", \"keys\": [3]}]}"}) {
        // Clears the previous round's message, which would otherwise satisfy the checks on this
        // one.
        errors.str("");
        const auto player = write("input.json", text);
        const InputBindings table = InputBindings::load(defaults(), player, errors);
        EXPECT_EQ(table.rows().size(), 2u) << text;
        EXPECT_EQ(table.rows()[0].keys, (std::vector<std::string>{"W", "UpArrow"})) << text;
        EXPECT_THAT(errors.str(), HasSubstr("input.json")) << text;
        EXPECT_THAT(errors.str(), HasSubstr("default keys")) << text;
    }
}

// The table the game ships reads, and every row does something the window knows.
TEST_F(InputBindingsTest, TheGamesOwnTableReads) {
    const std::vector<InputBindings::Row> rows =
        InputBindings::read(std::filesystem::path(SITEWORK_SOURCE_DIR) / "content/input/bindings.json");
    // An empty table would let the loop below pass without checking a row.
    ASSERT_FALSE(rows.empty());
    for (const InputBindings::Row& row : rows) {
        // The kind is the first word, so "key UpArrow" gives "key". With no space, find returns
        // npos and the whole text is taken.
        const std::string kind = row.does.substr(0, row.does.find(' '));
        EXPECT_THAT((std::vector<std::string>{"key", "click", "slider", "control", "camera", "window"}),
                    ::testing::Contains(kind))
            << row.action;
        // A row with neither a key nor a pad input could never be triggered.
        EXPECT_FALSE(row.keys.empty() && row.pad.empty()) << row.action;
    }
}

} // namespace
} // namespace sw::test
