/*
 * Drives the settings store through its public calls and checks the outcome in memory, in the
 * error stream, and on disk. Most tests write through one store, end its scope so that it closes,
 * and open a second store on the same folder, because only a reopen shows what reached the file. A
 * plain SQLite connection works beside the store to plant odd files, hold a write lock or inspect
 * the tables. The file fixtures share a temporary folder made for each test, and helpers that
 * plant files must run before the store opens, since loading, conversion and moving aside happen
 * at that point.
 */
#include "platform/SettingsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using sw::SettingsError;
using sw::SettingsStore;
using ::testing::HasSubstr;

namespace {

// A file that cannot be opened reads as an empty string, so callers that need real content check
// for it, as the -wal test does with its ASSERT_FALSE.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is flushed and closed on return, so a store opened on the next line sees the whole
// content.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Compares file contents without printing kilobytes of binary on a failure.
::testing::AssertionResult holdsBytes(const fs::path& path, const std::string& expected) {
    const std::string actual = readBytes(path);
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << path << " holds " << actual.size() << " other bytes than the "
                                         << expected.size() << " expected";
}

// The bytes depend on the seed alone, so a test can call this again to get the expected content
// instead of keeping a copy. With 'x' (120) the first bytes are 120, 151, 182, and each value
// wraps to one byte.
std::string garbage(char seed) {
    std::string bytes(4096, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(seed + i * 31);
    }
    return bytes;
}

// A plain SQLite connection to the same file, to look at it or lock it behind the store's back.
class RawConnection {
public:
    // SQLite opens lazily: no file appears until something is written, and a bad file is not
    // noticed here. Tests can therefore create a connection before the store has made the file.
    // SQLite may hand back a handle even on failure, so it goes to db_ in either case to be
    // closed.
    explicit RawConnection(const fs::path& file) {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        db_.reset(raw);
    }

    // Runs every statement in the string, separated by semicolons. SQLite allocates the message,
    // so it has to be released with sqlite3_free, which accepts the null left by a success.
    void exec(const char* sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }

    // Returns the first column of the first row. The statement is finalized on the way out, after
    // the value has been read; left open, it would keep its read transaction going and make
    // sqlite3_close refuse to close the connection.
    sqlite3_int64 queryInt(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr), SQLITE_OK) << sql;
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
        EXPECT_EQ(sqlite3_step(raw), SQLITE_ROW) << sql;
        return sqlite3_column_int64(raw, 0);
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, &sqlite3_close};
};

// A fresh data folder per test, removed afterwards.
class SettingsStoreTest : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, which is why it gets the string's own writable buffer
    // and why pattern holds the real folder name afterwards.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sitework-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }

    void TearDown() override { fs::remove_all(dir); }

    // Has to be the name the store itself uses, because tests plant files here before opening a
    // store on the folder.
    fs::path file() const { return dir / "settings.db"; }

    // Files moved aside, without their -wal / -shm companions.
    std::set<fs::path> asideFiles() const {
        std::set<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                found.insert(entry.path());
            }
        }
        return found;
    }

    fs::path dir;
};

using SettingsStoreReading = SettingsStoreTest;
using SettingsStorePersistence = SettingsStoreTest;
using SettingsStoreCommit = SettingsStoreTest;
using SettingsStoreUnreadableFile = SettingsStoreTest;
using SettingsStoreStoredValues = SettingsStoreTest;
using SettingsStoreKeys = SettingsStoreTest;
using SettingsStoreDataFolder = SettingsStoreTest;
using SettingsStoreMoving = SettingsStoreTest;

// --- Reading
// -------------------------------------------------------------------------------------------------

TEST_F(SettingsStoreReading, AbsentKeysReadAsTheCallersDefault) {
    const SettingsStore store(dir);
    EXPECT_EQ(store.getInt("Cash"), 0);
    EXPECT_EQ(store.getInt("T_Levels", 1), 1);
    EXPECT_EQ(store.getFloat("sound"), 0.0f);
    EXPECT_EQ(store.getFloat("sound", 0.25f), 0.25f);
    EXPECT_FALSE(store.hasKey("Cash"));
}

