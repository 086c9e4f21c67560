// A frame's batch of settings writes through the store, against the same writes as one bare SQLite
// transaction.
#include "platform/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The count is even, so a frame is ten int writes and ten float writes. Both write benchmarks
// multiply their iterations by it to report items per second, and the registered name
// "FrameOf20Writes" repeats the number, so the two change together.
constexpr int writesPerFrame = 20;

// A fresh folder under the temp directory, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the final name over the six X's, so it needs a mutable buffer. If it
        // fails, path_ stays empty and the destructor has nothing to remove.
        std::string pattern = (fs::temp_directory_path() / "sitework-settings-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~TempFolder() {
        if (!path_.empty()) {
            fs::remove_all(path_);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<std::string> frameKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < writesPerFrame; ++i) {
        keys.push_back("Vehicle" + std::to_string(i) + "Status");
    }
    return keys;
}

// Even keys get ints, odd keys floats; the values change every frame so each commit has real work.
int intValue(int frame, int i) {
    // Frame 1 writes 20 to 39 and frame 2 writes 40 to 59, so a key gets a different number in
    // each frame.
    return frame * writesPerFrame + i;
}
float floatValue(int frame, int i) {
    return static_cast<float>(frame) * 0.5f + static_cast<float>(i);
}

void settingsStoreFrameCommit(benchmark::State& state) {
    // Declared before the store, so it is destroyed after it: the folder is deleted once the store
    // has gone.
    const TempFolder folder;
    sw::SettingsStore store(folder.path());
    const auto keys = frameKeys();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < writesPerFrame; ++i) {
            if (i % 2 == 0) {
                store.setInt(keys[i], intValue(frame, i));
            } else {
                store.setFloat(keys[i], floatValue(frame, i));
            }
        }
        store.commit();
    }
    state.SetItemsProcessed(state.iterations() * writesPerFrame);
}

// What every frame that wrote nothing pays at its end.
void settingsStoreFrameWithoutWrites(benchmark::State& state) {
    const TempFolder folder;
    sw::SettingsStore store(folder.path());
    // One value is written and committed before timing starts, so the loop reads a key that exists
    // and its commits follow no new write.
    store.setInt("Cash", 500);
    store.commit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt("Cash"));
        store.commit();
    }
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Returns null when the SQL does not compile, since SQLite then leaves `raw` null; the caller
// checks for that. The -1 length means the text is read up to its terminating zero, and the
// persistent flag tells SQLite that the statement will be kept and reused.
Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw, &sqlite3_finalize);
}

// Runs a statement that returns no rows. The reset makes it ready for the next step and leaves its
// bindings in place.
bool done(sqlite3_stmt* statement) {
    const bool ok = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return ok;
}

// The floor: the same table, journal settings and writes, with nothing around them.
void bareSqliteTransaction(benchmark::State& state) {
    const TempFolder folder;
    sqlite3* raw = nullptr;
    sqlite3_open((folder.path() / "bare.db").c_str(), &raw);
    // Owned from here on, whether or not the open succeeded. The statements are declared later and
    // so are finalized first; sqlite3_close refuses to close a connection that still has
    // statements.
    const Database db(raw, &sqlite3_close);
    // This has to run before the statements are prepared, because the upsert compiles against the
    // table created here.
    const bool configured =
        sqlite3_exec(db.get(),
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                     "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    const Statement begin = prepare(db.get(), "BEGIN");
    const Statement commit = prepare(db.get(), "COMMIT");
    const Statement upsert =
        prepare(db.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    if (!configured || !begin || !commit || !upsert) {
        state.SkipWithError(sqlite3_errmsg(db.get()));
        return;
    }
    const auto keys = frameKeys();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        bool ok = done(begin.get());
        for (int i = 0; i < writesPerFrame; ++i) {
            // SQLITE_STATIC makes SQLite use the key's bytes in place, without a copy. That holds
            // because `keys` stays unchanged until after the loop.
            sqlite3_bind_text(upsert.get(), 1, keys[i].data(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            if (i % 2 == 0) {
                sqlite3_bind_int(upsert.get(), 2, intValue(frame, i));
            } else {
                sqlite3_bind_double(upsert.get(), 2, floatValue(frame, i));
            }
            // done() stands on the left so that the remaining writes still run after one has
            // failed.
            ok = done(upsert.get()) && ok;
        }
        if (!(done(commit.get()) && ok)) {
            state.SkipWithError(sqlite3_errmsg(db.get()));
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * writesPerFrame);
}

} // namespace

// Opening reads the whole store into the cache and runs SQLite's integrity check first; the check alone, on a
// bare connection, shows its share of the open.
constexpr int storedKeys = 1000;

void fillStore(const fs::path& folder) {
    // The store is local, so it is destroyed before the caller opens the same folder.
    sw::SettingsStore store(folder);
    for (int i = 0; i < storedKeys; ++i) {
        store.setInt("Key" + std::to_string(i), i);
    }
}

void settingsStoreOpen(benchmark::State& state) {
    const TempFolder folder;
    fillStore(folder.path());
    for (auto _ : state) {
        // Built and destroyed inside the loop, so each pass times the closing as well as the
        // opening.
        const sw::SettingsStore store(folder.path());
        benchmark::DoNotOptimize(store.getInt("Key1"));
    }
}

void bareIntegrityCheck(benchmark::State& state) {
    const TempFolder folder;
    fillStore(folder.path());
    sqlite3* raw = nullptr;
    sqlite3_open((folder.path() / "settings.db").c_str(), &raw);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    // The connection is opened once outside the loop, so its cost is left out. With no callback,
    // the result rows of the check are dropped.
    for (auto _ : state) {
        sqlite3_exec(db.get(), "PRAGMA integrity_check", nullptr, nullptr, nullptr);
    }
}

BENCHMARK(settingsStoreOpen)->Name("SettingsStore/OpenStoreOf1000Keys");
BENCHMARK(bareIntegrityCheck)->Name("SettingsStore/IntegrityCheckOfAStoreOf1000Keys");
BENCHMARK(settingsStoreFrameCommit)->Name("SettingsStore/FrameOf20WritesCommitted");
BENCHMARK(settingsStoreFrameWithoutWrites)->Name("SettingsStore/FrameWithoutWritesCommitted");
BENCHMARK(bareSqliteTransaction)->Name("SettingsStore/BareSqliteTransactionOfTheSameWrites");
