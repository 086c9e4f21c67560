/*
 * Reads content files and returns what is wrong with them as text. The top-level keys of a file
 * decide its route: a build list has its scenes read one by one and its layout record checked, an
 * object file is refused with a message, and anything else is parsed as a scene. Loader errors and
 * designer faults end up in one list, in the order they were met. One checker serves all the files
 * of a call, so its set of visited paths spans them.
 */
#include "platform/SceneCheck.h"

#include "platform/LayoutRecord.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/services/HeadlessServices.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <set>

namespace sw {

namespace {

// Loads files into a scratch world that never commits them, gathering what is wrong with them.
class SceneChecker {
public:
    explicit SceneChecker(const TypeRegistry& registry)
        : world_(registry, settings_, services_)
        , loader_(world_) {}

    void checkFile(const std::filesystem::path& file) {
        try {
            nlohmann::json document = SceneLoader::readDocument(file);
            if (isBuildList(document)) {
                // Should reading the list throw, its layout record is not looked at either.
                checkBuildList(file);
                checkLayout(file, document);
            } else if (isObjectFile(document)) {
                problems_.push_back(file.string() +
                                    ": holds one object (an object file): check the scene built from it");
            } else if (firstVisit(file)) {
                validate(loader_.parse(std::move(document), file.string()), file);
            }
        } catch (const SceneError& e) {
            add(e);
        }
    }

    std::vector<std::string>& problems() { return problems_; }

private:
    static bool isBuildList(const nlohmann::json& document) {
        return document.is_object() && document.contains("scenes");
    }

    static bool isObjectFile(const nlohmann::json& document) {
        return document.is_object() && document.contains("name") && !document.contains("objects");
    }

    void checkBuildList(const std::filesystem::path& list) {
        const BuildList scenes = BuildList::read(list);
        for (const BuildEntry& entry : scenes.entries()) {
            if (!std::filesystem::is_regular_file(entry.file)) {
                problems_.push_back(list.string() + ": scene \"" + entry.name + "\": no scene file " +
                                    entry.file.string());
            } else if (firstVisit(entry.file)) {
                checkScene(entry.file);
            }
        }
    }

    // A build list may name the record of what a layout script wrote into its scenes.
    void checkLayout(const std::filesystem::path& list, const nlohmann::json& document) {
        // A missing key and an explicit null both read as null here, meaning the list has no
        // record.
        const nlohmann::json record = document.value("layout", nlohmann::json());
        if (record.is_null()) {
            return;
        }
        if (!record.is_string()) {
            problems_.push_back(list.string() + ": \"layout\": expected a file name, found " + record.dump());
            return;
        }
        for (std::string& problem : checkLayoutRecord(list.parent_path() / record.get<std::string>())) {
            problems_.push_back(std::move(problem));
        }
    }

    void checkScene(const std::filesystem::path& file) {
        // Caught per scene, so one that fails to load does not end the walk over the rest of its
        // list.
        try {
            validate(loader_.read(file), file);
        } catch (const SceneError& e) {
            add(e);
        }
    }

    void validate(const StagedScene& staged, const std::filesystem::path& file) {
        for (std::string& fault : SceneLoader::designerFaults(staged, file.string())) {
            problems_.push_back(std::move(fault));
        }
    }

    // A scene named by a list and on the command line as well is checked once.
    bool firstVisit(const std::filesystem::path& file) {
        std::error_code error;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
        // insert reports true only for a path not yet in the set. A path that cannot be resolved
        // is compared as it was written.
        return visited_.insert(error ? file : canonical).second;
    }

    void add(const SceneError& error) {
        problems_.insert(problems_.end(), error.problems().begin(), error.problems().end());
    }

    // The world is built from the settings and services, and the loader from the world, so these
    // four must stay declared in this order: members are initialised by declaration, not by the
    // constructor's list.
    SettingsStore settings_ = SettingsStore::inMemory();
    HeadlessServices services_;
    World world_;
    const SceneLoader loader_;
    std::set<std::filesystem::path> visited_;
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> checkSceneFiles(const std::vector<std::filesystem::path>& files,
                                         const TypeRegistry& registry) {
    SceneChecker checker(registry);
    for (const auto& file : files) {
        checker.checkFile(file);
    }
    // problems() returns an lvalue reference, so without the move the whole list would be copied.
    return std::move(checker.problems());
}

} // namespace sw
