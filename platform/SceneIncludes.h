#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace sw {

// Shares templates between scene files. A document's "include" list names template files (relative to the
// document's folder, and inside the content folder `root`) whose templates join the document's own; an object
// with "from": "Name" is built as a copy of that template, with the object's own keys on top. The result is a
// plain document, so everything after this step sees one file. docs/scene-format.md describes the rules.
class SceneIncludes {
public:
    // An empty root is the document's folder.
    SceneIncludes(std::filesystem::path folder, std::string label, std::filesystem::path root = {})
        : folder_(std::move(folder))
        , label_(std::move(label))
        , root_(root.empty() ? folder_ : std::move(root)) {}

    // The document with its includes and "from" objects expanded; problems are added to `problems`.
    nlohmann::json expand(nlohmann::json document, std::vector<std::string>& problems);

private:
    void readIncludes(const nlohmann::json& list, nlohmann::json& templates);
    void expandList(nlohmann::json& list, const std::string& prefix);
    void expandObject(nlohmann::json& object, const std::string& path);
    nlohmann::json copyOf(nlohmann::json own, const std::string& path);
    void problem(const std::string& where, const std::string& what);

    std::filesystem::path folder_;
    std::string label_;
    std::filesystem::path root_;
    std::unordered_map<std::string, nlohmann::json> shared_; // included templates by root name
    std::vector<std::string>* problems_ = nullptr;
};

} // namespace sw
