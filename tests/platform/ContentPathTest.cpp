/*
 * Checks the rule that content may name files only from within its own folder, first as a plain
 * path comparison and then through each way a file is named: the build list, a scene's includes
 * and a clip name. The fixture writes a small content tree and a sibling folder under the
 * temporary directory. Escaping paths are tried both as a climb with ".." and as an absolute path.
 * Where reading throws on the first escape, the scene checker is run on the same file and must
 * return the problem as text.
 */
#include "platform/ContentPath.h"

#include "platform/SceneCheck.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "tests/platform/EngineFixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(ContentPathTest, APathLiesInsideAFolderByItsNamesAlone) {
    // Nothing here has to exist on disk. Each ".." takes back one name:
    // "content/scenes/../templates/T.json" comes to "content/templates/T.json" and is inside,
    // while "content/scenes/../../A.json" comes to "A.json" and is not. The folder does not lie
    // inside itself, with or without a closing slash.
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"content/scenes/A.json", "content", true},
        {"content/scenes/../templates/T.json", "content", true},
        {"content/./A.json", "content/", true},
        {"/srv/game/content/A.json", "/srv/game/content", true},
        {"content/../elsewhere/A.json", "content", false},
        {"content/scenes/../../A.json", "content", false},
        {"/etc/passwd", "content", false},
        {"contents/A.json", "content", false}, // a sibling that shares the name's start
        {"content", "content", false},
        {"content/", "content", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(liesInside(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
    }
}

// A content folder with a scene that includes a template file, and files outside it that content may not
// reach, all of them loadable so only the path rule can refuse them.
class ContentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files; the
        // removal that follows clears what an earlier run with the same id may have left.
        root_ = fs::temp_directory_path() / ("sitework-content-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(content() / "scenes");
        fs::create_directories(content() / "templates");
        fs::create_directories(root_ / "elsewhere");
        write(content() / "templates/T.json", R"({"templates": [{"name": "T"}]})");
        write(root_ / "elsewhere/T.json", R"({"templates": [{"name": "T"}]})");
        write(root_ / "elsewhere/B.json", R"({"objects": []})");
        write(content() / "scenes/A.json",
              R"({"include": ["../templates/T.json"], "objects": [{"name": "A", "from": "T"}]})");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a reader opens the file. The parent folder must exist already.
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    fs::path content() const { return root_ / "content"; }
    fs::path list() const { return content() / "scenes.json"; }
    // Entry A stays fixed and sound, so a problem found can come only from B. The path is pasted
    // into the JSON unescaped, so it must hold no quotes or backslashes.
    void writeList(const std::string& sceneFile) {
        write(list(), R"({"scenes": [{"name": "A", "file": "scenes/A.json"}, {"name": "B", "file": ")" +
                          sceneFile + R"("}]})");
    }

    Engine engine;
    fs::path root_;
};

TEST_F(ContentFolderTest, ABuildListEntryOutsideTheContentFolderIsAnErrorNamingTheListAndTheField) {
    // The relative path is taken from the list's own folder, content, so one ".." reaches the
    // sibling folder.
    for (const std::string& escaping :
         {std::string("../elsewhere/B.json"), (root_ / "elsewhere/B.json").string()}) {
        writeList(escaping);
        const std::string problem = list().string() + ": scene \"B\": \"file\": ";
        try {
            BuildList::read(list());
            ADD_FAILURE() << escaping << " was listed";
        } catch (const SceneError& e) {
            EXPECT_THAT(e.what(), HasSubstr(problem)) << escaping;
            EXPECT_THAT(e.what(), HasSubstr("lies outside the content folder " + content().string()));
        }
        const auto problems = checkSceneFiles({list()}, engine.registry);
        ASSERT_EQ(problems.size(), 1u) << escaping;
        EXPECT_THAT(problems[0], HasSubstr(problem));
    }
    // A climb that comes back inside is accepted, and two scenes may share one file: both entries
    // are kept.
    writeList("scenes/../scenes/A.json");
    EXPECT_EQ(BuildList::read(list()).entries().size(), 2u);
}

TEST_F(ContentFolderTest, AnIncludeOutsideTheContentFolderIsAProblemNamingTheFileAndTheInclude) {
    writeList("scenes/A.json");
    World& world = *engine.world;
    // Set before the first read: the loader is given no content folder, unlike checkSceneFiles
    // below, which takes it as an argument.
    world.scenes().setBuildList(BuildList::read(list()));
    EXPECT_NO_THROW(SceneLoader(world).read(content() / "scenes/A.json")) << "a climb that stays inside";

    const fs::path scene = content() / "scenes/C.json";
    // An include is taken from the scene's folder, content/scenes, so it needs two climbs to get
    // out where the build list needed one.
    for (const std::string& escaping :
         {std::string("../../elsewhere/T.json"), (root_ / "elsewhere/T.json").string()}) {
        write(scene, R"({"include": [")" + escaping + R"("], "objects": [{"name": "C", "from": "T"}]})");
        try {
            SceneLoader(world).read(scene);
            ADD_FAILURE() << escaping << " was included";
        } catch (const SceneError& e) {
            EXPECT_THAT(e.what(),
                        HasSubstr(scene.string() + ": include \"" + escaping +
                                  "\": the file lies outside the content folder " + content().string()));
        }
        // Looks for the message among the problems rather than counting them, since object C is
        // also built from the template that the refused include would have brought.
        EXPECT_THAT(checkSceneFiles({scene}, engine.registry, content()),
                    ::testing::Contains(HasSubstr("lies outside the content folder")));
    }
    // Checked on its own, a scene of the content folder includes from all of it.
    EXPECT_TRUE(checkSceneFiles({content() / "scenes/A.json"}, engine.registry, content()).empty());
}

TEST_F(ContentFolderTest, AClipNameLeadingOutOfTheSoundsFolderIsAFieldError) {
    const fs::path scene = content() / "scenes/S.json";
    // Copied into a std::string because the list holds plain character pointers, which + could not
    // join to the literals below.
    for (const std::string clip : {"../../elsewhere/B", "/etc/passwd"}) {
        write(scene,
              R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource", "fields": {"clip": ")" +
                  clip + R"("}}]}]})");
        const auto problems = checkSceneFiles({scene}, engine.registry, content());
        ASSERT_EQ(problems.size(), 1u) << clip;
        EXPECT_THAT(problems[0],
                    HasSubstr(scene.string() + ": object \"Horn\": component AudioSource: field \"clip\""));
        EXPECT_THAT(problems[0], HasSubstr("inside the sounds folder, found \"" + clip + "\""));
    }
    // A subfolder is allowed. The fixture makes no sounds folder, so this passes on the name
    // alone, without a sound file behind it.
    write(
        scene,
        R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource", "fields": {"clip": "horns/Long"}}]}]})");
    EXPECT_TRUE(checkSceneFiles({scene}, engine.registry, content()).empty());
}

} // namespace
} // namespace sw::test
