/*
 * Exercises scene files from text to running objects: staging, loading, rejection, the scene
 * manager and the checker. SceneLoader turns a file into a StagedScene without touching the world,
 * or throws one SceneError that carries the problems found. SceneManager only queues a request,
 * and the load happens when processRequests() or the next frame() runs, so tests look at the world
 * after that call. checkSceneFiles() needs just the type registry and returns problems as text.
 * The component types below write their callbacks into the world's log, which also receives load
 * errors, and the tests read that log back to see what ran.
 */
#include "platform/SceneLoader.h"

#include "platform/SceneCheck.h"
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sw::test {
namespace {

// Tests only read from here. Documents that a test makes up go to the temporary directory, under
// names holding the process id so that test processes running side by side do not share files.
const std::filesystem::path fixtures = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/platform/fixtures";

using Lines = std::vector<std::string>;

// Writes its lifecycle into the world's log as "name:callback", so a test sees what woke and what did not.
struct Witness : Component {
    // The object's name is the only identity in the line: two components on one object write
    // identical lines, so expected journals may repeat an entry.
    void note(const char* what) { world().log().info(gameObject().name() + ":" + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// The one type here with a check of its own. The check returns problem texts, and an empty list
// means the component is fine: channel 9 passes, 12 gives "channel 12 above 9". Failing it does
// not stop a scene from loading.
struct Beacon : Witness {
    int channel = 0;
    static void registerType(TypeRegistry& registry) {
        registry.add<Beacon>("Beacon").field("channel", &Beacon::channel).validate([](const Beacon& beacon) {
            return beacon.channel <= 9 ? Lines{}
                                       : Lines{"channel " + std::to_string(beacon.channel) + " above 9"};
        });
    }
};

// A field of every kind.
struct Gauge : Witness {
    bool on = false;
    int count = 0;
    float level = 0.0f;
    std::string label;
    Vec2 size;
    Vec3 offset;
    std::vector<int> steps;
    std::vector<std::string> names;
    // A file writes both kinds of reference as text that names an object. For Ref<Beacon> the
    // loader then looks for that component on the object, and its absence is a problem of its own.
    Ref<GameObject> target;
    Ref<Beacon> beacon;
    std::vector<Ref<GameObject>> links;

    static void registerType(TypeRegistry& registry) {
        // These strings are the keys accepted under "fields" and the names quoted in messages, so
        // renaming one breaks the fixtures as well as the expected texts.
        registry.add<Gauge>("Gauge")
            .field("on", &Gauge::on)
            .field("count", &Gauge::count)
            .field("level", &Gauge::level)
            .field("label", &Gauge::label)
            .field("size", &Gauge::size)
            .field("offset", &Gauge::offset)
            .field("steps", &Gauge::steps)
            .field("names", &Gauge::names)
            .field("target", &Gauge::target)
            .field("beacon", &Gauge::beacon)
            .field("links", &Gauge::links);
    }
};

// googletest builds a new fixture for every test, so each starts with its own engine and world.
// The engine must stay declared above the reference, because members are initialised in order of
// declaration.
struct SceneFileTest : ::testing::Test {
    Engine engine{{&Beacon::registerType, &Gauge::registerType}};
    World& world = *engine.world;

    // Returns a copy, so a test can keep the journal from before an action and compare it with the
    // one after. Levels are dropped; a test that cares about them reads the log's lines directly.
    Lines journal() const {
        Lines lines;
        for (const auto& line : world.log().lines()) {
            lines.push_back(line.text);
        }
        return lines;
    }
    Scene& loadSite() {
        world.scenes().loadSceneFile(fixtures / "Site.json");
        // loadSceneFile() has only queued the load. Carrying it out here avoids running a whole
        // frame, so the journal holds nothing but what loading caused.
        world.scenes().processRequests();
        return *world.scenes().activeScene();
    }
    // Finds an object by path among the scene's roots, inactive ones included. For
    // "Yard/Office/Desk" the root is matched against "Yard" and its transform is asked for
    // "Office/Desk"; without a slash the whole text is the root's name. Only an unknown root
    // reaches the throw, so the rest of the path has to exist.
    GameObject& at(Scene& scene, std::string_view path) {
        const auto slash = path.find('/');
        for (GameObject* root : scene.roots()) {
            if (root->name() == path.substr(0, slash)) {
                return slash == std::string_view::npos
                           ? *root
                           : root->transform().find(path.substr(slash + 1))->gameObject();
            }
        }
        throw std::runtime_error("no " + std::string(path));
    }
};

// --- loading -----------------------------------------------------------------------------------------------

TEST_F(SceneFileTest, ReadingStagesEverythingAndTouchesNothing) {
    const StagedScene staged = SceneLoader(world).read(fixtures / "Site.json");
    Lines order;
    for (const auto& object : staged.objects) {
        order.push_back(object->name());
    }
    // Depth first in file order: Office is followed by its child Desk before its sibling Gate.
    // Parents therefore stand ahead of their children.
    EXPECT_EQ(order, (Lines{"Yard", "Office", "Desk", "Gate", "Crane", "Hook", "Lamp"}));
    ASSERT_EQ(staged.templates.size(), 2u);
    EXPECT_TRUE(staged.templates[0]->isTemplate());
    EXPECT_TRUE(staged.templates[1]->isTemplate());
    // The staged objects are still alive at this point, so an empty world shows that they are held
    // by the StagedScene alone.
    EXPECT_TRUE(world.objects().empty());
    EXPECT_TRUE(journal().empty()) << "no callback runs before commit";
}

TEST_F(SceneFileTest, LoadsHierarchyTransformsTagsLayersAndActiveFlags) {
    Scene& site = loadSite();
    ASSERT_EQ(site.roots().size(), 3u);
    EXPECT_EQ(site.roots()[0]->name(), "Yard");
    EXPECT_EQ(site.roots()[1]->name(), "Crane");
    EXPECT_EQ(site.roots()[2]->name(), "Lamp");

    GameObject& yard = at(site, "Yard");
    EXPECT_EQ(yard.tag(), "Site");
    EXPECT_EQ(at(site, "Crane").tag(), "Untagged");
    EXPECT_EQ(at(site, "Yard/Office").layer(), *engine.registry.layers().find("UI"));
    // Its parent Office is on the UI layer, so a layer is not passed down to children.
    EXPECT_EQ(at(site, "Yard/Office/Desk").layer(), 0);
    // Children are counted one level deep: Office and Gate, but not the Desk inside Office.
    ASSERT_EQ(yard.transform().childCount(), 2u);
    EXPECT_EQ(yard.transform().child(1)->gameObject().name(), "Gate");

    EXPECT_TRUE(approxEqual(yard.transform().localPosition(), Vec3{1, 2, 3}));
    EXPECT_TRUE(approxEqual(yard.transform().localEulerAngles(), Vec3{0, 90, 0}));
    EXPECT_TRUE(approxEqual(yard.transform().localScale(), Vec3{2, 2, 2}));
    // Local values: five metres forward of a yard turned 90 degrees and scaled 2 is ten metres to its right.
    EXPECT_TRUE(approxEqual(at(site, "Yard/Office").transform().position(), Vec3{11, 2, 3}));

    EXPECT_FALSE(at(site, "Crane").activeSelf());
    // The hook's own flag stays true; it is the inactive parent that keeps it from being active in
    // the hierarchy.
    EXPECT_TRUE(at(site, "Crane/Hook").activeSelf());
    EXPECT_FALSE(at(site, "Crane/Hook").activeInHierarchy());
    // The inactive crane and its hook never wake; the disabled beacon of the lamp wakes but is not enabled.
    EXPECT_EQ(journal(), (Lines{"Yard:awake", "Yard:enable", "Gate:awake", "Gate:enable", "Lamp:awake",
                                "Lamp:awake", "Lamp:enable"}));
}

TEST_F(SceneFileTest, ReadsFieldsOfEveryKind) {
    Scene& site = loadSite();
    const Gauge& gauge = *at(site, "Yard").getComponent<Gauge>();
    EXPECT_TRUE(gauge.on);
    EXPECT_EQ(gauge.count, 7);
    EXPECT_FLOAT_EQ(gauge.level, 0.5f);
    EXPECT_EQ(gauge.label, "yard");
    EXPECT_EQ(gauge.size.x, 4.0f);
    EXPECT_EQ(gauge.size.y, 3.0f);
    EXPECT_TRUE(approxEqual(gauge.offset, Vec3{1, 0, -1}));
    EXPECT_EQ(gauge.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(gauge.names, (Lines{"north", "south"}));
    EXPECT_EQ(at(site, "Yard/Gate").getComponent<Beacon>()->channel, 4);
    EXPECT_EQ(at(site, "Crane").getComponent<Beacon>()->channel, 0)
        << "fields not in the file keep their defaults";

    // One type twice on an object: both are kept, in file order.
    const auto lamps = at(site, "Lamp").getComponents<Beacon>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->channel, 1);
    EXPECT_FALSE(lamps[0]->enabled());
    EXPECT_EQ(lamps[1]->channel, 2);
    EXPECT_TRUE(lamps[1]->enabled());
}

TEST_F(SceneFileTest, ResolvesForwardPathsIdsAndTemplateReferences) {
    Scene& site = loadSite();
    const Gauge& gauge = *at(site, "Yard").getComponent<Gauge>();
    // Yard is read before Desk exists, so references have to be resolved in a pass after all
    // objects of the file are staged.
    EXPECT_EQ(gauge.target.get(), &at(site, "Yard/Office/Desk"))
        << "a path to an object further down the file";
    // Compares addresses: the reference must be the very component on the gate, not an equal one.
    EXPECT_EQ(gauge.beacon.get(), at(site, "Yard/Gate").getComponent<Beacon>())
        << "a component by its object's id";
    ASSERT_EQ(gauge.links.size(), 4u);
    EXPECT_EQ(gauge.links[0].get(), &at(site, "Crane")) << "an inactive object is a valid target";
    EXPECT_EQ(gauge.links[1].get(), &at(site, "Yard/Gate"));
    // An empty reference is allowed and keeps its place in the list; dropping it would shift the
    // template reference out of index 3.
    EXPECT_EQ(gauge.links[2].get(), nullptr);
    // The reference leads to the template itself. Nothing is copied until somebody instantiates
    // it.
    EXPECT_EQ(gauge.links[3].get(), site.templateNamed("Crate"));
    EXPECT_TRUE(gauge.links[3]->isTemplate());
}

TEST_F(SceneFileTest, TemplateInstanceRemapsInnerReferencesAndKeepsOuterOnes) {
    Scene& site = loadSite();
    GameObject& crate = *site.templateNamed("Crate");
    ASSERT_EQ(crate.transform().childCount(), 1u);
    GameObject& lid = crate.transform().child(0)->gameObject();
    EXPECT_TRUE(lid.isTemplate());
    // Gives the same "$" form that files use, so a reference can be turned back into the text that
    // names it.
    EXPECT_EQ(referenceText(&lid), "$Crate/Lid");
    const Gauge& original = *crate.getComponent<Gauge>();
    EXPECT_EQ(original.target.get(), &lid);
    EXPECT_EQ(original.beacon.get(), lid.getComponent<Beacon>());
    // Taken after loading and before the copy is made, so that the lines the copy causes can be
    // told apart below.
    const Lines before = journal();

    GameObject& copy = world.instantiate(crate);
    EXPECT_FALSE(copy.isTemplate());
    GameObject& copiedLid = copy.transform().child(0)->gameObject();
    const Gauge& copied = *copy.getComponent<Gauge>();
    // Inner references are compared by address: had the copy kept the template's pointers, it
    // would drive the template's lid instead of its own.
    EXPECT_EQ(copied.target.get(), &copiedLid);
    EXPECT_EQ(copied.beacon.get(), copiedLid.getComponent<Beacon>());
    EXPECT_EQ(copied.beacon->channel, 9);
    ASSERT_EQ(copied.links.size(), 2u);
    EXPECT_EQ(copied.links[0].get(), &at(site, "Yard/Gate")) << "a reference out of the template is kept";
    // A reference to the template's own root becomes one to the root of the copy.
    EXPECT_EQ(copied.links[1].get(), &copy);
    EXPECT_EQ(original.target.get(), &lid) << "the template itself is unchanged";

    const Lines after = journal();
    // Cuts off the lines that were there before the copy. The cast gives the size the signed type
    // that iterator arithmetic works in.
    const Lines woke(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end());
    // Only the root of a copy gets the "(Clone)" suffix; parts keep their names, so paths below
    // the root still work. The root wakes before its child.
    EXPECT_EQ(woke, (Lines{"Crate(Clone):awake", "Crate(Clone):enable", "Lid:awake", "Lid:enable"}))
        << "the template never woke; its copy wakes at once";
}

// --- bad files ---------------------------------------------------------------------------------------------

struct BadDocument {
    // Also becomes the suffix of the test's name and part of its scratch folder, so it must be
    // unique and consist of letters and digits.
    const char* name;
    const char* document;
    std::vector<std::string> fragments; // each must appear in the one problem reported
};

// googletest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const BadDocument& bad, std::ostream* out) {
    *out << bad.name;
}

// Each entry has one fault, as the test insists on a single problem. Objects without a usable name
// are called by index, as in "A/[0]", and template paths start with "$". In MalformedJson, column
// 16 is the brace after the trailing comma: two spaces, then the 13 characters up to the comma. Of
// the big numbers, 18446744073709551615 is 2^64 - 1 and no int can hold it, 1e39 fits a double but
// not a float (about 3.4e38), and 1e400 does not even fit a double, so the JSON parser refuses it.
const BadDocument badDocuments[] = {
    {"MalformedJson", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", {"malformed JSON", "line 2, column 16"}},
    {"NotAnObject", "[1, 2]", {"bad.json: expected {\"objects\": [...]"}},
    {"UnknownTopKey",
     R"({"objects": [], "templtes": []})",
     {"bad.json: unknown key \"templtes\"; expected one of objects, templates"}},
    {"ObjectsNotAList", R"({"objects": {"name": "A"}})", {"\"objects\": expected a list of objects"}},
    {"ObjectNotAnObject",
     R"({"objects": [{"name": "A", "children": [3]}]})",
     {"object \"A/[0]\": expected an object"}},
    {"MissingName",
     R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})",
     {"object \"A/[0]\": missing \"name\""}},
    {"NameNotAString",
     R"({"objects": [{"name": 5}]})",
     {"object \"[0]\": \"name\": expected a name", "found 5"}},
    {"NameWithASlash", R"({"objects": [{"name": "A/B"}]})", {"object \"[0]\"", "without \"/\"", "\"A/B\""}},
    {"UnknownObjectKey",
     R"({"objects": [{"name": "A", "compnents": []}]})",
     {"object \"A\": unknown key \"compnents\"; expected one of name, id, tag"}},
    {"TransformTypo",
     R"({"objects": [{"name": "A", "transform": {"postion": [1, 2, 3]}}]})",
     {"object \"A\": transform: unknown key \"postion\"; expected one of position, rotation, scale"}},
    {"TransformNotAnObject",
     R"({"objects": [{"name": "A", "transform": [1, 2, 3]}]})",
     {"object \"A\": \"transform\": expected {"}},
    {"PositionTooShort",
     R"({"objects": [{"name": "A", "transform": {"position": [1, 2]}}]})",
     {"object \"A\": transform: \"position\": expected [x, y, z], found [1,2]"}},
    {"RotationNotNumbers",
     R"({"objects": [{"name": "A", "transform": {"rotation": [0, "90", 0]}}]})",
     {"transform: \"rotation\": expected [x, y, z]"}},
    {"ActiveNotABool",
     R"({"objects": [{"name": "A", "active": "yes"}]})",
     {"object \"A\": \"active\": expected true or false, found \"yes\""}},
    {"TagNotAString",
     R"({"objects": [{"name": "A", "tag": 3}]})",
     {"object \"A\": \"tag\": expected a string"}},
    {"UnknownLayer",
     R"({"objects": [{"name": "A", "layer": "Rader"}]})",
     {"object \"A\": unknown layer \"Rader\""}},
    {"ChildrenNotAList",
     R"({"objects": [{"name": "A", "children": {"name": "B"}}]})",
     {"object \"A\": \"children\": expected a list"}},
    {"ComponentsNotAList",
     R"({"objects": [{"name": "A", "components": {"type": "Beacon"}}]})",
     {"object \"A\": \"components\": expected a list"}},
    {"ComponentWithoutType",
     R"({"objects": [{"name": "A", "components": [{"type": "Beacon"}, {"fields": {}}]}]})",
     {"object \"A\": component 1: missing \"type\""}},
    {"UnknownType",
     R"({"objects": [{"name": "A", "components": [{"type": "Gague"}]}]})",
     {"object \"A\": unknown component type \"Gague\""}},
    {"UnknownComponentKey",
     R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "feilds": {}}]}]})",
     {"object \"A\": component Beacon: unknown key \"feilds\"; expected one of type, enabled, fields"}},
    {"EnabledNotABool",
     R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "enabled": 1}]}]})",
     {"component Beacon: \"enabled\": expected true or false, found 1"}},
    {"FieldsNotAnObject",
     R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "fields": [4]}]}]})",
     {"component Beacon: \"fields\": expected {"}},
    {"UnknownField",
     R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "fields": {"chanel": 4}}]}]})",
     {"object \"A\": component Beacon: unknown field \"chanel\"; Beacon has channel"}},
    {"WrongKind",
     R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Text", "components": [{"type": "Gauge", "fields": {"level": "big"}}]}]}]})",
     {"bad.json: object \"Canvas/Text\": component Gauge: field \"level\": expected a number, found "
      "\"big\""}},
    {"FractionForAWholeNumber",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"count": 1.5}}]}]})",
     {"field \"count\": expected a whole number, found 1.5"}},
    {"WrongKindInAList",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"steps": [1, "x"]}}]}]})",
     {"field \"steps\": element 1: expected a whole number, found \"x\""}},
    {"WholeNumberBeyondTheUnsignedRange",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"count": 18446744073709551615}}]}]})",
     {"field \"count\": expected a whole number, found 18446744073709551615"}},
    {"FloatBeyondItsRange",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"level": 1e39}}]}]})",
     {"object \"A\": component Gauge: field \"level\": the number 1e+39 is beyond the float range"}},
    {"PositionBeyondTheFloatRange",
     R"({"objects": [{"name": "A", "transform": {"position": [0, -1e39, 0]}}]})",
     {"object \"A\": transform: \"position\": the number -1e+39 is beyond the float range"}},
    {"NumberBeyondTheDoubleRange",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"level": 1e400}}]}]})",
     {"malformed JSON: number overflow parsing '1e400'"}},
    {"Vec2OfThree",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"size": [1, 2, 3]}}]}]})",
     {"field \"size\": expected [x, y], found [1,2,3]"}},
    {"ReferenceNotAString",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"target": 5}}]}]})",
     {"field \"target\": expected an object reference"}},
    {"UnresolvedPath",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"target": "A/Nowhere"}}]}]})",
     {"object \"A\": component Gauge: field \"target\": no object \"A/Nowhere\""}},
    {"UnresolvedId",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"target": "#x"}}]}]})",
     {"field \"target\": no object \"#x\""}},
    {"UnresolvedTemplate",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"target": "$Crate"}}]}]})",
     {"field \"target\": no object \"$Crate\""}},
    {"UnresolvedInAList",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"links": ["A", "Gone"]}}]}]})",
     {"field \"links\": element 1: no object \"Gone\""}},
    {"ComponentReferenceToAnObjectWithoutIt",
     R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"beacon": "A"}}]}]})",
     {"field \"beacon\": object \"A\" has no ", "Beacon"}},
    {"AmbiguousPath",
     R"({"objects": [{"name": "A", "children": [{"name": "W"}, {"name": "W"}],
        "components": [{"type": "Gauge", "fields": {"target": "A/W"}}]}]})",
     {"field \"target\": \"A/W\" names 2 objects; give the one you mean an \"id\""}},
    {"DuplicateId",
     R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "children": [{"name": "C", "id": "x"}]}]})",
     {"object \"B/C\": id \"x\" is already used by object \"A\""}},
    {"EmptyId",
     R"({"objects": [{"name": "A", "id": ""}]})",
     {"object \"A\": \"id\": expected a non-empty string"}},
    {"DuplicateTemplate",
     R"({"templates": [{"name": "T"}, {"name": "T"}]})",
     {"object \"$T\": a template named \"T\" is already declared"}},
    {"ProblemInsideATemplate",
     R"({"templates": [{"name": "T", "children": [
        {"name": "C", "components": [{"type": "Gauge", "fields": {"level": false}}]}]}]})",
     {"object \"$T/C\": component Gauge: field \"level\": expected a number, found false"}},
};

