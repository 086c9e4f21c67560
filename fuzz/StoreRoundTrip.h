#pragma once

#include "platform/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace sitework::fuzz {

// The store opens what `dir` holds, reads, writes "C_Level", saves, closes and reopens. A damaged file must
// be moved aside or open cleanly, and a save the store called done must read back after the reopen: a file
// that takes the saves and is moved aside at the next start has lost them.
inline void storeRoundTrip(const std::filesystem::path& dir) {
    std::ostringstream messages;
    try {
        bool saved = false;
        {
            sw::SettingsStore store(dir, messages);
            store.getInt("C_Level");
            store.getFloat("Volume");
            store.setInt("C_Level", 7);
            store.setFloat("Volume", 0.5f);
            saved = store.tryCommit();
        }
        if (saved && sw::SettingsStore(dir, messages).getInt("C_Level") != 7) {
            std::fprintf(stderr, "%s", messages.str().c_str());
            std::abort(); // a save that said it worked was lost
        }
    } catch (const sw::SettingsError& e) {
        // The folder is fine, so the file's contents made the game refuse to start: on every launch alike.
        std::fprintf(stderr, "%s\n", e.what());
        std::abort();
    }
}

} // namespace sitework::fuzz
