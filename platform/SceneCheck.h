#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sw {

class TypeRegistry;

// The content validator behind `sitework check`: loads each file into a scratch world without committing it
// and returns one message per problem (none when everything loads). A file holding {"scenes": [...]} is a
// build list: every scene it names must exist and check cleanly. Give it content/scenes.json to check the
// whole game. A scene file given on its own includes from anywhere in `contentDir` when it lies there.
std::vector<std::string> checkSceneFiles(const std::vector<std::filesystem::path>& files,
                                         const TypeRegistry& registry,
                                         const std::filesystem::path& contentDir = {});

} // namespace sw
