/*
 * Checks how a scene document's "include" list and "from" keys are expanded into a document that
 * no longer needs them. The tests parse a small document, run it through SceneIncludes against the
 * JSON fixtures on disk and inspect the JSON that comes back; no world or component is created.
 * The faults tried here are not thrown but appended to a list the caller passes in, so the success
 * tests check that list before they look into the result. Templates copied by name come first,
 * then objects built from a file of their own, whose origins the SceneIncludes object remembers
 * after expand().
 */
#include "platform/SceneIncludes.h"

#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

using nlohmann::json;

// Expected file labels are built from this same path, so the fixtures and the text compared with
// messages and origins cannot drift apart.
const std::filesystem::path folder =
    std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/platform/fixtures/includes";

// "Yard.json" need not exist: the document is already parsed, and the name only labels the
// problems found in it. The SceneIncludes is a temporary and its origins go with it, so a test
// that reads origins() makes its own object instead of calling this.
json expand(const json& document, std::vector<std::string>& problems) {
    return SceneIncludes(folder, "Yard.json").expand(document, problems);
}

TEST(SceneIncludesTest, ObjectFromATemplateIsACopyWithItsOwnKeysOnTop) {
    // "Mine" is placed under "Yard" so that rewritten references must carry the whole path from
    // the root. As a root object, a rewrite to the bare name "Mine" would pass unnoticed.
    const json document = json::parse(R"({
        "include": ["Parts.json"],
        "objects": [{"name": "Yard", "children": [{
            "name": "Mine", "from": "Cart", "active": false, "transform": {"position": [1, 0, 0]},
            "components": [{"type": "Gauge", "fields": {"label": "own", "beacon": "$Cart/Flag"}}, {"type": "Beacon"}],
            "children": [{"name": "Flag"}]}]}]})");
    std::vector<std::string> problems;
    const json result = expand(document, problems);
    // Must be an ASSERT: the lookups below use operator[] on const JSON, which has no defined
    // result for a missing key. The streamed problems.front() is evaluated only when the assertion
    // fails, that is, when the list has an element.
    ASSERT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(result.contains("include"));

    const json& mine = result["objects"][0]["children"][0];
    EXPECT_FALSE(mine.contains("from"));
    EXPECT_EQ(mine["name"], "Mine");
    // The document gives "Mine" no tag, so this value can only have come from the template.
    EXPECT_EQ(mine["tag"], "Player");
    EXPECT_EQ(mine["active"], false);
    EXPECT_EQ(mine["transform"]["position"], json::parse("[1, 0, 0]"));
    // The template's Gauge keeps its fields and takes the object's; references to the template name the copy.
    ASSERT_EQ(mine["components"].size(), 2u);
    const json& gauge = mine["components"][0]["fields"];
    EXPECT_EQ(gauge["count"], 2);
    EXPECT_EQ(gauge["label"], "own");
    EXPECT_EQ(gauge["target"], "Yard/Mine/Axle");
    // The object wrote "$Cart/Flag" itself, and Flag is a child that the object adds, not one of
    // the template's. References in the object's own keys are therefore rewritten by the same rule
    // as the template's.
    EXPECT_EQ(gauge["beacon"], "Yard/Mine/Flag");
    // Components are matched by type: Gauge was merged into the template's Gauge at index 0, while
    // Beacon has no counterpart there and is appended after it.
    EXPECT_EQ(mine["components"][1]["type"], "Beacon");
    ASSERT_EQ(mine["children"].size(), 2u);
    EXPECT_EQ(mine["children"][0]["name"], "Axle");
    EXPECT_EQ(mine["children"][1]["name"], "Flag");

    // The included templates can still be copied at run time, and keep their own references.
    ASSERT_EQ(result["templates"].size(), 2u);
    // The rewrite to "Yard/Mine/Axle" was made in the copy. Were it made in the template, later
    // run-time copies would point into Mine instead of into themselves.
    EXPECT_EQ(result["templates"][0]["components"][0]["fields"]["target"], "$Cart/Axle");
}

