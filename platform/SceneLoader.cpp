#include "platform/SceneLoader.h"

namespace sw {

StagedScene SceneLoader::read(const std::filesystem::path& file) const {
    throw SceneError(file.string() + ": scene files cannot be read yet");
}

StagedScene SceneLoader::parse(const nlohmann::json&, const std::string& fileLabel) const {
    throw SceneError(fileLabel + ": scene files cannot be read yet");
}

} // namespace sw
