#include "platform/SettingsStore.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <variant>

namespace fs = std::filesystem;

namespace sw {
namespace {

constexpr const char* fileName = "settings.db";
// A file locked by another process fails this commit quickly; the writes stay pending for the next frame.
constexpr int busyTimeoutMs = 200;
// The last save before the program exits waits this long for another program's lock.
constexpr int exitBusyTimeoutMs = 2000;
// No declared type on value: no affinity, so each value keeps the SQLite type it was bound with, which is its
// kind. Without a rowid the key is the table's own b-tree key: no separate index that damage could put out of
// step with the rows, so a key can never hold two rows.
constexpr const char* createTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
// Stores of the first format kept their keys in a rowid table with an index beside it.
constexpr const char* migrateTable =
    "BEGIN;"
    "CREATE TABLE settings_keyed (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID;"
    "INSERT INTO settings_keyed (key, value) SELECT key, value FROM settings;"
    "DROP TABLE settings;"
    "ALTER TABLE settings_keyed RENAME TO settings;"
    "COMMIT";

using Value = std::variant<int, float>;
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A failed SQLite call with its result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const char* message)
        : std::runtime_error(message)
        , code_(code) {}

    // The file is there but holds no settings table we can read; anything else is a folder or disk problem.
    bool unreadableFile() const {
        switch (code_ & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR: // our fixed statements fail to prepare only on a table of another shape
            return true;
        default:
            return false;
        }
    }

    // SQLite would not write the file: either its permissions or its header say so.
    bool readOnly() const { return (code_ & 0xff) == SQLITE_READONLY; }

private:
    int code_;
};

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, sqlite3_errmsg(db));
    }
}

void exec(sqlite3* db, const char* sql) {
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw, &sqlite3_finalize);
    check(db, rc);
    return statement;
}

// Steps a statement that returns no rows and makes it ready for the next use.
void run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        throw SqliteError(rc, sqlite3_errmsg(sqlite3_db_handle(statement)));
    }
}

int schemaEntries(sqlite3* db) {
    const Statement count = prepare(db, "SELECT count(*) FROM sqlite_schema");
    const int rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW) {
        throw SqliteError(rc, sqlite3_errmsg(db));
    }
    return sqlite3_column_int(count.get(), 0);
}

bool taken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// "file:" URI of a path, with the characters that URIs give a meaning escaped.
std::string fileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

Database openConnection(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw, &sqlite3_close);
    if (!db) {
        throw SqliteError(rc, sqlite3_errstr(rc));
    }
    check(db.get(), rc);
    return db;
}

// Reads the header and schema as an immutable file: an unreadable file, and its journals, stay exactly as
// they were, so they can go aside intact. (A normal connection would reset a stale journal on closing.)
void probe(const fs::path& file) {
    const Database db =
        openConnection(fileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    schemaEntries(db.get()); // reading it is the test
}

// Runs an integrity check; a file that fails it is treated as unreadable.
void requireIntact(sqlite3* db, const char* check) {
    const Statement rows = prepare(db, check);
    const int rc = sqlite3_step(rows.get());
    if (rc != SQLITE_ROW) {
        throw SqliteError(rc, sqlite3_errmsg(db));
    }
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    const std::string result = first ? first : "";
    if (result != "ok") {
        throw SqliteError(SQLITE_CORRUPT, ("the file is damaged: " + result).c_str());
    }
}

// True for our current table, false for the first format's, nullopt when there is no settings table.
std::optional<bool> keyedTable(sqlite3* db) {
    const Statement row =
        prepare(db, "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'settings'");
    const int rc = sqlite3_step(row.get());
    if (rc == SQLITE_DONE) {
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) {
        throw SqliteError(rc, sqlite3_errmsg(db));
    }
    return sqlite3_column_int(row.get(), 0) != 0;
}

// A new file gets the settings table; any other file is checked whole first (the quick check misses rows out
// of key order, which lose writes as surely as a lost index row), and a file of the first format is then
// moved to the current one. A file with other tables is not ours and fails on the first statement.
void prepareTable(sqlite3* db) {
    if (schemaEntries(db) == 0) {
        exec(db, createTable);
        return;
    }
    requireIntact(db, "PRAGMA integrity_check");
    if (keyedTable(db) == false) {
        exec(db, migrateTable);
    }
}

// A pipe would block the open and a folder fails with a disk error; neither can be moved aside as a file.
void requireRegularFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!ec && fs::is_regular_file(status)) {
        return;
    }
    throw SettingsError(fmt::format("The settings file {} is not a regular file; move it away or choose "
                                    "another data folder with SITEWORK_DATA_DIR",
                                    file.string()));
}

Database openDatabase(const fs::path& file) {
    const bool inMemory = file.empty();
    if (!inMemory && taken(file)) {
        requireRegularFile(file);
        probe(file);
    }
    Database db =
        openConnection(inMemory ? ":memory:" : file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);
    prepareTable(db.get());
    return db;
}

// Only once the file has proved readable, as switching to WAL rewrites its header.
void useWriteAheadLog(sqlite3* db) {
    exec(db, "PRAGMA journal_mode = WAL");
    // In WAL mode this survives a crash of the game; only a power cut can cost the last commits.
    exec(db, "PRAGMA synchronous = NORMAL");
}