// WithParamInterface adds just the parameter. TestWithParam would bring a second testing::Test
// base beside the one SceneFileTest already has.
struct BadDocumentTest : SceneFileTest, ::testing::WithParamInterface<BadDocument> {};

TEST_P(BadDocumentTest, IsRejectedWithOneMessageNamingFileObjectAndField) {
    // The case's name is part of the folder because each case writes a file called "bad.json", and
    // cases may run in parallel.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("sitework-scene-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::create_directories(folder);
    const auto file = folder / "bad.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(file) << GetParam().document;
    try {
        SceneLoader(world).read(file);
        // ADD_FAILURE does not return from the test, so the folder is still removed below.
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        // One mistake must yield one message; a second would mean that the loader had stumbled
        // over its own recovery.
        ASSERT_EQ(e.problems().size(), 1u) << e.what();
        const std::string& message = e.problems().front();
        EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
        for (const auto& fragment : GetParam().fragments) {
            EXPECT_NE(message.find(fragment), std::string::npos)
                << "missing: " << fragment << "\nin: " << message;
        }
    }
    std::filesystem::remove_all(folder);
    // A rejected file must leave nothing behind, not even the objects that were read before the
    // fault.
    EXPECT_TRUE(world.objects().empty());
}

// The lambda makes a failing case show up under its entry's name and not under its index.
INSTANTIATE_TEST_SUITE_P(SceneFiles, BadDocumentTest, ::testing::ValuesIn(badDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFileTest, ReportsEveryProblemOfAFileAtOnce) {
    // Three mistakes in two objects. A's target "B" is not a fourth: B exists as an object even
    // though its transform is wrong.
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "A", "layer": "Nope", "components": [{"type": "Gauge", "fields": {"count": "x", "target": "B"}}]},
        {"name": "B", "transform": {"scael": [1, 1, 1]}}]})");
    try {
        // parse() takes JSON that is already in memory; the second argument is just the name that
        // messages start with.
        SceneLoader(world).parse(document, "many.json");
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        // The order shows two passes: first the structure of all objects, in file order, then the
        // field values. That is why A's bad count comes after B's transform.
        EXPECT_EQ(e.problems(),
                  (Lines{"many.json: object \"A\": unknown layer \"Nope\"",
                         "many.json: object \"B\": transform: unknown key \"scael\"; expected one of "
                         "position, rotation, scale",
                         "many.json: object \"A\": component Gauge: field \"count\": expected a "
                         "whole number, found \"x\""}));
        // Two line breaks separate three problems, so there is none after the last.
        EXPECT_EQ(std::count(e.what(), e.what() + std::strlen(e.what()), '\n'), 2) << "one line per problem";
    }
}