TEST_F(SettingsStoreReading, IntsAndFloatsAreSeparateKinds) {
    {
        SettingsStore store(dir);
        store.setInt("Cash", 500);
        store.setFloat("sound", 0.5f);
        // The defaults differ from the stored values, so a fallback cannot pass for a hit. The int
        // 500 read as a float gives -1.0f, not 500.0f: kinds are not converted into each other.
        EXPECT_EQ(store.getInt("Cash", -1), 500);
        EXPECT_EQ(store.getFloat("Cash", -1.0f), -1.0f);
        EXPECT_EQ(store.getFloat("sound", -1.0f), 0.5f);
        EXPECT_EQ(store.getInt("sound", -1), -1);
        EXPECT_TRUE(store.hasKey("Cash"));
        EXPECT_TRUE(store.hasKey("sound"));

        store.setFloat("Cash", 2.5f); // a write of the other kind replaces the key's kind
    }
    // The change of kind has to be in the file too. If the old int row stayed beside the new
    // float, getInt would find 500 here.
    const SettingsStore reopened(dir);
    EXPECT_EQ(reopened.getInt("Cash", -1), -1);
    EXPECT_EQ(reopened.getFloat("Cash"), 2.5f);
    EXPECT_EQ(reopened.getInt("sound", -1), -1);
}

TEST_F(SettingsStoreReading, KeysAreCaseSensitive) {
    {
        SettingsStore store(dir);
        store.setInt("Cash", 1);
        EXPECT_FALSE(store.hasKey("cash"));
        store.setInt("cash", 2);
    }
    // Reopening checks the key comparison of the file as well as that in memory: a column that
    // ignored case would have merged the two keys into one row.
    const SettingsStore reopened(dir);
    EXPECT_EQ(reopened.getInt("Cash"), 1);
    EXPECT_EQ(reopened.getInt("cash"), 2);
    EXPECT_FALSE(reopened.hasKey("CASH"));
}

TEST_F(SettingsStoreReading, EntriesListEveryKeyWithItsKindAsReadNow) {
    {
        SettingsStore store(dir);
        store.setInt("T_Levels", 3);
        store.setFloat("MasterVolume", 0.25f);
        store.setInt("Gone", 1);
    }
    // The second store mixes both sources: "MasterVolume" and "T_Levels" come from the file,
    // "Cash" is pending, and "Gone" is still on disk but hidden by a pending delete.
    SettingsStore store(dir);
    store.deleteKey("Gone");
    store.setInt("Cash", 700); // not committed yet: the entries are what the game reads
    using Entries = std::map<std::string, std::variant<int, float>>;
    // Variants compare by alternative as well as value, so 700 held as a float would fail here.
    EXPECT_EQ(store.entries(), (Entries{{"Cash", 700}, {"MasterVolume", 0.25f}, {"T_Levels", 3}}));
    store.deleteAll();
    EXPECT_TRUE(store.entries().empty());
}

// --- Persistence
// ---------------------------------------------------------------------------------------------