// A variant in a template file (a premium machine) is built from a template included before it, and is
// itself copied like any other template.
TEST(SceneIncludesTest, TemplateBuiltFromAnEarlierTemplateIsAVariantOfIt) {
    // The order of the list matters: Variants.json builds on a template from Parts.json, which has
    // to be known by then. The reverse order is one of the failing cases of BadIncludeTest.
    const json document = json::parse(R"({
        "include": ["Parts.json", "Variants.json"], "objects": [{"name": "Mine", "from": "FastCart"}]})");
    std::vector<std::string> problems;
    const json result = expand(document, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();

    const json& mine = result["objects"][0];
    EXPECT_EQ(mine["tag"], "Player");
    // Cart has 2 here, as the last line of this test shows; 5 is the variant's value, carried on
    // into the copy of the variant.
    EXPECT_EQ(mine["components"][0]["fields"]["count"], 5);
    // The reference has been renamed twice: "$Cart/Axle" in the base, "$FastCart/Axle" in the
    // variant, "Mine/Axle" in the copy. Leaving out the middle step would leave a "$Cart" that the
    // last step does not look for.
    EXPECT_EQ(mine["components"][0]["fields"]["target"], "Mine/Axle");
    ASSERT_EQ(mine["children"].size(), 2u);
    EXPECT_EQ(mine["children"][1]["name"], "Stripe");

    // Parts.json brings two templates at indexes 0 and 1, so the one from the second include
    // stands at 2.
    const json& variant = result["templates"][2];
    EXPECT_EQ(variant["name"], "FastCart");
    EXPECT_FALSE(variant.contains("from"));
    EXPECT_EQ(variant["components"][0]["fields"]["target"], "$FastCart/Axle");
    EXPECT_EQ(result["templates"][0]["components"][0]["fields"]["count"], 2); // the base is untouched
}

// A copy reaches into the template's parts by their names instead of adding a second part of the same name.
TEST(SceneIncludesTest, ChildNamedLikeATemplatePartChangesThatPart) {
    // The "$Cart/Axle" below is written two levels under the object that has the "from", and still
    // has to name that object's copy.
    const json document = json::parse(R"({
        "include": ["Parts.json"],
        "objects": [{"name": "Mine", "from": "Cart", "children": [{"name": "Axle", "tag": "bucket", "children": [
            {"name": "Wheel", "transform": {"position": [0, 1, 0]},
             "components": [{"type": "Gauge", "fields": {"label": "$Cart/Axle"}}]},
            {"name": "Hub"}]}]}]})");
    std::vector<std::string> problems;
    const json result = expand(document, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();

    const json& mine = result["objects"][0];
    // One child, not two: the object's Axle was merged into the template's Axle.
    ASSERT_EQ(mine["children"].size(), 1u);
    const json& axle = mine["children"][0];
    EXPECT_EQ(axle["tag"], "bucket");
    ASSERT_EQ(axle["children"].size(), 2u);
    const json& wheel = axle["children"][0];
    EXPECT_EQ(wheel["name"], "Wheel");
    EXPECT_EQ(wheel["transform"]["position"], json::parse("[0, 1, 0]"));
    ASSERT_EQ(wheel["components"].size(), 1u);
    // The document gives no count, so 1 comes from the template's Wheel. Merging by name therefore
    // continues below the first level of children.
    EXPECT_EQ(wheel["components"][0]["fields"]["count"], 1);
    EXPECT_EQ(wheel["components"][0]["fields"]["label"], "Mine/Axle");
    EXPECT_EQ(axle["children"][1]["name"], "Hub");
}