// A mission in a file of its own: its references to itself are relative, and a problem in it names that file.
TEST_F(SceneFileTest, ObjectFileLoadsInPlaceAndItsProblemsNameIt) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("sitework-objects-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "missions");
    std::ofstream(folder / "scene.json")
        << R"({"objects": [{"name": "Levels", "children": [{"name": "L1", "from": "missions/L1.json"}]}]})";
    // Called twice in this test: opening the stream again truncates the file, so the second
    // mission replaces the first.
    const auto write = [&](const char* fields) {
        std::ofstream(folder / "missions/L1.json")
            << R"({"name": "L1", "children": [{"name": "Pile"}, {"name": "Truck", "components": [{"type": "Gauge",
               "fields": )"
            << fields << "}]}]}";
    };
    // "./Pile" names a part below the file's object and "." the object itself. The file does not
    // mention "Levels", the parent it is placed under.
    write(R"({"target": "./Pile", "links": ["."]})");
    const StagedScene staged = SceneLoader(world).read(folder / "scene.json");
    // Objects are staged depth first (Levels, L1, Pile, Truck), so the last one is the truck that
    // carries the gauge.
    const Gauge& gauge = *staged.objects.back()->getComponent<Gauge>();
    EXPECT_EQ(gauge.target.get()->path(), "Levels/L1/Pile");
    EXPECT_EQ(gauge.links.at(0).get()->path(), "Levels/L1");

    write(R"({"target": "./Heap", "count": "x"})");
    try {
        SceneLoader(world).read(folder / "scene.json");
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        const std::string file = (folder / "missions/L1.json").string();
        // Fixes which messages come, not their order. Both start with the mission's file and not
        // with scene.json, and "./Heap" is reported as the full path it stood for.
        EXPECT_THAT(
            e.problems(),
            testing::UnorderedElementsAre(
                file + ": object \"Levels/L1/Truck\": component Gauge: field \"count\": expected a whole "
                       "number, found \"x\"",
                file + ": object \"Levels/L1/Truck\": component Gauge: field \"target\": no object "
                       "\"Levels/L1/Heap\""));
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SceneFileTest, MissingFileNamesTheFile) {
    EXPECT_THROW(
        {
            try {
                SceneLoader(world).read(fixtures / "NoSuchScene.json");
            } catch (const SceneError& e) {
                EXPECT_STREQ(e.what(),
                             ((fixtures / "NoSuchScene.json").string() + ": cannot open the file").c_str());
                // Rethrown so that the outer EXPECT_THROW still sees a SceneError; swallowing it
                // here would make that check fail.
                throw;
            }
        },
        SceneError);
}