void bindKey(sqlite3_stmt* statement, const std::string& key) {
    check(sqlite3_db_handle(statement),
          sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
}

void bindValue(sqlite3_stmt* statement, int value) {
    check(sqlite3_db_handle(statement), sqlite3_bind_int(statement, 2, value));
}

void bindValue(sqlite3_stmt* statement, float value) {
    check(sqlite3_db_handle(statement), sqlite3_bind_double(statement, 2, value));
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// settings.db.corrupt-<time>, with -1, -2 ... when a file of that name is already there.
fs::path asideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    fs::path name = base;
    for (int n = 1; taken(name); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

void moveFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        throw SettingsError(fmt::format("Could not move the unreadable settings file {} aside to {}: {}",
                                        from.string(), to.string(), ec.message()));
    }
}

// Moves the file and its SQLite companions aside, so a stale journal never meets the fresh database.
fs::path moveAside(const fs::path& file) {
    const fs::path aside = asideName(file);
    moveFile(file, aside);
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const fs::path from = file.string() + companion;
        if (taken(from)) {
            moveFile(from, aside.string() + companion);
        }
    }
    return aside;
}

void requireWritableFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        throw SettingsError(fmt::format("The data folder {} cannot be created ({}); choose another one with "
                                        "SITEWORK_DATA_DIR",
                                        dir.string(), ec.message()));
    }
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        throw SettingsError(fmt::format("The data folder {} cannot be written ({}); choose another one with "
                                        "SITEWORK_DATA_DIR",
                                        dir.string(), std::strerror(errno)));
    }
}

// A file the game may write that SQLite still will not: its header asks for a newer version of SQLite to
// write it, which no version of this game will ever be.
bool unreadable(const SqliteError& e, const fs::path& file) {
    return e.unreadableFile() || (e.readOnly() && ::access(file.c_str(), W_OK) == 0);
}

SettingsError cannotUse(const fs::path& file, const SqliteError& e) {
    const std::string name = file.empty() ? "in memory" : file.string();
    return SettingsError(fmt::format("Cannot use the settings file {}: {}", name, e.what()));
}

const char* nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

class SettingsStore::Impl {
public:
    // An empty file means an in-memory database.
    Impl(const fs::path& file, std::ostream& errors)
        : file_(file)
        , errors_(&errors)
        , db_(openDatabase(file))
        , begin_(prepare(db_.get(), "BEGIN"))
        , commit_(prepare(db_.get(), "COMMIT"))
        , rollback_(prepare(db_.get(), "ROLLBACK"))
        , upsert_(prepare(db_.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"))
        , remove_(prepare(db_.get(), "DELETE FROM settings WHERE key = ?1"))
        , removeAll_(prepare(db_.get(), "DELETE FROM settings")) {
        loadCache();
        useWriteAheadLog(db_.get());
    }

    // For a file that was found fit or has just been started fresh: any failure is the folder's or the
    // disk's.
    static std::unique_ptr<Impl> open(const fs::path& file, std::ostream& errors) {
        try {
            return std::make_unique<Impl>(file, errors);
        } catch (const SqliteError& e) {
            throw cannotUse(file, e);
        }
    }

    ~Impl() {
        if (!tryCommit()) {
            report("the settings that could not be saved are lost");
        }
    }

    template <class T>
    T read(const std::string& key, T fallback) const {
        const auto found = cache_.find(key);
        if (found == cache_.end()) {
            return fallback;
        }
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    bool has(const std::string& key) const { return cache_.contains(key); }
    const std::unordered_map<std::string, Value>& cached() const { return cache_; }

    void write(const std::string& key, Value value) {
        cache_.insert_or_assign(key, value);
        pending_.insert_or_assign(key, value);
    }

    void erase(const std::string& key) {
        cache_.erase(key);
        pending_.insert_or_assign(key, std::nullopt);
    }

    void eraseAll() {
        cache_.clear();
        pending_.clear();
        eraseAllPending_ = true;
    }

    bool hasPending() const { return eraseAllPending_ || !pending_.empty(); }

    void commit() {
        if (!hasPending()) {
            return;
        }
        try {
            saveInOneTransaction();
        } catch (const SqliteError& e) {
            if (!sqlite3_get_autocommit(db_.get())) {
                sqlite3_step(rollback_.get());
                sqlite3_reset(rollback_.get());
            }
            throw SettingsError(fmt::format("Could not save the settings to {}: {}", where(), e.what()));
        }
        pending_.clear();
        eraseAllPending_ = false;
    }

    // The player hears of the first failure of a run of them, and of the save that ends it.
    bool tryCommit() {
        try {
            commit();
        } catch (const std::exception& e) {
            if (!failing_) {
                report(fmt::format("{}; the changes are kept and saved again later", e.what()));
            }
            failing_ = true;
            return false;
        }
        if (failing_) {
            report("the settings kept from a failed save are saved now");
        }
        failing_ = false;
        return true;
    }

    bool commitBeforeExit() {
        if (!hasPending()) {
            return true;
        }
        sqlite3_busy_timeout(db_.get(), exitBusyTimeoutMs);
        const bool saved = tryCommit();
        sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
        return saved;
    }

    const fs::path& file() const { return file_; }

    void report(const std::string& message) const { *errors_ << "Settings: " << message << '\n'; }

private:
    void loadCache() {
        const Statement select = prepare(db_.get(), "SELECT key, value FROM settings");
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            if (!text) {
                continue;
            }
            const std::string key(text, sqlite3_column_bytes(select.get(), 0));
            if (const auto value = storedValue(key, select.get())) {
                cache_.emplace(key, *value);
            }
        }
        if (rc != SQLITE_DONE) {
            throw SqliteError(rc, sqlite3_errmsg(db_.get()));
        }
    }

    // A value that is not a number of its kind's range is left on disk and reads as absent.
    std::optional<Value> storedValue(const std::string& key, sqlite3_stmt* row) const {
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 1);
            if (std::in_range<int>(value)) {
                return static_cast<int>(value);
            }
            ignore(key, fmt::format("{} is out of range for an int", value));
            return std::nullopt;
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(row, 1);
            if (!std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(value);
            }
            ignore(key, fmt::format("{} is out of range for a float", value));
            return std::nullopt;
        }
        default:
            ignore(key, "its value is not a number");
            return std::nullopt;
        }
    }

    void ignore(const std::string& key, const std::string& why) const {
        report(fmt::format("ignoring \"{}\" in {}: {}", key, where(), why));
    }

    void saveInOneTransaction() {
        run(begin_.get());
        if (eraseAllPending_) {
            run(removeAll_.get());
        }
        for (const auto& [key, value] : pending_) {
            if (value) {
                saveValue(key, *value);
            } else {
                removeKey(key);
            }
        }
        run(commit_.get());
    }

    void saveValue(const std::string& key, const Value& value) {
        bindKey(upsert_.get(), key);
        std::visit([this](auto number) { bindValue(upsert_.get(), number); }, value);
        run(upsert_.get());
    }

    void removeKey(const std::string& key) {
        bindKey(remove_.get(), key);
        run(remove_.get());
    }

    std::string where() const { return file_.empty() ? "the in-memory settings" : file_.string(); }

    fs::path file_;
    std::ostream* errors_;
    Database db_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    std::unordered_map<std::string, Value> cache_;
    std::unordered_map<std::string, std::optional<Value>> pending_; // nullopt: delete the key
    bool eraseAllPending_ = false;
    bool failing_ = false; // the last commit failed
};