// Every copy starts from the template as included, and only "$Cart" and "$Cart/..." name the copy: a name
// that merely begins the same way is left as written.
TEST(SceneIncludesTest, CopiesOfOneTemplateAreEachTheirOwn) {
    // Replacing the bare prefix "$Cart" would turn "$Cartwheel" into "Firstwheel" and
    // "$Carts/Axle" into "Firsts/Axle". The name has to end at a "/" or at the end of the string.
    const json document = json::parse(R"({
        "include": ["Parts.json"],
        "objects": [
            {"name": "First", "from": "Cart",
             "components": [{"type": "Beacon", "fields": {"a": "$Cartwheel", "b": "$Carts/Axle", "c": "$Cart"}}]},
            {"name": "Second", "from": "Cart"}]})");
    std::vector<std::string> problems;
    const json result = expand(document, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const json& first = result["objects"][0];
    const json& second = result["objects"][1];
    EXPECT_EQ(first["components"][0]["fields"]["target"], "First/Axle");
    EXPECT_EQ(second["components"][0]["fields"]["target"], "Second/Axle");
    // First was built earlier from the same template and added a component. Second shows neither
    // First's path nor anything else of it.
    ASSERT_EQ(second["children"].size(), 1u);
    EXPECT_EQ(second["children"][0]["name"], "Axle");
    const json& own = first["components"][1]["fields"];
    EXPECT_EQ(own["a"], "$Cartwheel");
    EXPECT_EQ(own["b"], "$Carts/Axle");
    EXPECT_EQ(own["c"], "First");
}

TEST(SceneIncludesTest, TemplateRootFromATemplateIsRenamedInsideItsCopy) {
    const json document =
        json::parse(R"({"include": ["Parts.json"], "templates": [{"name": "Spare", "from": "Cart"}]})");
    std::vector<std::string> problems;
    const json result = expand(document, problems);
    ASSERT_TRUE(problems.empty());
    // A template's path starts with "$", so the copy's references become "$Spare/Axle" and not
    // "Spare/Axle". The document's own template is at index 0, ahead of those from Parts.json.
    EXPECT_EQ(result["templates"][0]["components"][0]["fields"]["target"], "$Spare/Axle");
}

TEST(SceneIncludesTest, DocumentWithoutIncludesIsLeftAsItIs) {
    // "Cart" names nothing here, yet no problem is reported and the key stays. A "from" that names
    // a JSON file is still followed without an "include", as BadObjectFileTest relies on.
    const json document = json::parse(R"({"objects": [{"name": "A", "from": "Cart"}]})");
    std::vector<std::string> problems;
    EXPECT_EQ(expand(document, problems), document);
    EXPECT_TRUE(problems.empty());
}

// --- object files
// --------------------------------------------------------------------------------------------

std::string fileLabel(const char* name) {
    // lexically_normal() folds "." and ".." without touching the disk, so a label can be made from
    // the path alone.
    return (folder / name).lexically_normal().string();
}