TEST_F(SceneFileTest, FailingFileLeavesTheWorldExactlyAsItWas) {
    Scene& site = loadSite();
    // A copy of the list. Comparing it later demands the same objects in the same order, not just
    // the same number.
    const auto objects = world.objects();
    const Lines before = journal();

    EXPECT_THROW(SceneLoader(world).read(fixtures / "Broken.json"), SceneError);
    // True means that the request was queued. The file is first read in frame() below, and there
    // the fault can only be logged, as no caller is left to catch it.
    EXPECT_TRUE(world.scenes().loadSceneFile(fixtures / "Broken.json", LoadMode::Single));
    world.frame();

    EXPECT_EQ(world.objects(), objects);
    // A Single load replaces all scenes, so this holds only because the new file is read
    // completely before the old scene is given up.
    EXPECT_EQ(world.scenes().activeScene(), &site);
    EXPECT_EQ(world.scenes().loadedScenes().size(), 1u);
    ASSERT_EQ(journal().size(), before.size() + 1) << "no callback ran: the only new line is the error";
    EXPECT_EQ(world.log().lines().back().level, Log::Level::Error);
    EXPECT_NE(
        journal().back().find("Broken.json: object \"Last\": component Gauge: field \"target\": no object "
                              "\"Nowhere\""),
        std::string::npos)
        << journal().back();
}

