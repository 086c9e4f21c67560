// Bytes -> settings.db and its settings.db-wal, mutated together -> the store's round trip
// (fuzz/StoreRoundTrip.h). The input is the database's length as 4 bytes, little-endian, then the database,
// then the write-ahead log; a length past the end takes the whole rest as the database.
#include "fuzz/FuzzFolder.h"
#include "fuzz/StoreRoundTrip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>

namespace {

void writeFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return -1; // not added to the corpus
    }
    const std::size_t declared =
        data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::size_t>(data[3]) << 24;
    const std::size_t database = std::min(declared, size - 4);
    const auto dir = sitework::fuzz::scratchFolder() / "store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeFile(dir / "settings.db", data + 4, database);
    writeFile(dir / "settings.db-wal", data + 4 + database, size - 4 - database);
    sitework::fuzz::storeRoundTrip(dir);
    return 0;
}