TEST(SceneIncludesTest, ObjectFromAnObjectFileStandsWhereItIsNamedAndNamesItsOwnPartsRelatively) {
    const json document = json::parse(R"({
        "include": ["Parts.json"],
        "objects": [{"name": "Yard", "children": [{"name": "Mine", "active": false, "from": "parts/Mine.json"}]}]})");
    // Kept in a variable because origins() is read after expand() has filled it.
    SceneIncludes includes(folder, "Yard.json");
    std::vector<std::string> problems;
    const json result = includes.expand(document, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();

    const json& mine = result["objects"][0]["children"][0];
    EXPECT_FALSE(mine.contains("from"));
    EXPECT_EQ(mine["name"], "Mine");
    EXPECT_EQ(mine["active"], false);
    EXPECT_EQ(mine["tag"], "Player");
    const json& fields = mine["components"][0]["fields"];
    EXPECT_EQ(fields["target"], "Yard/Mine/Axle");
    // Three kinds of target: the object itself, a part two levels below it, and its parent, which
    // lies outside the file. All of them end up as paths from the scene's root.
    EXPECT_EQ(fields["links"], json::parse(R"(["Yard/Mine", "Yard/Mine/Axle/Wheel", "Yard"])"));

    ASSERT_EQ(mine["children"].size(), 3u);
    // A part built from an included template: "$Cart" names the part, "./" the file's object.
    const json& cart = mine["children"][1];
    EXPECT_EQ(cart["components"][0]["fields"]["target"], "Yard/Mine/Cart/Axle");
    EXPECT_EQ(cart["components"][1]["fields"]["a"], "Yard/Mine/Cart/Axle");
    EXPECT_EQ(cart["components"][1]["fields"]["b"], "Yard/Mine/Axle");
    // A part built from an object file of its own, named relative to the folder of the file that names it.
    const json& lamp = mine["children"][2];
    EXPECT_EQ(lamp["components"][0]["fields"]["target"], "Yard/Mine/Lamp/Bulb");
    // Inside Lamp.json the relative base is the lamp, not the Mine object that contains it;
    // otherwise this would read "Yard/Mine".
    EXPECT_EQ(lamp["components"][0]["fields"]["up"], "Yard/Mine/Lamp");

    // Cart was built from a template and has no entry: origins are kept for objects that came from
    // object files. The outer object is listed before the one nested in it.
    ASSERT_EQ(includes.origins().size(), 2u);
    EXPECT_EQ(includes.origins()[0].path, "Yard/Mine");
    EXPECT_EQ(includes.origins()[0].file, fileLabel("parts/Mine.json"));
    EXPECT_EQ(includes.origins()[1].path, "Yard/Mine/Lamp");
    EXPECT_EQ(includes.origins()[1].file, fileLabel("parts/lamps/Lamp.json"));
}