// --- the scene manager -------------------------------------------------------------------------------------

struct SceneManagerTest : SceneFileTest {
    SceneManager& scenes = world.scenes();
    // The build list maps scene names and indexes to files, which loadScene() needs. The fixture
    // SceneFileTest has none and loads by path.
    SceneManagerTest() { scenes.setBuildList(BuildList::read(fixtures / "scenes.json")); }
};

TEST_F(SceneManagerTest, RequestIsCarriedOutAtTheStartOfTheNextFrame) {
    EXPECT_TRUE(scenes.loadScene("Site"));
    // The request alone changes nothing: until the frame starts, the active scene is still the
    // "Untitled" one the world began with.
    EXPECT_EQ(world.find("Yard"), nullptr);
    EXPECT_EQ(scenes.activeScene()->name(), "Untitled");
    world.frame();
    ASSERT_NE(world.find("Yard"), nullptr);
    EXPECT_EQ(scenes.activeScene()->name(), "Site");
    // The index is the scene's position in the build list, counted from 0.
    EXPECT_EQ(scenes.activeScene()->buildIndex(), 0);
    EXPECT_EQ(scenes.sceneByName("Untitled"), nullptr) << "a single load replaces every scene";
}

TEST_F(SceneManagerTest, AdditiveLoadAddsAndSingleLoadReplacesAllButKeptObjects) {
    scenes.loadScene("Site");
    world.frame();
    // A Ref turns false once its object is destroyed. A plain pointer would dangle after the
    // single load and could not be tested.
    Ref<GameObject> yard(world.find("Yard"));
    Ref<GameObject> lamp(world.find("Lamp"));
    // From here on the lamp no longer depends on its scene, and it has to outlive Site.
    world.dontDestroyOnLoad(*lamp);

    scenes.loadScene("Extra", LoadMode::Additive);
    world.frame();
    EXPECT_NE(scenes.sceneByName("Site"), nullptr);
    ASSERT_NE(scenes.sceneByName("Extra"), nullptr);
    EXPECT_EQ(scenes.activeScene()->name(), "Site") << "an additive load keeps the active scene";
    EXPECT_EQ(world.find("Shed")->scene(), scenes.sceneByName("Extra"));
    EXPECT_TRUE(yard);

    // Index 1 is "Extra", and without a mode the load is a single one. Extra is already loaded
    // additively at this point and is replaced along with Site.
    scenes.loadScene(1);
    world.frame();
    EXPECT_FALSE(yard);
    EXPECT_EQ(scenes.sceneByName("Site"), nullptr);
    EXPECT_EQ(scenes.activeScene()->name(), "Extra");
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->activeInHierarchy());
    const Lines lines = journal();
    // Yard carries one component that logs, so exactly one line is right: none would mean a missed
    // onDestroy, two a double destruction.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Yard:destroy"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Lamp:destroy"), 0);
}

