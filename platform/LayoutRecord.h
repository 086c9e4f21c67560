#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sw {

// Reads back what a layout script wrote into the content files, as its record lists it, and reports each
// value a designer has changed by hand since: the script's next run would overwrite it without a word, so the
// edit belongs in the script. One line per difference, naming the file, the object, the component and the
// field. docs/scene-format.md describes the record.
std::vector<std::string> checkLayoutRecord(const std::filesystem::path& record);

} // namespace sw