SettingsStore::SettingsStore(const fs::path& dataDir, std::ostream& errors) {
    requireWritableFolder(dataDir);
    const fs::path file = dataDir / fileName;
    try {
        impl_ = std::make_unique<Impl>(file, errors);
    } catch (const SqliteError& e) {
        if (!unreadable(e, file)) {
            throw cannotUse(file, e);
        }
        const fs::path aside = moveAside(file);
        errors << fmt::format(
            "Settings: the settings file {} could not be read ({}). It was moved to {} and the "
            "game starts with fresh settings.\n",
            file.string(), e.what(), aside.string());
        impl_ = Impl::open(file, errors);
    }
}

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}

SettingsStore SettingsStore::inMemory(std::ostream& errors) {
    return SettingsStore(Impl::open({}, errors));
}

fs::path SettingsStore::defaultDataDir() {
    if (const char* dir = nonEmptyEnv("SITEWORK_DATA_DIR")) {
        return dir;
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "sitework";
    }
    if (const char* home = nonEmptyEnv("HOME")) {
        return fs::path(home) / ".local" / "share" / "sitework";
    }
    throw SettingsError(
        "No data folder: SITEWORK_DATA_DIR and HOME are not set, and XDG_DATA_HOME is not set "
        "or not an absolute path");
}

SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;
SettingsStore::~SettingsStore() = default;

int SettingsStore::getInt(const std::string& key, int fallback) const {
    return impl_->read(key, fallback);
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    return impl_->read(key, fallback);
}

bool SettingsStore::hasKey(const std::string& key) const {
    return impl_->has(key);
}

std::map<std::string, std::variant<int, float>> SettingsStore::entries() const {
    return {impl_->cached().begin(), impl_->cached().end()};
}

void SettingsStore::setInt(const std::string& key, int value) {
    impl_->write(key, value);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    if (std::isnan(value)) {
        impl_->report(fmt::format("ignoring a write of NaN to \"{}\"", key));
        return;
    }
    impl_->write(key, value);
}

void SettingsStore::deleteKey(const std::string& key) {
    impl_->erase(key);
}

void SettingsStore::deleteAll() {
    impl_->eraseAll();
}

bool SettingsStore::hasPendingWrites() const {
    return impl_->hasPending();
}

void SettingsStore::commit() {
    impl_->commit();
}

bool SettingsStore::tryCommit() {
    return impl_->tryCommit();
}

bool SettingsStore::commitBeforeExit() {
    return impl_->commitBeforeExit();
}

const fs::path& SettingsStore::file() const {
    return impl_->file();
}

} // namespace sw