TEST_F(SceneManagerTest, UnknownOrUnreadableSceneIsALoggedErrorThatChangesNothing) {
    scenes.loadScene("Site");
    world.frame();
    Scene* site = scenes.activeScene();
    const auto objects = world.objects();

    // A name or index that is not in the build list is refused at once with false, and nothing is
    // queued.
    EXPECT_FALSE(scenes.loadScene("Quarry"));
    EXPECT_TRUE(world.log().contains("scene \"Quarry\" is not in the build list"));
    EXPECT_FALSE(scenes.loadScene(17));
    EXPECT_TRUE(scenes.loadScene("Missing"))
        << "listed, so the request is taken; the file fails when carried out";
    world.frame();
    // The message joins the scene's name from the build list with the loader's own text, so both
    // the request and the file can be found from the log.
    EXPECT_TRUE(world.log().contains("scene \"Missing\" not loaded: " + (fixtures / "Missing.json").string() +
                                     ": cannot open the file"));
    EXPECT_EQ(world.log().lines().back().level, Log::Level::Error);
    EXPECT_EQ(scenes.activeScene(), site);
    // The failed request was a single load, and still no object of the current scene was lost.
    EXPECT_EQ(world.objects(), objects);
}

// Listens for loads from its wake on, as a component kept across loads would.
struct LoadListener : Component {
    // The callback keeps "this", so the component has to live as long as loads can happen. The
    // test that uses it makes the object survive loads for that reason.
    void awake() override {
        world().scenes().addLoadListener([this](Scene& scene) {
            world().log().info("loaded " + scene.name() + " while Yard " +
                               (world().find("Yard") ? "is" : "is not") + " there");
        });
    }
};

TEST_F(SceneManagerTest, LoadListenersHearEveryLoadOnceItsObjectsWoke) {
    // Without this the single load of Site would destroy the listening object before it could hear
    // anything.
    world.dontDestroyOnLoad(world.createObject("ears"));
    world.find("ears")->addComponent<LoadListener>();
    // Three requests before one frame: they are carried out in the order given, all in that frame.
    scenes.loadScene("Site");
    scenes.loadScene("Extra", LoadMode::Additive);
    scenes.loadScene("Missing");
    world.frame();
    const Lines lines = journal();
    const auto heard = std::count_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.starts_with("loaded"); });
    EXPECT_EQ(heard, 2) << "a scene that fails to load is not heard of";
    // The listener looks for Yard from inside the callback, which shows that it is called after
    // the scene's objects are in the world, not when the load begins.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "loaded Site while Yard is there"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "loaded Extra while Yard is there"), lines.end());
}

TEST_F(SceneManagerTest, ListenerAddedDuringALoadHearsOnlyTheLoadsAfterIt) {
    int heard = 0;
    scenes.loadScene("Site");
    world.frame();
    // Registered after Site was loaded, so that load does not count. Each call adds 1 and
    // registers another listener that adds 10, which makes the list of listeners grow while it is
    // being gone through.
    scenes.addLoadListener([&](Scene&) {
        ++heard;
        scenes.addLoadListener([&](Scene&) { heard += 10; });
    });
    scenes.loadScene("Extra", LoadMode::Additive);
    world.frame();
    // If the new listener were called in the same round, this would already be 11.
    EXPECT_EQ(heard, 1) << "the listener added during the call waits for the next load";
    scenes.loadScene("Extra", LoadMode::Additive);
    world.frame();
    // 1 from before, 1 from the outer listener and 10 from the one added in the first round make
    // 12. The one added in this second round stays silent, or it would be 22.
    EXPECT_EQ(heard, 12);
}

