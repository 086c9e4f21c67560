/*
 * Checks when a World commits its settings to disk and what happens when the commit fails. Each
 * test gives the World a SettingsStore in its own temporary directory, writes keys, then lets a
 * frame end, a pause or a quit do the saving. A second store opened on the same directory shows
 * what was really committed, and a separate SQLite connection holds the write lock to force
 * failures. The registry, store and services are declared before the World, so they outlive it.
 */
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace sw::test {
namespace {

// Writes a key in the frames it is told to.
struct Saver : Component {
    int writesLeft = 0;
    void update() override {
        if (writesLeft > 0) {
            --writesLeft;
            // Adds to the value it reads, so the total tells how many writes took effect.
            world().settings().setInt("Cash", world().settings().getInt("Cash") + 100);
        }
    }
};

struct WorldSettingsTest : ::testing::Test {
    // The process id and test name keep tests running in parallel out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sitework-world-settings-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // What another program opening the file now would read.
    int onDisk(const std::string& key) { return SettingsStore(dir).getInt(key); }
};

TEST_F(WorldSettingsTest, AFrameThatWroteCommitsAtItsEnd) {
    TypeRegistry registry;
    SettingsStore settings(dir);
    HeadlessServices services;
    World world(registry, settings, services);
    world.createObject("saver").addComponent<Saver>().writesLeft = 2;
    world.frame();
    EXPECT_FALSE(settings.hasPendingWrites());
    EXPECT_EQ(onDisk("Cash"), 100);
    world.frame();
    EXPECT_EQ(onDisk("Cash"), 200);
}

TEST_F(WorldSettingsTest, PauseAndQuitCommitWhatIsPending) {
    TypeRegistry registry;
    SettingsStore settings(dir);
    HeadlessServices services;
    World world(registry, settings, services);
    // No frame runs in this test, so only the pause and the quit can have committed these values.
    settings.setInt("Controls", 2);
    world.setPaused(true);
    EXPECT_EQ(onDisk("Controls"), 2);
    settings.setInt("Controls", 3);
    EXPECT_TRUE(world.quit());
    EXPECT_EQ(onDisk("Controls"), 3);
}

TEST_F(WorldSettingsTest, ASaveThatFailsAtAFrameEndOrPauseStaysPendingAndTheFrameGoesOn) {
    TypeRegistry registry;
    std::ostringstream errors;
    SettingsStore settings(dir, errors);
    HeadlessServices services;
    World world(registry, settings, services);
    world.createObject("saver").addComponent<Saver>().writesLeft = 2;
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> locker(raw, &sqlite3_close);
    // Takes SQLite's write lock at once, so the store's own commit is refused until the rollback.
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_NO_THROW(world.frame());
    EXPECT_NO_THROW(world.setPaused(true));
    EXPECT_TRUE(settings.hasPendingWrites());
    EXPECT_THAT(errors.str(), ::testing::HasSubstr("Could not save the settings"));

    sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    world.frame();
    EXPECT_FALSE(settings.hasPendingWrites());
    // 200 proves that the first 100 was kept in memory through the failed saves and that the
    // second frame added to it.
    EXPECT_EQ(onDisk("Cash"), 200);
}

// Another program holding the store's write lock, as a second copy of the game would.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        // EXPECT and not ASSERT, because a fatal assertion returns a value-less exit that a
        // constructor does not allow.
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    // Closing the connection rolls back its open transaction, which frees the lock.
    ~WriteLock() { sqlite3_close(db_); }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(WorldSettingsTest, ARequestedLoadSurvivesASaveThatFails) {
    TypeRegistry registry;
    SettingsStore settings(dir);
    HeadlessServices services;
    World world(registry, settings, services);
    const auto scene = dir / "Yard.json";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(scene) << R"({"objects": [{"name": "Gate"}]})";
    {
        const WriteLock lock(dir / "settings.db");
        settings.setInt("Cash", 100);
        world.scenes().loadSceneFile(scene);
        EXPECT_NO_THROW(world.frame());
    }
    // The lock went with the scope above, so this frame can save, and the load requested earlier
    // must still be honoured.
    world.frame();
    EXPECT_EQ(world.scenes().activeScene()->name(), "Yard");
    EXPECT_NE(world.find("Gate"), nullptr);
    EXPECT_EQ(onDisk("Cash"), 100);
}

} // namespace
} // namespace sw::test
