// Bytes -> settings.db -> open the store, write "C_Level", close, reopen. A damaged file must be moved aside
// or open cleanly; a write the store says it saved must read back after the reopen.
#include "fuzz/FuzzFolder.h"
#include "platform/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = sitework::fuzz::scratchFolder() / "store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
            std::abort(); // a save that said it worked was lost
        }
    } catch (const sw::SettingsError& e) {
        // The folder is fine, so the file's contents made the game refuse to start: on every launch alike.
        std::fprintf(stderr, "%s\n", e.what());
        std::abort();
    }
    return 0;
}