// --- the validator -----------------------------------------------------------------------------------------

TEST_F(SceneFileTest, CheckPassesGoodScenesAndReportsEachProblemOfABuildList) {
    EXPECT_EQ(checkSceneFiles({fixtures / "Site.json", fixtures / "Extra.json"}, engine.registry), Lines{});

    // scenes.json names Broken.json too, so that file is reached twice, once through the list and
    // once directly. The good scenes in the list add no lines.
    const Lines problems =
        checkSceneFiles({fixtures / "scenes.json", fixtures / "Broken.json"}, engine.registry);
    ASSERT_EQ(problems.size(), 2u) << "Broken.json is checked once although named twice";
    EXPECT_NE(problems[0].find("Broken.json: object \"Last\": component Gauge: field \"target\""),
              std::string::npos)
        << problems[0];
    // A listed scene without a file is charged to the build list, since there is no scene file
    // that could be blamed.
    EXPECT_EQ(problems[1], (fixtures / "scenes.json").string() + ": scene \"Missing\": no scene file " +
                               (fixtures / "Missing.json").string());
    // The checker is given only the registry, so the test's own world must stay empty.
    EXPECT_TRUE(world.objects().empty());
}

TEST_F(SceneFileTest, CheckRunsEachTypesOwnCheckOnObjectsAndTemplates) {
    // The name has no extension, and the file is still checked as a scene.
    const auto file =
        std::filesystem::temp_directory_path() / ("sitework-validate-" + std::to_string(::getpid()));
    std::ofstream(file)
        << R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "fields": {"channel": 12}}]}],
        "templates": [{"name": "T", "children": [{"name": "C", "components": [{"type": "Beacon"},
            {"type": "Beacon", "fields": {"channel": 10}}]}]}]})";
    // C has two beacons: the first keeps the default channel 0 and passes, so only the second,
    // with 10, is reported. Templates are checked although they never wake, and their objects
    // carry the "$" path.
    EXPECT_EQ(checkSceneFiles({file}, engine.registry),
              (Lines{file.string() + ": object \"A\": component Beacon: channel 12 above 9",
                     file.string() + ": object \"$T/C\": component Beacon: channel 10 above 9"}));
    std::filesystem::remove(file);
}

// One rule for the checker and the game: what the check reports as a fault, loading the scene logs as an
// error (for an inactive object as well), and the scene still loads with everything else in it working.
TEST_F(SceneFileTest, LoadingLogsWhatTheCheckReportsAndStillLoads) {
    const auto file =
        std::filesystem::temp_directory_path() / ("sitework-faults-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file)
        << R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "fields": {"channel": 12}}]},
        {"name": "B", "active": false, "components": [{"type": "Beacon", "fields": {"channel": 10}}]},
        {"name": "C", "components": [{"type": "Beacon", "fields": {"channel": 3}}]}]})";
    // A loaded scene is called after its file without folder and extension. The log uses this name
    // where the checker uses the full path; the rest of the line is the same.
    const std::string scene = "scene \"" + file.stem().string() + "\"";
    EXPECT_EQ(checkSceneFiles({file}, engine.registry),
              (Lines{file.string() + ": object \"A\": component Beacon: channel 12 above 9",
                     file.string() + ": object \"B\": component Beacon: channel 10 above 9"}));

    ASSERT_TRUE(world.scenes().loadSceneFile(file, LoadMode::Single));
    world.frame();
    Lines errors;
    // Filtered by level because the beacons' awake and enable lines are in the same log.
    for (const Log::Line& line : world.log().lines()) {
        if (line.level == Log::Level::Error) {
            errors.push_back(line.text);
        }
    }
    // B is inactive and does not wake, yet its fault is logged: the check is part of loading and
    // does not wait for awake().
    EXPECT_EQ(errors, (Lines{scene + ": object \"A\": component Beacon: channel 12 above 9",
                             scene + ": object \"B\": component Beacon: channel 10 above 9"}));
    ASSERT_NE(world.scenes().activeScene(), nullptr);
    EXPECT_EQ(world.scenes().activeScene()->name(), file.stem().string());
    EXPECT_NE(world.find("C"), nullptr);
    std::filesystem::remove(file);
}

TEST_F(SceneFileTest, CheckReportsUnreadableFilesAndBadBuildLists) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("sitework-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Valid JSON, but the entry has no "file". The message counts entries from 0.
    std::ofstream(folder / "list.json") << R"({"scenes": [{"name": "Site"}]})";
    std::ofstream(folder / "broken.json") << R"({"objects": [)";
    std::ofstream(folder / "mission.json") << R"({"name": "Level3", "children": [{"name": "Slot"}]})";

    // none.json is deliberately not created. One line is expected per file, in the order the files
    // are passed, so a bad file does not stop the check of those after it.
    const Lines problems = checkSceneFiles(
        {folder / "list.json", folder / "broken.json", folder / "none.json", folder / "mission.json"},
        engine.registry);
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("list.json: scene 0 needs a \"name\" and a \"file\""), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("broken.json: malformed JSON: parse error at line 1"), std::string::npos)
        << problems[1];
    EXPECT_NE(problems[2].find("none.json: cannot open the file"), std::string::npos) << problems[2];
    // An object file's references reach into its scene, so it is checked as part of that scene.
    EXPECT_EQ(problems[3], (folder / "mission.json").string() +
                               ": holds one object (an object file): check the scene built from it");
    std::filesystem::remove_all(folder);
}

