#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace sw {

// Where the objects of an object file ended up: the path of the object built from it, and the file.
struct ObjectFileOrigin {
    std::string path;
    std::string file;
};

// Shares objects and templates between scene files. An object with "from": "Part.json" is built from the one
// object that file holds (relative to the folder of the file naming it), whose "./..." references name its
// own parts; a document's "include" list names template files whose templates join the document's own, and an
// object with "from": "Name" is built as a copy of that template. Either way the object's own keys go on top.
// Every file named lies inside the content folder `root`. The result is a plain document, so everything after
// this step sees one file. docs/scene-format.md describes the rules.
class SceneIncludes {
public:
    // The file whose text an object came from: relative names in it start from its folder.
    struct Source {
        std::filesystem::path folder;
        std::string label;
    };

    // An inactive object built from an object file, left unread until the game first needs it: the object
    // stands in the document by its name alone.
    struct Deferred {
        std::string path;
        nlohmann::json own; // its keys where the document names it
    };

    // An empty root is the document's folder.
    SceneIncludes(std::filesystem::path folder, std::string label, std::filesystem::path root = {})
        : folder_(std::move(folder))
        , label_(std::move(label))
        , root_(root.empty() ? folder_ : std::move(root)) {}

    // The document with its object files, includes and "from" objects expanded; problems are added to
    // `problems`.
    nlohmann::json expand(nlohmann::json document, std::vector<std::string>& problems);

    // Leaves each inactive object of the document's "objects" that is built from an object file and
    // given nothing of its own but its name unread (see deferred()), unless the rest of the document names
    // a part of it.
    void deferInactiveFiles() { deferring_ = true; }
    const std::vector<Deferred>& deferred() const { return deferred_; }

    // A deferred object built from its object file as expand() would have built it, standing at `path` now;
    // problems are added to `problems`, and origins() are those of this object alone.
    nlohmann::json expandDeferred(const Deferred& part, const std::string& path,
                                  std::vector<std::string>& problems);

    // Each object built from an object file, outermost first, so a problem in it can name that file.
    const std::vector<ObjectFileOrigin>& origins() const { return origins_; }
    const std::string& label() const { return label_; }

private:
    void deferList(nlohmann::json& list, const std::string& prefix);
    void buildNamedParts(nlohmann::json& document);
    void readFiles(nlohmann::json& object, const std::string& path, const Source& at);
    nlohmann::json fromFile(nlohmann::json own, const std::string& path, const Source& at);
    void relativeReferences(nlohmann::json& object, const std::string& path, const std::string& objectPath,
                            const std::string& label);
    void readIncludes(const nlohmann::json& list, nlohmann::json& templates);
    void expandList(nlohmann::json& list, const std::string& prefix);
    void expandObject(nlohmann::json& object, const std::string& path);
    nlohmann::json copyOf(nlohmann::json own, const std::string& path);
    void problem(const std::string& where, const std::string& what);

    std::filesystem::path folder_;
    std::string label_;
    std::filesystem::path root_;
    std::unordered_map<std::string, nlohmann::json> shared_; // included templates by root name
    std::vector<std::filesystem::path> reading_;             // object files being built, outermost first
    std::vector<ObjectFileOrigin> origins_;
    std::vector<std::string>* problems_ = nullptr;
    bool deferring_ = false;
    bool included_ = false; // the document had an "include" list
    std::vector<Deferred> deferred_;
};

// What a deferred object is built from, kept with it: the includes of its scene hold the templates it may
// use.
struct DeferredPart {
    std::shared_ptr<SceneIncludes> includes;
    SceneIncludes::Deferred part;
};

} // namespace sw