TEST_F(SettingsStorePersistence, ValuesSurviveCloseAndReopenExactly) {
    const std::vector<int> ints = {
        0, 1, -1, 2000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Values that a detour through decimal text or a careless range check would lose: a fraction
    // without an exact binary form, negative zero, both ends of the range, the smallest denormal
    // and the infinities. NaN has its own test.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    {
        SettingsStore store(dir);
        for (std::size_t i = 0; i < ints.size(); ++i) {
            store.setInt("int" + std::to_string(i), ints[i]);
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store.setFloat("float" + std::to_string(i), floats[i]);
        }
        // Commits explicitly so that this test does not lean on the commit made at closing, which
        // the next test covers.
        store.commit();
    }
    const SettingsStore reopened(dir);
    for (std::size_t i = 0; i < ints.size(); ++i) {
        // 12345 is not among the stored values, so a lost key shows up as a mismatch.
        EXPECT_EQ(reopened.getInt("int" + std::to_string(i), 12345), ints[i]) << i;
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = reopened.getFloat("float" + std::to_string(i), 12345.0f);
        // Compares bits because == treats -0.0f and 0.0f as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
}

TEST_F(SettingsStorePersistence, ClosingCommitsWhatIsPending) {
    {
        SettingsStore store(dir);
        store.setInt("T_Levels", 4);
        store.setFloat("sound", 0.75f);
        // Shows that the setters alone have not saved anything, so the values found below can only
        // come from the commit at closing.
        EXPECT_TRUE(store.hasPendingWrites());
    }
    const SettingsStore reopened(dir);
    EXPECT_EQ(reopened.getInt("T_Levels"), 4);
    EXPECT_EQ(reopened.getFloat("sound"), 0.75f);
}

TEST_F(SettingsStorePersistence, DeletesReachTheDisk) {
    {
        SettingsStore store(dir);
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.commit();
        // "a" is already on disk from the commit above, so this delete has to remove a stored row
        // and not just cancel a pending write.
        store.deleteKey("a");
        EXPECT_FALSE(store.hasKey("a"));
    }
    {
        SettingsStore store(dir);
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_EQ(store.getInt("b"), 2);
        // The order of the two calls must survive into the commit: the wipe takes "b", which came
        // from the file, but not "c", which was set after it.
        store.deleteAll();
        store.setInt("c", 3); // written after the wipe in the same frame: kept
        EXPECT_FALSE(store.hasKey("b"));
    }
    const SettingsStore reopened(dir);
    EXPECT_FALSE(reopened.hasKey("b"));
    EXPECT_EQ(reopened.getInt("c"), 3);
}

// --- Commit
// --------------------------------------------------------------------------------------------------

TEST_F(SettingsStoreCommit, PendingWritesAreNotOnDiskUntilCommit) {
    {
        // Closing this store puts "Old" on disk, giving the pending delete below something to
        // remove.
        SettingsStore first(dir);
        first.setInt("Old", 7);
    }
    SettingsStore store(dir);
    store.setInt("Cash", 10);
    store.deleteKey("Old");
    EXPECT_TRUE(store.hasPendingWrites());
    {
        // A second store on the same file sees committed state only, so it still finds "Old" and
        // no "Cash" while the first store already reads the opposite.
        const SettingsStore other(dir);
        EXPECT_FALSE(other.hasKey("Cash"));
        EXPECT_EQ(other.getInt("Old"), 7);
    }

    store.commit();

    EXPECT_FALSE(store.hasPendingWrites());
    const SettingsStore other(dir);
    EXPECT_EQ(other.getInt("Cash"), 10);
    EXPECT_FALSE(other.hasKey("Old"));
}

TEST_F(SettingsStoreCommit, CommitWithNothingPendingLeavesTheFilesUntouched) {
    SettingsStore store(dir);
    store.setInt("Cash", 10);
    store.commit();
    RawConnection watcher(file());
    // data_version changes when another connection commits to the file, and its values can only be
    // compared within one connection. That is why the same watcher stays open for both queries.
    const sqlite3_int64 version = watcher.queryInt("PRAGMA data_version");
    const std::string database = readBytes(file());
    const std::string wal = readBytes(file().string() + "-wal");
    // Guards the comparison below: a missing -wal file reads as empty both times and would match
    // without proving anything. It also shows that the commit went to the write-ahead log, which
    // stays in place while the store is open.
    ASSERT_FALSE(wal.empty());

    EXPECT_EQ(store.getInt("Cash"), 10); // a frame that only reads
    EXPECT_FALSE(store.hasPendingWrites());
    store.commit();
    store.commit();

    EXPECT_EQ(watcher.queryInt("PRAGMA data_version"), version);
    EXPECT_TRUE(holdsBytes(file(), database));
    EXPECT_TRUE(holdsBytes(file().string() + "-wal", wal));
}

TEST_F(SettingsStoreCommit, FailedCommitKeepsTheWritesForTheNextOne) {
    SettingsStore store(dir);
    RawConnection locker(file());
    // Takes SQLite's write lock without changing anything. The store is already open by now, so
    // the lock hits its commit and not its opening.
    locker.exec("BEGIN IMMEDIATE");
    store.setInt("Cash", 5);

    try {
        store.commit();
        FAIL() << "commit into a locked file succeeded";
    } catch (const SettingsError& e) {
        EXPECT_THAT(e.what(), HasSubstr(file().string()));
    }
    // The failed commit must leave both the pending state and the value read back unchanged;
    // otherwise the retry after the rollback would have nothing to save.
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_EQ(store.getInt("Cash"), 5);

    locker.exec("ROLLBACK");
    store.commit();
    EXPECT_FALSE(store.hasPendingWrites());
    EXPECT_EQ(SettingsStore(dir).getInt("Cash"), 5);
}

TEST_F(SettingsStoreCommit, ClosingReportsACommitItCannotMake) {
    // Declared before the store because the store writes to it while closing, so it has to outlive
    // that scope.
    std::ostringstream errors;
    RawConnection locker(file());
    {
        SettingsStore store(dir, errors);
        // Locked only after the store has opened, so the commit made at the end of this scope is
        // the one that fails. No exception leaves the scope; the failure arrives as text in the
        // stream.
        locker.exec("BEGIN IMMEDIATE");
        store.setInt("Cash", 5);
    }
    EXPECT_THAT(errors.str(), HasSubstr(file().string()));
    locker.exec("ROLLBACK");
}

// --- Unreadable files
// ----------------------------------------------------------------------------------------

struct UnreadableCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Gets a path in a fresh folder where nothing exists yet and must leave the file complete and
    // closed.
    void (*make)(const fs::path& file);
};

