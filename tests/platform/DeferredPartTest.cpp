// An inactive object built from an object file (a mission of the level root) is built when it is first
// needed: the scene loads without reading it, and it stands then exactly as if the scene had held it.
#include "platform/SceneLoader.h"
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// Notes its wake in the log, and holds a reference.
struct Pointer : Component {
    Ref<GameObject> target;
    std::string label;

    void awake() override { world().log().info(gameObject().path() + ":awake"); }

    static void registerType(TypeRegistry& registry) {
        registry.add<Pointer>("Pointer").field("target", &Pointer::target).field("label", &Pointer::label);
    }
};

// A content folder of a scene with a level root of missions, each in its file under missions/.
class DeferredPartTest : public ::testing::Test {
protected:
    DeferredPartTest() {
        fs::create_directories(folder_ / "missions");
        fs::create_directories(folder_ / "templates");
        write("templates/Carts.json", R"({"templates": [{"name": "Cart", "children": [{"name": "Axle"}],
            "components": [{"type": "Pointer", "fields": {"target": "$Cart/Axle"}}]}]})");
        write("missions/M1.json", R"({"name": "M1", "components": [{"type": "Pointer", "fields": {
            "target": "./Cart/Axle", "label": "first"}}], "children": [{"name": "Cart", "from": "Cart"}]})");
        // Built from the first, with a ground of its own that reaches the scene's panel.
        write("missions/M2.json", R"({"name": "M2", "from": "M1.json", "children": [{"name": "Ground",
            "components": [{"type": "Pointer", "fields": {"target": "Canvas/Panel"}}]}]})");
        write("missions/M3.json", R"({"name": "M3", "transform": {"position": [0, 2, 0]}, "tag": "Site",
            "children": [{"name": "Post", "components": [{"type": "Pointer", "fields": {"target": "Levels/M1"}}]}]})");
        writeScene("");
        engine.world->scenes().setBuildList(BuildList(folder_));
    }
    ~DeferredPartTest() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    // The scene, its sign with a Pointer of these fields when given.
    void writeScene(const std::string& signFields) {
        const std::string sign =
            signFields.empty() ? ""
                               : R"(, "components": [{"type": "Pointer", "fields": )" + signFields + "}]";
        write("Scene.json", R"({"include": ["templates/Carts.json"], "objects": [
            {"name": "Canvas", "children": [{"name": "Panel"}, {"name": "Sign")" +
                                sign + R"(}]},
            {"name": "Levels", "children": [
                {"name": "M1", "active": false, "from": "missions/M1.json"},
                {"name": "M2", "active": false, "from": "missions/M2.json"},
                {"name": "M3", "active": false, "from": "missions/M3.json"}]}]})");
    }

    Scene& load() {
        engine.world->scenes().loadSceneFile(folder_ / "Scene.json");
        engine.world->scenes().processRequests();
        return *engine.world->scenes().activeScene();
    }

    GameObject& level(const std::string& name) {
        for (GameObject* root : engine.world->scenes().activeScene()->roots()) {
            if (root->name() == "Levels") {
                return root->transform().find(name)->gameObject();
            }
        }
        throw std::runtime_error("no level root");
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> lines;
        for (const auto& line : engine.world->log().lines()) {
            if (line.level == Log::Level::Error) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    Engine engine{{&Pointer::registerType}};
    const fs::path folder_ = fs::temp_directory_path() / ("sitework-deferred-" + std::to_string(::getpid()));
};

TEST_F(DeferredPartTest, MissionIsBuiltOnItsFirstActivationAndWakesWithIt) {
    load();
    GameObject& m2 = level("M2");
    EXPECT_TRUE(m2.deferred());
    EXPECT_EQ(m2.transform().childCount(), 0u);
    EXPECT_TRUE(m2.components().empty());

    m2.setActive(true);
    EXPECT_FALSE(m2.deferred());
    EXPECT_TRUE(m2.activeInHierarchy());
    // Its references: its own parts through "./", a shared template's copy, and the scene's panel.
    ASSERT_EQ(m2.transform().childCount(), 2u);
    EXPECT_EQ(m2.getComponent<Pointer>()->target->path(), "Levels/M2/Cart/Axle");
    EXPECT_EQ(m2.getComponent<Pointer>()->label, "first");
    GameObject& cart = m2.transform().child(0)->gameObject();
    EXPECT_EQ(cart.getComponent<Pointer>()->target->path(), "Levels/M2/Cart/Axle");
    GameObject& ground = m2.transform().child(1)->gameObject();
    EXPECT_EQ(ground.getComponent<Pointer>()->target->path(), "Canvas/Panel");
    EXPECT_TRUE(engine.world->log().contains("Levels/M2/Cart:awake"));
    EXPECT_EQ(engine.world->find("Levels/M2/Ground"), &ground);
    // The others wait still.
    EXPECT_TRUE(level("M1").deferred());
    EXPECT_TRUE(level("M3").deferred());

    // Off and on again: the same objects, not a second copy.
    m2.setActive(false);
    m2.setActive(true);
    EXPECT_EQ(m2.transform().childCount(), 2u);
    EXPECT_EQ(m2.components().size(), 1u);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// The file's own keys (tag, transform) come with it; its "active" does not override what the game set.
TEST_F(DeferredPartTest, BuiltMissionTakesItsFileKeysAndLooksIntoOtherMissionsAsItBuilds) {
    load();
    GameObject& m3 = level("M3");
    m3.setActive(true);
    EXPECT_EQ(m3.tag(), "Site");
    EXPECT_FLOAT_EQ(m3.transform().position().y, 2.0f);
    EXPECT_TRUE(m3.activeSelf());
    // Its post names mission 1, which is built for it, inactive.
    GameObject& m1 = level("M1");
    EXPECT_EQ(m3.transform().child(0)->gameObject().getComponent<Pointer>()->target.get(), &m1);
    EXPECT_FALSE(m1.deferred()) << "a component reference needs the object's components";
    EXPECT_FALSE(m1.activeInHierarchy());
    EXPECT_FALSE(engine.world->log().contains("Levels/M1:awake"));
    EXPECT_TRUE(level("M2").deferred());
}

// A reference from the scene into a mission (the contract panel's sign calling into mission 1) is resolved as
// the scene loads, so that mission is built with it; so is every mission when the scene names an "#id" it
// does not hold itself.
TEST_F(DeferredPartTest, SceneNamingAPartOfAMissionBuildsThatMissionWithIt) {
    const struct {
        std::string fields;
        std::vector<bool> deferred;
    } cases[] = {
        {R"({"target": "Levels/M1/Cart/Axle"})", {false, true, true}},
        {R"({"target": "Levels/M2"})", {true, false, true}},
        {R"({"label": "Levels/M20"})", {true, true, true}},
        {R"({"target": "Canvas/Panel", "label": "#nowhere"})", {false, false, false}},
    };
    for (const auto& c : cases) {
        writeScene(c.fields);
        load();
        for (std::size_t i = 0; i < c.deferred.size(); ++i) {
            EXPECT_EQ(level("M" + std::to_string(i + 1)).deferred(), c.deferred[i])
                << c.fields << " M" << i + 1;
        }
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
    writeScene(R"({"target": "Levels/M1/Cart/Axle"})");
    load();
    const GameObject* sign = engine.world->find("Canvas/Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->getComponent<Pointer>()->target->path(), "Levels/M1/Cart/Axle");
}

// A bad mission file no longer stops the scene: its problems are logged when the mission is built, naming
// the file and the object, and it stays empty. A read that builds everything (the checker's) still finds
// them up front.
TEST_F(DeferredPartTest, BadMissionIsAnErrorNamingItsFileWhenItIsBuilt) {
    write("missions/M3.json", R"({"name": "M3", "children": [{"name": "Post", "components": [
        {"type": "Pointer", "fields": {"target": "./Nothing"}}]}]})");
    load();
    EXPECT_TRUE(errors().empty());
    GameObject& m3 = level("M3");
    m3.setActive(true);
    const std::string file = (folder_ / "missions/M3.json").string();
    EXPECT_THAT(errors(),
                ::testing::ElementsAre(::testing::AllOf(
                    ::testing::HasSubstr("object \"Levels/M3\" not built"),
                    ::testing::HasSubstr(file + ": object \"Levels/M3/Post\": component Pointer: "
                                                "field \"target\": no object \"Levels/M3/Nothing\""))));
    EXPECT_TRUE(m3.activeInHierarchy());
    EXPECT_EQ(m3.transform().childCount(), 0u);
    EXPECT_TRUE(m3.components().empty());
    engine.frames(2);

    try {
        SceneLoader(*engine.world).read(folder_ / "Scene.json");
        ADD_FAILURE() << "read";
    } catch (const SceneError& e) {
        EXPECT_THAT(e.problems(), ::testing::ElementsAre(::testing::StartsWith(file)));
    }
}

// A mission that is never activated is never read: one missing its file loads the scene and is an error
// only when the game turns it on.
TEST_F(DeferredPartTest, MissionIsReadOnlyWhenItIsNeeded) {
    fs::remove(folder_ / "missions/M3.json");
    Scene& scene = load();
    EXPECT_EQ(engine.world->scenes().activeScene(), &scene);
    EXPECT_TRUE(errors().empty());
    level("M3").setActive(true);
    EXPECT_THAT(errors(), ::testing::ElementsAre(::testing::HasSubstr("M3.json: cannot open the file")));
}

} // namespace
} // namespace sw::test