// One mission built from another: the base file's parts and references follow the object that is built,
// and the file's own keys go on top by the rules of a template copy.
TEST(SceneIncludesTest, ObjectFileBuiltFromAnotherPutsItsOwnKeysOnTop) {
    const json document = json::parse(
        R"({"include": ["Parts.json"], "objects": [{"name": "Two", "from": "more/Second.json"}]})");
    SceneIncludes includes(folder, "Yard.json");
    std::vector<std::string> problems;
    const json result = includes.expand(document, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();

    const json& two = result["objects"][0];
    EXPECT_EQ(two["name"], "Two");
    const json& fields = two["components"][0]["fields"];
    EXPECT_EQ(fields["label"], "second");
    // Whichever of the two files wrote a reference, it has to end up below "Two", the one object
    // that is built.
    EXPECT_EQ(fields["target"], "Two/Axle");
    EXPECT_EQ(fields["extra"], "Two/Axle/Wheel");
    ASSERT_EQ(two["children"].size(), 4u);
    EXPECT_EQ(two["children"][0]["tag"], "bucket");
    EXPECT_EQ(two["children"][0]["children"][0]["name"], "Wheel");
    EXPECT_EQ(two["children"][2]["components"][0]["fields"]["target"], "Two/Lamp/Bulb");
    EXPECT_EQ(two["children"][3]["name"], "Spare");
    // Lamp and Spare both have a Bulb, and each target names the Bulb of its own part.
    EXPECT_EQ(two["children"][3]["components"][0]["fields"]["target"], "Two/Spare/Bulb");
    // The entry for the built object names the file the scene asked for, not the file that one is
    // built on.
    EXPECT_EQ(includes.origins().front().file, fileLabel("more/Second.json"));
}

// One bad "from" value and what is expected of its message. A file that cannot be used as an
// object at all is charged to the document that names it, and "file" is then empty; a fault found
// inside a usable file is charged to that file.
struct BadObjectFile {
    const char* from;
    const char* file; // the file the problem names
    const char* problem;
};

class BadObjectFileTest : public testing::TestWithParam<BadObjectFile> {};

TEST_P(BadObjectFileTest, IsReportedNamingTheFileTheObjectAndTheField) {
    // In a JSON initialiser a list of string-and-value pairs becomes an object. The extra braces
    // around the inner pairs make "objects" a list holding one object.
    const json document = {{"objects", {{{"name", "A"}, {"from", GetParam().from}}}}};
    std::vector<std::string> problems;
    expand(document, problems);
    // Exactly one: a failed "from" must not set off follow-up problems.
    ASSERT_EQ(problems.size(), 1u);
    const std::string file = GetParam().file[0] ? fileLabel(GetParam().file) : "Yard.json";
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(problems.front().rfind(file + ": ", 0), 0u) << problems.front();
    EXPECT_NE(problems.front().find(GetParam().problem), std::string::npos) << problems.front();
}

// The first two entries give the same input to check two parts of one message, the place and the
// cause. In "./Ok/../../Other" the first ".." returns from Ok to the file's object and the second
// climbs above it, which is refused. Loop.json is accepted for "A" and found out when its own
// child asks for it again, hence "A/Again".
INSTANTIATE_TEST_SUITE_P(
    ObjectFiles, BadObjectFileTest,
    testing::Values(
        BadObjectFile{"parts/Missing.json", "", "object \"A\": \"from\": "},
        BadObjectFile{"parts/Missing.json", "", "parts/Missing.json: cannot open the file"},
        BadObjectFile{"parts/Broken.json", "", "parts/Broken.json: malformed JSON"},
        BadObjectFile{"parts/List.json", "", "parts/List.json: expected one object {\"name\": ...}"},
        BadObjectFile{
            "parts/Leaving.json", "parts/Leaving.json",
            "object \"A\": component Gauge: field \"links\": \"./Ok/../../Other\" leaves the object "
            "of its file"},
        BadObjectFile{"parts/Loop.json", "parts/Loop.json",
                      "object \"A/Again\": \"from\": \"Loop.json\" is built from itself"}));

// A whole document, because the fault may lie in the "include" value, in an included file or in an
// object that uses a template.
struct BadInclude {
    const char* document;
    const char* problem;
};

class BadIncludeTest : public testing::TestWithParam<BadInclude> {};

TEST_P(BadIncludeTest, IsReportedNamingTheFileAndTheInclude) {
    std::vector<std::string> problems;
    expand(json::parse(GetParam().document), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(GetParam().problem), std::string::npos) << problems.front();
    // All these problems are charged to the including document, including those whose cause lies
    // in the included file.
    EXPECT_EQ(problems.front().rfind("Yard.json: ", 0), 0u) << problems.front();
}

// With Variants.json ahead of Parts.json, FastCart asks for a Cart that is not there yet, and the
// message names the template by its "$" path. The Lamp case shows that template names must be
// unique across all included files, and the last case that a nested object is named by its whole
// path.
INSTANTIATE_TEST_SUITE_P(
    Includes, BadIncludeTest,
    testing::Values(
        BadInclude{R"({"include": "Parts.json"})", "\"include\": expected a list of template files"},
        BadInclude{R"({"include": [3]})", "expected a file name, found 3"},
        BadInclude{R"({"include": ["Missing.json"]})", "include \"Missing.json\": "},
        BadInclude{R"({"include": ["Objects.json"]})", "expected {\"templates\": [...]} and nothing else"},
        BadInclude{R"({"include": ["Nested.json"]})", "only its root may use \"from\""},
        BadInclude{R"({"include": ["Variants.json", "Parts.json"]})",
                   "object \"$FastCart\": \"from\": no included template \"Cart\""},
        BadInclude{R"({"include": ["Parts.json", "Twice.json"]})",
                   "a template named \"Lamp\" is already included"},
        BadInclude{
            R"({"include": ["Parts.json"], "objects": [{"name": "A", "children": [{"name": "B", "from": "Crate"}]}]})",
            "object \"A/B\": \"from\": no included template \"Crate\""}));

} // namespace
} // namespace sw::test