void writeGarbage(const fs::path& file) {
    writeBytes(file, garbage('x'));
}

// A valid SQLite file without a settings table. The temporary connection closes at the end of the
// statement, so the bytes the test reads next are final.
void writeForeignDatabase(const fs::path& file) {
    RawConnection(file).exec("CREATE TABLE scores (who, points)");
}

// The table has the right name but other columns, so finding a table called settings is not enough
// to accept a file.
void writeSettingsTableOfAnotherShape(const fs::path& file) {
    RawConnection(file).exec(
        "CREATE TABLE settings (name TEXT, points INTEGER); INSERT INTO settings VALUES ('a', 1)");
}

// The schema reads fine; the table's own page is garbage.
void writeSettingsWithACorruptPage(const fs::path& file) {
    RawConnection(file).exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL); "
                             "INSERT INTO settings VALUES ('a', 1), ('b', 2)");
    std::string bytes = readBytes(file);
    const std::size_t pageSize = 4096;
    // SQLite's first page holds the header and the schema, the second the table's rows. The
    // replacement is as long as what it replaces, so the pages after it keep their places. A
    // failed assertion leaves just this helper, not the test that called it.
    ASSERT_GE(bytes.size(), 2 * pageSize);
    bytes.replace(pageSize, pageSize, garbage('p'));
    writeBytes(file, bytes);
}

// A table with rowids keeps its rows in one tree and its key in a separate automatic index, so the
// two can disagree. A WITHOUT ROWID table stores its rows in the key's own tree.
constexpr const char* firstFormat = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

// The first format's key index lacks the row of "C_Level": the old store then wrote every later "C_Level" as
// a second row, and loading kept the first.
void writeKeyMissingFromItsIndex(const fs::path& file) {
    sqlite3_int64 indexPage = 0;
    {
        RawConnection db(file);
        db.exec(firstFormat);
        db.exec("INSERT INTO settings VALUES ('Cash', 5)");
        indexPage =
            db.queryInt("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_settings_1'");
    }
    {
        // Each schema edit gets its own connection, because a connection works from the schema it
        // has already parsed. The insert further down needs one that first reads the schema
        // without the index.
        RawConnection db(file);
        db.exec("PRAGMA writable_schema = ON");
        db.exec("UPDATE sqlite_schema SET sql = 'CREATE TABLE settings (key TEXT NOT NULL, value NOT NULL)' "
                "WHERE name = 'settings'");
        // Deletes the schema row and not the index itself: DROP INDEX would free the page, while
        // this leaves its content in the file to be linked again.
        db.exec("DELETE FROM sqlite_schema WHERE name = 'sqlite_autoindex_settings_1'");
    }
    RawConnection(file).exec("INSERT INTO settings VALUES ('C_Level', 3)");
    RawConnection db(file);
    db.exec("PRAGMA writable_schema = ON");
    db.exec((std::string("UPDATE sqlite_schema SET sql = '") + firstFormat + "' WHERE name = 'settings'")
                .c_str());
    // Points the restored entry at the index's old root page. The sql column is NULL, as SQLite
    // keeps it for the indexes it creates itself.
    db.exec(("INSERT INTO sqlite_schema VALUES ('index', 'sqlite_autoindex_settings_1', 'settings', " +
             std::to_string(indexPage) + ", NULL)")
                .c_str());
}

// Byte 18 of the header is the version of SQLite's file format a writer must know; above 2 SQLite only reads.
void writeHeaderAskingForANewerWriter(const fs::path& file) {
    RawConnection(file).exec(
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID; "
        "INSERT INTO settings VALUES ('a', 1)");
    std::string bytes = readBytes(file);
    // The table is sound and of the keyed form the store uses, so this byte is the one thing
    // wrong: 0x7f is 127, far above 2. SQLite can still read the row, but the store could not save
    // to such a file.
    bytes[18] = 0x7f;
    writeBytes(file, bytes);
}

