#pragma once

#include <filesystem>

namespace sw {

// Whether `path` names something inside `folder`, judged by the names alone: both are made absolute and their
// "." and ".." resolved, so "content/scenes/../templates/Site.json" lies inside "content" and
// "content/../elsewhere/Site.json" or "/tmp/Site.json" does not. The folder itself does not lie inside.
bool liesInside(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace sw
