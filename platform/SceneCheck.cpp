#include "platform/SceneCheck.h"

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
                checkBuildList(file);
            } else if (firstVisit(file)) {
                validate(file, loader_.parse(std::move(document), file.string()));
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

    void checkScene(const std::filesystem::path& file) {
        try {
            validate(file, loader_.read(file));
        } catch (const SceneError& e) {
            add(e);
        }
    }

    // The checks a type registers for its designer data as a whole, beyond what each field reads.
    void validate(const std::filesystem::path& file, const StagedScene& staged) {
        for (const auto* objects : {&staged.objects, &staged.templates}) {
            for (const auto& object : *objects) {
                for (const auto& component : object->components()) {
                    validate(file, *object, *component);
                }
            }
        }
    }

    void validate(const std::filesystem::path& file, const GameObject& object, const Component& component) {
        const TypeInfo* type = component.type();
        if (!type || !type->validate) {
            return;
        }
        const std::string where = file.string() + ": object \"" + referenceText(&object).get<std::string>() +
                                  "\": component " + type->name + ": ";
        try {
            for (const std::string& line : type->validate(component)) {
                problems_.push_back(where + line);
            }
        } catch (const std::exception& e) {
            problems_.push_back(where + "its check failed: " + e.what());
        }
    }

    // A scene named by a list and on the command line as well is checked once.
    bool firstVisit(const std::filesystem::path& file) {
        std::error_code error;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
        return visited_.insert(error ? file : canonical).second;
    }

    void add(const SceneError& error) {
        problems_.insert(problems_.end(), error.problems().begin(), error.problems().end());
    }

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
    return std::move(checker.problems());
}

} // namespace sw