// Adding the parameter interface to the existing fixture gives these cases the same temporary
// folder and helpers as the other tests.
class SettingsStoreUnreadable : public SettingsStoreTest,
                                public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(SettingsStoreUnreadable, IsMovedAsideIntactAndTheStoreStartsFresh) {
    GetParam().make(file());
    // Taken before the store opens, as the reference for the file that is moved aside.
    const std::string original = readBytes(file());
    std::ostringstream errors;

    {
        SettingsStore store(dir, errors);
        // Most of the planted files that are readable hold a key "a"; nothing from them may be
        // carried into the fresh store.
        EXPECT_FALSE(store.hasKey("a"));
        store.setInt("Cash", 42);
    }

    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(holdsBytes(*aside.begin(), original));
    EXPECT_THAT(errors.str(), HasSubstr(file().string()));
    EXPECT_THAT(errors.str(), HasSubstr(aside.begin()->string()));

    // A separate stream for the second opening: the replacement must load without any message and
    // without a second file being moved aside.
    std::ostringstream later;
    const SettingsStore reopened(dir, later);
    EXPECT_EQ(reopened.getInt("Cash"), 42);
    EXPECT_EQ(later.str(), "");
    EXPECT_EQ(asideFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreUnreadable,
    ::testing::Values(UnreadableCase{"Garbage", writeGarbage},
                      UnreadableCase{"ForeignDatabase", writeForeignDatabase},
                      UnreadableCase{"SettingsTableOfAnotherShape", writeSettingsTableOfAnotherShape},
                      UnreadableCase{"CorruptTablePage", writeSettingsWithACorruptPage},
                      UnreadableCase{"KeyMissingFromItsIndex", writeKeyMissingFromItsIndex},
                      UnreadableCase{"HeaderAskingForANewerWriter", writeHeaderAskingForANewerWriter}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreUnreadableFile, StaleJournalGoesAsideWithTheFile) {
    writeBytes(file(), garbage('x'));
    // SQLite pairs a -wal file with a database by name alone. Left behind, this one would sit
    // beside the new settings.db and be taken for its log.
    writeBytes(file().string() + "-wal", garbage('w'));
    std::ostringstream errors;

    SettingsStore store(dir, errors);

    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(holdsBytes(*aside.begin(), garbage('x')));
    // The companion keeps its suffix after the new name, so the moved pair still belongs together
    // for SQLite.
    EXPECT_TRUE(holdsBytes(aside.begin()->string() + "-wal", garbage('w')));
}

// Builds the name the store is expected to choose at a given second, in local time. The stamp
// takes 15 characters and its terminator, well within the buffer.
std::string asideNameAt(const fs::path& file, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return file.string() + ".corrupt-" + stamp;
}

TEST_F(SettingsStoreUnreadableFile, RepeatedCorruptionOverwritesNoEarlierAsideFile) {
    // Whatever second the store moves the files in, its plain aside name is taken already.
    const std::time_t now = std::time(nullptr);
    std::set<fs::path> placeholders;
    // Occupies the names of this second and the next two, so the test does not depend on the clock
    // standing still between here and the moves.
    for (std::time_t second = now; second < now + 3; ++second) {
        placeholders.insert(asideNameAt(file(), second));
        writeBytes(asideNameAt(file(), second), "earlier " + std::to_string(second));
    }
    std::ostringstream errors;

    writeBytes(file(), garbage('a'));
    // The temporary store moves the garbage aside while opening and commits and closes at the
    // semicolon, so the next line can overwrite a file nobody holds open.
    SettingsStore(dir, errors).setInt("Cash", 1);
    writeBytes(file(), garbage('b'));
    SettingsStore(dir, errors).setInt("Cash", 2);

    std::set<std::string> movedAside;
    for (const auto& path : asideFiles()) {
        if (placeholders.contains(path)) {
            EXPECT_THAT(readBytes(path), HasSubstr("earlier ")) << path;
        } else {
            movedAside.insert(readBytes(path));
        }
    }
    // Compares contents, since the names chosen on a collision are not fixed here. If the second
    // move had replaced the first, the set would hold one entry. EXPECT_TRUE keeps the binary out
    // of the failure text.
    EXPECT_TRUE(movedAside == (std::set<std::string>{garbage('a'), garbage('b')})) << movedAside.size();
}

// --- Stored values of the wrong shape
// ------------------------------------------------------------------------

TEST_F(SettingsStoreStoredValues, OutOfRangeOrWrongTypeValuesReadAsAbsent) {
    // Lets the store create its own table, which the raw insert below then fills with values the
    // setters would not write.
    SettingsStore(dir).setInt("ok", 3);
    // 1099511627776 is 2 to the 40th, -2147483649 is one below the smallest int, and 1e300 is past
    // the largest float, about 3.4e38. The value 2.5 fits, so a row written by another program is
    // accepted if its value is usable.
    RawConnection(file()).exec("INSERT INTO settings (key, value) VALUES ('big', 1099511627776), "
                               "('small', -2147483649), ('huge', 1e300), ('text', 'abc'), ('blob', x'00'), "
                               "('fine', 2.5)");
    std::ostringstream errors;

    SettingsStore store(dir, errors);

    EXPECT_EQ(store.getInt("ok"), 3);
    EXPECT_EQ(store.getFloat("fine"), 2.5f);
    for (const char* bad : {"big", "small", "huge", "text", "blob"}) {
        EXPECT_FALSE(store.hasKey(bad)) << bad;
        EXPECT_EQ(store.getInt(bad, 7), 7) << bad;
        EXPECT_EQ(store.getFloat(bad, 7.0f), 7.0f) << bad;
        EXPECT_THAT(errors.str(), HasSubstr(std::string("\"") + bad + "\"")) << bad;
    }
    // Bad values cost their own keys and not the file: it stays in place, and "ok" and "fine"
    // remain readable.
    EXPECT_TRUE(asideFiles().empty());

    store.setInt("big", 1);
    store.commit();
    std::ostringstream later;
    EXPECT_EQ(SettingsStore(dir, later).getInt("big"), 1);
    // Rules out a message about "big" alone, because the other bad rows were not rewritten and may
    // still be reported.
    EXPECT_THAT(later.str(), ::testing::Not(HasSubstr("\"big\"")));
}

TEST_F(SettingsStoreStoredValues, NanIsReportedAndLeavesTheKeyAsItWas) {
    std::ostringstream errors;
    SettingsStore store(dir, errors);
    store.setFloat("sound", 0.5f);

    // SQLite turns a NaN into NULL when it is bound, so it has no stored form. The call must
    // neither throw nor disturb the 0.5f set before.
    store.setFloat("sound", std::nanf(""));

    EXPECT_EQ(store.getFloat("sound"), 0.5f);
    EXPECT_THAT(errors.str(), HasSubstr("\"sound\""));
    store.commit();
    EXPECT_EQ(SettingsStore(dir).getFloat("sound"), 0.5f);
}

// --- Keys
// ----------------------------------------------------------------------------------------------------

TEST_F(SettingsStoreKeys, KeysWithQuotesAndSqlRoundTrip) {
    // These keys contain quotes, SQL and pattern characters, so they survive only if they reach
    // SQLite as data. The one with an embedded nul needs its length of 10 spelled out; from the
    // literal alone it would become "nul", which is also in the list and must stay a separate key.
    const std::vector<std::string> keys = {"it's",
                                           "say \"hi\"",
                                           "'; DROP TABLE settings; --",
                                           "x') ; DELETE FROM settings WHERE ('1'='1",
                                           "100% _like_ *",
                                           "",
                                           "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
                                           std::string("nul\0inside", 10),
                                           "nul"};
    {
        SettingsStore store(dir);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Each key gets its own number, so a mix-up shows: the key with the embedded nul holds
            // 107 and plain "nul" holds 108.
            store.setInt(keys[i], static_cast<int>(i) + 100);
        }
        store.setInt("doomed", 1);
        store.commit();
        // No such key exists, so this deletes nothing. Pasted into the SQL text it would match
        // every row and empty the table.
        store.deleteKey("doomed' OR '1'='1");
        store.deleteKey("doomed");
    }
    const SettingsStore reopened(dir);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(reopened.getInt(keys[i]), static_cast<int>(i) + 100) << keys[i];
    }
    EXPECT_FALSE(reopened.hasKey("doomed"));
}