// --- hostile files ---------------------------------------------------------------------------------------

std::filesystem::path scratchFile(const std::string& name) {
    // The callers pass their own test's name, which together with the process id keeps the files
    // of parallel runs apart.
    return std::filesystem::temp_directory_path() / ("sitework-" + std::to_string(::getpid()) + "-" + name);
}

// Builds a chain of objects, each the only child of the one before. For depth 2 the list holds N
// with one child N, whose own "children" is an empty list. Each object adds two levels of JSON,
// itself and its list, and the document around them adds two more.
std::string nestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "N", "children": [)";
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return R"({"objects": [)" + text + "]}";
}

TEST_F(SceneFileTest, DeeplyNestedObjectsAreAProblemNamingTheObjectAndTheDepth) {
    const auto file = scratchFile("DeeplyNestedObjects.json");
    const auto limit = SceneLoader::maxObjectDepth;
    // The innermost object still has an empty "children" list, and that must not count as one
    // level too many.
    std::ofstream(file) << nestedObjects(limit);
    EXPECT_NO_THROW(SceneLoader(world).read(file)) << "the limit itself loads";

    // One object beyond the limit has to be caught by the loader, which can name the object, while
    // 20000 objects make about 40000 JSON levels and are stopped by the parser at 512. For the
    // first case to work, maxObjectDepth must stay below half of 512, as an object takes two
    // levels.
    const struct {
        int depth;
        std::string start;
        std::string end;
    } cases[] = {
        {limit + 1, file.string() + ": object \"N/N/N/",
         "\"children\": objects nest deeper than " + std::to_string(limit) + " levels"},
        // Far too deep for the objects to be read at all.
        {20000, file.string() + ": malformed JSON", "values nest deeper than 512 levels"},
    };
    for (const auto& c : cases) {
        std::ofstream(file) << nestedObjects(c.depth);
        try {
            SceneLoader(world).read(file);
            ADD_FAILURE() << c.depth << " loaded";
        } catch (const SceneError& e) {
            // Reading stops at the first object that is too deep, so the levels below it add no
            // messages.
            ASSERT_EQ(e.problems().size(), 1u);
            EXPECT_THAT(e.problems()[0], ::testing::StartsWith(c.start));
            EXPECT_THAT(e.problems()[0], ::testing::EndsWith(c.end));
        }
    }
    std::filesystem::remove(file);
}

TEST_F(SceneFileTest, DeeplyNestedValueIsAProblemNamingTheFileAndTheDepth) {
    const auto file = scratchFile("DeeplyNestedValueIsAProblemNamingTheFileAndTheDepth.json");
    // The brackets are balanced, so depth is the only thing wrong with the text. A reader that
    // called itself for each level would need 100000 nested calls.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::ofstream(file)
        << R"({"objects": [{"name": "A", "components": [{"type": "Gauge", "fields": {"steps": )" << deep
        << "}}]}]}";
    try {
        SceneLoader(world).read(file);
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        // Names no object or field, because the parser gives up before any object has been read.
        EXPECT_EQ(std::string(e.what()),
                  file.string() + ": malformed JSON: values nest deeper than 512 levels");
    }
    std::filesystem::remove(file);
}

TEST_F(SceneFileTest, ThousandsOfProblemsListTheFirstAndCountTheRest) {
    const auto file = scratchFile("ThousandsOfProblemsListTheFirstAndCountTheRest.json");
    std::string objects;
    for (int i = 0; i < 5000; ++i) {
        // The comma goes before every entry but the first, since JSON allows none after the last.
        // Each object has one unknown layer, which makes 5000 problems in all.
        objects += std::string(i == 0 ? "" : ",") + R"({"name": "A", "layer": "Nope"})";
    }
    std::ofstream(file) << R"({"objects": [)" << objects << "]}";
    try {
        SceneLoader(world).read(file);
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        // The extra entry is the line that counts what was left out.
        ASSERT_EQ(e.problems().size(), SceneLoader::maxProblems + 1);
        // 5000 problems less the listed ones: 4900 fits a maxProblems of 100, so this text has to
        // change with that constant.
        EXPECT_EQ(e.problems().back(), file.string() + ": and 4900 more problems");
    }
    std::filesystem::remove(file);
}

TEST_F(SceneFileTest, BuildListsThatAreNoJsonFileNameTheFile) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("sitework-lists-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The entry has both a name and a file; the number too large for a double is its one fault.
    std::ofstream(folder / "huge.json") << R"({"scenes": [{"name": "A", "file": "a.json", "index": 1e400}]})";
    // The first case passes a folder as the list. On Linux a directory can be opened for reading
    // and fails only at the first read, so it must not be taken for an empty or malformed file.
    const struct {
        std::filesystem::path list;
        std::string problem;
    } cases[] = {
        {folder, folder.string() + ": cannot open the file"},
        {folder / "huge.json", (folder / "huge.json").string() + ": malformed JSON: number overflow"},
    };
    for (const auto& c : cases) {
        try {
            BuildList::read(c.list);
            ADD_FAILURE() << c.list << " read";
        } catch (const SceneError& e) {
            // Compares just the beginning, as the JSON parser adds details of its own after
            // "number overflow".
            EXPECT_THAT(e.what(), ::testing::StartsWith(c.problem));
        }
        // The checker must catch what BuildList::read() throws and return the same text as a
        // single line.
        const Lines problems = checkSceneFiles({c.list}, engine.registry);
        ASSERT_EQ(problems.size(), 1u) << c.list;
        EXPECT_THAT(problems[0], ::testing::StartsWith(c.problem));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sw::test
