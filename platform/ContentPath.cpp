#include "platform/ContentPath.h"

#include <algorithm>

namespace sw {

namespace {

std::filesystem::path normalAbsolute(const std::filesystem::path& path) {
    std::error_code ignored; // without a current folder the path stays as given, and is judged as such
    std::filesystem::path normal = std::filesystem::absolute(path, ignored).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path(); // "a/b/" is the folder "a/b"
}

} // namespace

bool liesInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::filesystem::path inner = normalAbsolute(path);
    const std::filesystem::path outer = normalAbsolute(folder);
    const auto [outerEnd, innerRest] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end() && innerRest != inner.end();
}

} // namespace sw
