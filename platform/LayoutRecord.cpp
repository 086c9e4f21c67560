/*
 * Checks content files against the values a layout record lists for them. checkLayoutRecord reads
 * the record and hands each file entry to a RecordCheck, which loads that file once and looks up
 * every recorded object by its path of names. Active flag, component fields, removed components
 * and place among siblings are then compared, and each difference becomes one line in a shared
 * problem list. The lookups return pointers into the loaded document, so it has to stay alive and
 * unchanged while an object is checked.
 */
#include "platform/LayoutRecord.h"

#include "platform/FieldCodec.h"
#include "platform/SceneLoader.h"

#include <nlohmann/json.hpp>

namespace sw {

namespace {

using nlohmann::json;

// An object and the list it stands in, found by its path of names: from a scene's root objects, or from an
// object file's own object (".").
struct Found {
    const json* object = nullptr;
    // Stays null for "." itself, which stands in no list, so its order is not checked.
    const json* siblings = nullptr;
};

const json* named(const json& list, std::string_view name) {
    if (!list.is_array()) {
        return nullptr;
    }
    for (const json& object : list) {
        // A missing name reads as null, which equals no string. Of several siblings with the same
        // name the first is taken.
        if (object.is_object() && object.value("name", json()) == name) {
            return &object;
        }
    }
    return nullptr;
}

Found objectAt(const json& document, std::string_view path) {
    Found found;
    if (path == "." || path.starts_with("./")) {
        found.object = &document;
        // Drops "." or "./": min keeps the count within a path of one character.
        path.remove_prefix(std::min<std::size_t>(path.size(), 2));
    } else if (const auto objects = document.find("objects"); objects != document.end()) {
        found.siblings = &*objects;
    }
    // Each round takes one name off the path. For "Root/Child" the first finds Root in the scene's
    // objects, the second looks for Child in Root's children. A name not found gives an empty
    // Found, not the deepest ancestor reached.
    while (!path.empty()) {
        if (found.object) {
            const auto children = found.object->find("children");
            found.siblings = children == found.object->end() ? nullptr : &*children;
        }
        const std::size_t slash = path.find('/');
        found.object = found.siblings ? named(*found.siblings, path.substr(0, slash)) : nullptr;
        if (!found.object) {
            return {};
        }
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return found;
}

const json* componentOf(const json& object, const std::string& type) {
    const auto components = object.find("components");
    if (components == object.end() || !components->is_array()) {
        return nullptr;
    }
    for (const json& component : *components) {
        if (component.is_object() && component.value("type", json()) == type) {
            return &component;
        }
    }
    return nullptr;
}

// Compares one file's objects with what the record says the script wrote into them.
class RecordCheck {
public:
    RecordCheck(std::filesystem::path folder, std::string generator, std::vector<std::string>& problems)
        : folder_(std::move(folder))
        , generator_(std::move(generator))
        , problems_(problems) {}

    void checkFile(const std::string& name, const json& objects) {
        const std::filesystem::path file = folder_ / name;
        json document;
        try {
            document = SceneLoader::readDocument(file);
        } catch (const SceneError& e) {
            // A file that cannot be read adds its own problems and ends only this check; the
            // caller goes on with the next file.
            problems_.insert(problems_.end(), e.problems().begin(), e.problems().end());
            return;
        }
        if (!objects.is_object()) {
            problems_.push_back(file.string() + ": the layout record lists no objects for it");
            return;
        }
        for (const auto& [path, wrote] : objects.items()) {
            checkObject(document, file.string() + ": object \"" + path + "\"", path, wrote);
        }
    }

private:
    void checkObject(const json& document, const std::string& where, const std::string& path,
                     const json& wrote) {
        const Found found = objectAt(document, path);
        if (!wrote.is_object()) {
            problems_.push_back(where + ": the layout record holds " + shownValue(wrote) + ", not {...}");
            return;
        }
        if (!found.object) {
            problems_.push_back(where + ": missing, where " + generator_ + " lays it out");
            return;
        }
        const json& object = *found.object;
        if (wrote.contains("active")) {
            // An object without "active" counts as active, so a recorded false against a missing
            // key is reported as "is true".
            same(where + ": \"active\"", object.value("active", json(true)), wrote["active"]);
        }
        // A named copy, because items() only refers to the value it walks.
        const json components = wrote.value("components", json::object());
        for (const auto& [type, fields] : components.items()) {
            const json* component = componentOf(object, type);
            // A missing component is treated as one without fields, so each recorded field is
            // reported as "not set". Null stands for an absent field, and a recorded null
            // therefore matches one.
            const json own = component ? component->value("fields", json::object()) : json::object();
            for (const auto& [field, value] : fields.items()) {
                same(where + ": component " + type + ": field \"" + field + "\"",
                     own.is_object() ? own.value(field, json()) : json(), value);
            }
        }
        for (const json& type : wrote.value("without", json::array())) {
            if (type.is_string() && componentOf(object, type.get<std::string>())) {
                problems_.push_back(where + ": has a " + type.get<std::string>() + ", which " + generator_ +
                                    " takes off; change the layout there, then run it");
            }
        }
        checkOrder(where, object, found.siblings, wrote);
    }

    // Where the script moved an object among its siblings: first, just after a named one, or last.
    void checkOrder(const std::string& where, const json& object, const json* siblings, const json& wrote) {
        if (!siblings || !siblings->is_array() || siblings->empty()) {
            return;
        }
        std::size_t at = 0;
        // Compares addresses, as names may repeat. The loop has no bound: object must be an
        // element of this very list, as objectAt returns them.
        while (&(*siblings)[at] != &object) {
            ++at;
        }
        const auto nameAt = [&](std::size_t i) { return (*siblings)[i].value("name", json()); };
        const std::string moved = "; " + generator_ + " moves it there: change the layout there, then run it";
        // With siblings A, B, C and the object B, at is 1: "first" reports that it stands after A,
        // "after" A holds, and "last" reports that it stands before C.
        if (wrote.value("first", false) && at != 0) {
            problems_.push_back(where + ": stands after " + shownValue(nameAt(0)) + ", not first" + moved);
        }
        if (const json after = wrote.value("after", json());
            after.is_string() && (at == 0 || nameAt(at - 1) != after)) {
            problems_.push_back(where + ": no longer just after " + shownValue(after) + moved);
        }
        if (wrote.value("last", false) && at + 1 != siblings->size()) {
            problems_.push_back(where + ": stands before " + shownValue(nameAt(siblings->size() - 1)) +
                                ", not last" + moved);
        }
    }

    void same(const std::string& where, const json& found, const json& wrote) {
        // Exact JSON equality with no tolerance; an integer 1 and a 1.0 still compare equal.
        if (found == wrote) {
            return;
        }
        problems_.push_back(where + ": " + (found.is_null() ? "not set" : "is " + shownValue(found)) +
                            ", where " + generator_ + " writes " + shownValue(wrote) +
                            "; change the layout there, then run it");
    }

    std::filesystem::path folder_;
    std::string generator_;
    // The caller's list, which must outlive this object.
    std::vector<std::string>& problems_;
};

} // namespace

std::vector<std::string> checkLayoutRecord(const std::filesystem::path& record) {
    std::vector<std::string> problems;
    json document;
    try {
        document = SceneLoader::readDocument(record);
    } catch (const SceneError& e) {
        return e.problems();
    }
    // value() throws on anything but an object, so other documents yield nulls here and fail the
    // shape test below.
    const json generator = document.is_object() ? document.value("generator", json()) : json();
    const json files = document.is_object() ? document.value("files", json()) : json();
    if (!generator.is_string() || !files.is_object()) {
        return {record.string() +
                ": expected {\"generator\": \"script\", \"files\": {\"file\": {...}, ...}}"};
    }
    // File names in the record are relative to the record's own folder.
    RecordCheck check(record.parent_path(), generator.get<std::string>(), problems);
    for (const auto& [file, objects] : files.items()) {
        check.checkFile(file, objects);
    }
    return problems;
}

} // namespace sw