// --- Data folder
// ---------------------------------------------------------------------------------------------

TEST_F(SettingsStoreDataFolder, MissingFoldersAreCreated) {
    const fs::path nested = dir / "a" / "b";

    SettingsStore(nested).setInt("Cash", 1);

    EXPECT_EQ(SettingsStore(nested).file(), nested / "settings.db");
    EXPECT_EQ(SettingsStore(nested).getInt("Cash"), 1);
}

TEST_F(SettingsStoreDataFolder, AFolderThatCannotBeCreatedThrowsNamingIt) {
    // A regular file in the middle of the path makes creating the folder fail whatever rights the
    // user has, which removing permissions would not do for root.
    writeBytes(dir / "plain-file", "not a folder");
    const fs::path unusable = dir / "plain-file" / "data";

    try {
        SettingsStore store(unusable);
        FAIL() << "opened a store under a regular file";
    } catch (const SettingsError& e) {
        EXPECT_THAT(e.what(), HasSubstr(unusable.string()));
    }
}

// Sets or unsets the data folder variables for one test and puts them back afterwards.
class SettingsStoreDefaultDataDir : public ::testing::Test {
protected:
    // TearDown matches saved_ to this list by position, so SetUp must walk it in the same order.
    static constexpr const char* names[] = {"SITEWORK_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // Copies the text, because the pointer from getenv may not outlast a later setenv. An
            // unset variable is kept as nullopt, so it is unset again afterwards and not left
            // empty.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            set(names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }

    static void set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(SettingsStoreDefaultDataDir, HonoursTheVariablesInOrder) {
    struct Case {
        const char* sitework;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // SITEWORK_DATA_DIR wins and is taken as it stands, even when relative. XDG_DATA_HOME counts
    // only as an absolute path: "relative/xdg" is passed over and "/h" yields
    // "/h/.local/share/sitework".
    const Case cases[] = {
        {"/s/data", "/x", "/h", "/s/data"},
        {"relative/data", "/x", "/h", "relative/data"},
        {nullptr, "/x", "/h", "/x/sitework"},
        {"", "/x", "/h", "/x/sitework"},
        {nullptr, nullptr, "/h", "/h/.local/share/sitework"},
        {nullptr, "", "/h", "/h/.local/share/sitework"},
        {nullptr, "relative/xdg", "/h", "/h/.local/share/sitework"},
    };
    // All three variables are set or unset for each row, so nothing carries over from the row
    // before.
    for (const Case& c : cases) {
        set("SITEWORK_DATA_DIR", c.sitework);
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(SettingsStore::defaultDataDir(), fs::path(c.expected)) << c.expected;
    }
}

TEST_F(SettingsStoreDefaultDataDir, NoVariableAtAllIsAClearError) {
    for (const char* name : names) {
        set(name, nullptr);
    }
    EXPECT_THROW(SettingsStore::defaultDataDir(), SettingsError);
    set("XDG_DATA_HOME", "relative/xdg");
    // HOME is still unset here, so the relative XDG_DATA_HOME leaves nothing to fall back on, and
    // the message has to say why it was passed over.
    try {
        SettingsStore::defaultDataDir();
        FAIL() << "found a data folder";
    } catch (const SettingsError& e) {
        EXPECT_THAT(e.what(), HasSubstr("XDG_DATA_HOME is not set or not an absolute path"));
    }
}

// --- Moving and in memory
// ------------------------------------------------------------------------------------

TEST_F(SettingsStoreMoving, MovedStoreKeepsItsWritesAndAssignmentSavesTheReplacedOnes) {
    const fs::path first = dir / "first";
    const fs::path second = dir / "second";
    SettingsStore a(first);
    a.setInt("x", 1);
    SettingsStore b(second);
    b.setInt("y", 2);

    // b still has "y" pending for the second folder. The assignment must save it there before b
    // takes over the first folder together with the pending "x".
    b = std::move(a);

    EXPECT_EQ(SettingsStore(second).getInt("y"), 2);
    EXPECT_EQ(b.file(), first / "settings.db");
    EXPECT_EQ(b.getInt("x"), 1);
    {
        // Move construction hands over the pending write, and c commits it at the end of this
        // scope. The moved-from a and b are still alive when the file is checked below.
        const SettingsStore c(std::move(b));
        EXPECT_TRUE(c.hasPendingWrites());
    }
    EXPECT_EQ(SettingsStore(first).getInt("x"), 1);
}

TEST(SettingsStoreInMemory, BehavesLikeTheFileStoreWithoutAFile) {
    SettingsStore store = SettingsStore::inMemory();
    EXPECT_TRUE(store.file().empty());
    store.setInt("Cash", 3);
    store.setFloat("sound", 1.0f);
    store.deleteKey("Cash");
    store.commit();
    // There is no file to write to, yet a commit still clears the pending state, so callers need
    // no special case.
    EXPECT_FALSE(store.hasPendingWrites());
    EXPECT_FALSE(store.hasKey("Cash"));
    EXPECT_EQ(store.getFloat("sound"), 1.0f);
    EXPECT_EQ(store.getInt("sound", -1), -1);
}

// --- Saves that fail, and the last save before exit
// ---------------------------------------------------------

std::size_t occurrences(const std::string& text, const std::string& part) {
    // Resumes one character after each hit, so overlapping matches count too: "aa" occurs twice in
    // "aaa".
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(SettingsStoreCommit, TryCommitKeepsFailedWritesTellsOnceAndSavesThemLater) {
    std::ostringstream errors;
    SettingsStore store(dir, errors);
    RawConnection locker(file());
    locker.exec("BEGIN IMMEDIATE");
    store.setInt("C_Level", 7);

    // Unlike commit, this reports failure by its return value. Both writes stay pending through
    // two failed attempts.
    EXPECT_FALSE(store.tryCommit());
    store.setInt("Cash", 10);
    EXPECT_FALSE(store.tryCommit());
    EXPECT_TRUE(store.hasPendingWrites());
    // Two attempts failed but one message is expected, so a save retried again and again does not
    // flood the log. The first success afterwards is announced as well.
    EXPECT_EQ(occurrences(errors.str(), "Could not save the settings to " + file().string()), 1u)
        << errors.str();

    locker.exec("ROLLBACK");
    EXPECT_TRUE(store.tryCommit());
    EXPECT_THAT(errors.str(), HasSubstr("saved now"));
    const SettingsStore reopened(dir);
    EXPECT_EQ(reopened.getInt("C_Level"), 7);
    EXPECT_EQ(reopened.getInt("Cash"), 10);
}

TEST_F(SettingsStoreCommit, TheSaveBeforeExitWaitsOutAShortLock) {
    SettingsStore store(dir);
    RawConnection locker(file());
    locker.exec("BEGIN IMMEDIATE");
    store.setInt("C_Level", 7);
    // The lock outlasts the start of the save and goes away by itself, so the save can succeed
    // only by waiting. The lambda refers to the locals, which is why the thread is joined before
    // any check.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        locker.exec("ROLLBACK");
    });
    const bool saved = store.commitBeforeExit();
    release.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(SettingsStore(dir).getInt("C_Level"), 7);
}

TEST_F(SettingsStoreCommit, TheSaveBeforeExitFailsOnALockThatStaysAndSaysSo) {
    std::ostringstream errors;
    SettingsStore store(dir, errors);
    RawConnection locker(file());
    locker.exec("BEGIN IMMEDIATE");
    store.setInt("C_Level", 7);
    // Nobody releases the lock during this call, so it has to give up on its own; an endless wait
    // would hang the test.
    EXPECT_FALSE(store.commitBeforeExit());
    EXPECT_THAT(errors.str(), HasSubstr(file().string()));
    locker.exec("ROLLBACK");
}

// --- Checks at open
// ------------------------------------------------------------------------------------------

using SettingsStoreCheckedAtOpen = SettingsStoreTest;

TEST_F(SettingsStoreCheckedAtOpen, AStoreOfTheFirstFormatKeepsEveryValueAndGetsOneRowPerKey) {
    {
        RawConnection old(file());
        // The rows written next cover a readable int, a readable float, a text, and a number too
        // large for an int.
        old.exec(firstFormat);
        old.exec("INSERT INTO settings VALUES ('C_Level', 3), ('Volume', 0.5), ('Name', 'text'), "
                 "('Huge', 99999999999)");
    }
    std::ostringstream errors;
    {
        SettingsStore store(dir, errors);
        EXPECT_EQ(store.getInt("C_Level"), 3);
        EXPECT_EQ(store.getFloat("Volume"), 0.5f);
        store.setInt("C_Level", 7);
    }
    EXPECT_EQ(SettingsStore(dir).getInt("C_Level"), 7);
    EXPECT_TRUE(asideFiles().empty());
    RawConnection now(file());
    EXPECT_EQ(now.queryInt("SELECT wr FROM pragma_table_list WHERE name = 'settings'"), 1) << "keyed table";
    // Four rows mean that "C_Level" was updated in place and the two unreadable values were kept:
    // a duplicate would make five, dropping "Name" and "Huge" would leave two.
    EXPECT_EQ(now.queryInt("SELECT count(*) FROM settings"), 4) << "values it cannot read stay on disk";
}

TEST_F(SettingsStoreCheckedAtOpen, OnlyARegularFileIsOpenedAsTheStore) {
    const struct {
        const char* kind;
        void (*make)(const fs::path&);
    } cases[] = {
        {"folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        c.make(file());
        try {
            SettingsStore store(dir);
            // ADD_FAILURE does not leave the function as FAIL would, so the cleanup and the next
            // case still run.
            ADD_FAILURE() << "opened a " << c.kind;
        } catch (const SettingsError& e) {
            EXPECT_THAT(e.what(), HasSubstr(file().string() + " is not a regular file")) << c.kind;
        }
        // Both cases use the same path, so it has to be free again before the next one is made.
        fs::remove(file());
    }
}

} // namespace
