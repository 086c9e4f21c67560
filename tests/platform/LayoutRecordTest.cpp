/*
 * Checks that hand edits to files a layout script has written are reported as problems naming that
 * script. The three constant documents agree with one another; a parameter case copies the scene
 * and the mission, applies one edit, writes them with the record and a build list into its own
 * temporary folder, and runs checkSceneFiles on the build list. The list names the record and the
 * record names the two data files, so the four have to be on disk before the check starts.
 * Problems are compared in order and by their beginnings. A plain test at the end gives
 * checkLayoutRecord a record that is absent and one of the wrong shape.
 */
#include "platform/LayoutRecord.h"

#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace sw::test {
namespace {

using nlohmann::json;

// A scene and a mission file as a layout script left them, and its record of what it wrote there.
const json scene = json::parse(R"({"objects": [
    {"name": "Canvas", "children": [
        {"name": "Time", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 54]}},
                                        {"type": "Text", "fields": {"fontSize": 34, "text": "00:00"}}]},
        {"name": "Bar", "active": false},
        {"name": "Lock", "components": [{"type": "Image"}]},
        {"name": "Dialog"},
        {"name": "Loading"}]},
    {"name": "Camera"}]})");
// The file's root is itself an object here, which the record addresses with the path ".".
const json mission = json::parse(
    R"({"name": "L21", "components": [{"type": "ShowWhileActive", "fields": {"objects": ["Canvas/Bar"]}}]})");
// Only what stands here is compared. Time's "text" is in the scene but not in the record, so an
// edit to it goes unreported, while its "fontSize" is watched. Loading carries both "after" and
// "last", so one swap can break two rules at once.
const json record = json::parse(R"({"generator": "layout.py", "files": {
    "scene.json": {
        "Canvas": {"first": true},
        "Canvas/Time": {"components": {"RectTransform": {"sizeDelta": [200, 54]}, "Text": {"fontSize": 34}}},
        "Canvas/Bar": {"active": false},
        "Canvas/Lock": {"without": ["Text"]},
        "Canvas/Loading": {"after": "Dialog", "last": true}},
    "missions/L21.json": {".": {"components": {"ShowWhileActive": {"objects": ["Canvas/Bar"]}}}}}})");

// One case: an edit to fresh copies of the two documents and the problems it must lead to, in the
// order the check reports them. An empty list means that the edit is allowed.
struct HandEdit {
    const char* name;
    std::function<void(json& scene, json& mission)> edit;
    std::vector<std::string> problems; // the start of each line after the file's name
};

class LayoutRecordTest : public testing::TestWithParam<HandEdit> {
protected:
    // Process id and case name together keep the folders of cases apart, also when several test
    // processes run at the same time.
    LayoutRecordTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("sitework-layout-" + std::to_string(::getpid()) + "-" + GetParam().name)) {
        std::filesystem::create_directories(folder_ / "missions");
    }
    ~LayoutRecordTest() override { std::filesystem::remove_all(folder_); }

    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the check opens it. It makes no folders: a name such as "missions/L21.json" relies on
    // the one the constructor made.
    void write(const char* name, const json& data) const { std::ofstream(folder_ / name) << data.dump(1); }

    std::filesystem::path folder_;
};

