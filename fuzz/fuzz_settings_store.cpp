// Bytes -> settings.db -> the store's round trip (fuzz/StoreRoundTrip.h).
#include "fuzz/FuzzFolder.h"
#include "fuzz/StoreRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = sitework::fuzz::scratchFolder() / "store";
    // Every input of the process uses this same folder, so whatever the store left from the
    // previous input must go before the new database is written.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store opens the file.
    std::ofstream(dir / "settings.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    sitework::fuzz::storeRoundTrip(dir);
    return 0;
}
