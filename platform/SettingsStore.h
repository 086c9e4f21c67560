#pragma once

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace sw {

// The data folder or the settings file cannot be used; the message names it.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's settings: ints and floats under case-sensitive keys, in one SQLite file (WAL mode).
// Reads come from a cache loaded at open; writes go to the cache and wait for commit(), which saves them in
// one transaction. A moved-from store may only be destroyed or assigned to.
class SettingsStore {
public:
    // Opens (or creates) <dataDir>/settings.db. Throws SettingsError when the folder cannot be created or
    // written, or settings.db is not a regular file. A file that is no readable settings database, or fails
    // SQLite's integrity check, is moved aside to settings.db.corrupt-YYYYMMDD-HHMMSS[-n], the player is told
    // on `errors`, and the store starts empty. A store of the first format is moved to the current one, every
    // value kept.
    explicit SettingsStore(const std::filesystem::path& dataDir, std::ostream& errors = std::cerr);
    // Same behaviour without a file, for tests and benchmarks.
    static SettingsStore inMemory(std::ostream& errors = std::cerr);
    // $SITEWORK_DATA_DIR if set, else $XDG_DATA_HOME/sitework, else $HOME/.local/share/sitework.
    static std::filesystem::path defaultDataDir();

    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept; // commits what the replaced store had pending
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore(); // commits what is pending; a failure goes to `errors`, never throws

    // A key that is absent, or holds the other kind, reads as the fallback.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    bool hasKey(const std::string& key) const;
    // Every key with its value, in the order of the keys.
    std::map<std::string, std::variant<int, float>> entries() const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value); // NaN cannot be stored: reported, key left as it was
    void deleteKey(const std::string& key);
    void deleteAll();

    bool hasPendingWrites() const;
    // Saves everything written since the last commit in one transaction; does nothing when nothing is
    // pending. Throws SettingsError when the file cannot take the writes; they stay pending for the next
    // commit.
    void commit();
    // commit() for the game's own saves (frame end, pause): never throws. A failed save keeps the writes
    // pending for the next one; the player is told on `errors` of the first failure of a run of them and of
    // the save that ends it. False when it failed.
    bool tryCommit();
    // The last save before the program exits: tryCommit(), waiting up to two seconds for a lock that another
    // program holds on the file.
    bool commitBeforeExit();

    const std::filesystem::path& file() const; // empty for inMemory

private:
    class Impl;
    explicit SettingsStore(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace sw