TEST_P(LayoutRecordTest, ReportsEachValueChangedSinceTheScriptWroteIt) {
    // Copies, because the constants serve all the cases.
    json editedScene = scene;
    json editedMission = mission;
    GetParam().edit(editedScene, editedMission);
    write("scene.json", editedScene);
    write("missions/L21.json", editedMission);
    write("layout.json", record);
    write("scenes.json", json::parse(R"({"scenes": [], "layout": "layout.json"})"));

    // `sitework check` reads the record a build list names.
    const std::vector<std::string> problems = checkSceneFiles({folder_ / "scenes.json"}, TypeRegistry());
    // The loop below indexes the expected list with i, so a different count has to stop the test
    // here; the first problem is printed to show what was found.
    ASSERT_EQ(problems.size(), GetParam().problems.size()) << (problems.empty() ? "" : problems.front());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        // rfind from position 0 matches at the start alone, which makes this a "begins with" test.
        // Joining the folder and the expected text gives the full path followed by the message.
        EXPECT_EQ(problems[i].rfind((folder_ / GetParam().problems[i]).string(), 0), 0u) << problems[i];
        EXPECT_NE(problems[i].find("layout.py"), std::string::npos) << "names the script: " << problems[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, LayoutRecordTest,
    testing::Values(
        HandEdit{"none", [](json&, json&) {}, {}},
        HandEdit{"textTheScriptLeaves",
                 [](json& s, json&) {
                     s["/objects/0/children/0/components/1/fields/text"_json_pointer] = "09:00";
                 },
                 {}},
        HandEdit{
            "field",
            [](json& s, json&) {
                s["/objects/0/children/0/components/0/fields/sizeDelta"_json_pointer] = {220, 54};
            },
            {"scene.json: object \"Canvas/Time\": component RectTransform: field \"sizeDelta\": is [220,54], "
             "where layout.py writes [200,54]; change the layout there, then run it"}},
        HandEdit{"fieldGone",
                 [](json& s, json&) {
                     // Removing the key is a case of its own: the report says "not set" rather
                     // than naming a present value.
                     s["/objects/0/children/0/components/1/fields"_json_pointer].erase("fontSize");
                 },
                 {"scene.json: object \"Canvas/Time\": component Text: field \"fontSize\": not set, where "
                  "layout.py "
                  "writes 34"}},
        HandEdit{"active",
                 [](json& s, json&) { s["/objects/0/children/1/active"_json_pointer] = true; },
                 {"scene.json: object \"Canvas/Bar\": \"active\": is true, where layout.py writes false"}},
        HandEdit{"componentTakenOff",
                 [](json& s, json&) {
                     s["/objects/0/children/2/components"_json_pointer].push_back({{"type", "Text"}});
                 },
                 {"scene.json: object \"Canvas/Lock\": has a Text, which layout.py takes off"}},
        HandEdit{"moved",
                 [](json& s, json&) {
                     // After the swap the order is Time, Bar, Lock, Loading, Dialog. Loading
                     // follows Lock and has Dialog behind it, hence two problems from one edit.
                     json& children = s["/objects/0/children"_json_pointer];
                     std::swap(children[3], children[4]);
                 },
                 {"scene.json: object \"Canvas/Loading\": no longer just after \"Dialog\"",
                  "scene.json: object \"Canvas/Loading\": stands before \"Dialog\", not last"}},
        HandEdit{"notFirst",
                 [](json& s, json&) { std::swap(s["objects"][0], s["objects"][1]); },
                 {"scene.json: object \"Canvas\": stands after \"Camera\", not first"}},
        HandEdit{"gone",
                 [](json& s, json&) { s["/objects/0/children"_json_pointer].erase(0); },
                 {"scene.json: object \"Canvas/Time\": missing, where layout.py lays it out"}},
        HandEdit{"missionFile",
                 [](json&, json& m) { m["/components/0/fields/objects"_json_pointer] = json::array(); },
                 {"missions/L21.json: object \".\": component ShowWhileActive: field \"objects\": is []"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutRecordFileTest, UnreadableOrMalformedRecordIsAProblemNamingIt) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("sitework-layout-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_EQ(checkLayoutRecord(folder / "none.json"),
              std::vector<std::string>{(folder / "none.json").string() + ": cannot open the file"});
    // Valid JSON of the wrong shape: "files" is an array and there is no "generator", so it is the
    // check of the structure that fails and not the parser.
    std::ofstream(folder / "odd.json") << R"({"files": []})";
    const std::vector<std::string> problems = checkLayoutRecord(folder / "odd.json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().rfind((folder / "odd.json").string() + ": expected {\"generator\"", 0), 0u);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sw::test
