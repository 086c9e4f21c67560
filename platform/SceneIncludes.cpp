/*
 * Rewrites a scene's JSON so that objects built "from" an object file or an included template
 * carry their content themselves, with the object's own keys laid over the base. Object files are
 * read first, template copies made second. Inactive parts can be set aside at the start; those the
 * finished text refers to are built at the end, the others when expandDeferred is called for them.
 * The included templates stay in shared_ for such later calls, so expand has to run first. Faults
 * the code finds are added to the caller's list as messages, and work goes on with the next
 * object.
 */
#include "platform/SceneIncludes.h"

#include "platform/ContentPath.h"
#include "platform/SceneLoader.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace sw {

namespace {

using nlohmann::json;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Visits the objects of a list that have a name, with their paths.
template <class Visit>
void forEachNamed(json& list, const std::string& prefix, const Visit& visit) {
    if (!list.is_array()) {
        return;
    }
    for (json& object : list) {
        if (object.is_object() && object.value("name", json()).is_string()) {
            visit(object, prefix + object["name"].get<std::string>());
        }
    }
}

template <class Visit>
void forEachChild(json& object, const std::string& path, const Visit& visit) {
    const auto children = object.find("children");
    if (children != object.end()) {
        forEachNamed(*children, path + "/", visit);
    }
}

// "from": "Part.json" builds an object from an object file; any other "from" names an included template.
bool namesFile(const json& object) {
    const auto from = object.find("from");
    return from != object.end() && from->is_string() &&
           from->get_ref<const std::string&>().ends_with(".json");
}

// Compares whole path segments, so "./A/../B" leaves its file while "./a..b" does not. The first
// ".." decides, even where the path as a whole would come back inside.
bool leavesItsFile(std::string_view reference) {
    for (std::size_t start = 0; start != std::string_view::npos;) {
        const std::size_t slash = reference.find('/', start);
        if (reference.substr(start, slash == std::string_view::npos ? slash : slash - start) == "..") {
            return true;
        }
        start = slash == std::string_view::npos ? slash : slash + 1;
    }
    return false;
}

// In an object file "." names the object built from it and "./Part" one of its parts, wherever that object
// stands; a reference that climbs out of it with ".." is collected in `leaving`.
void makeAbsolute(json& value, const std::string& mount, std::vector<std::string>& leaving) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == ".") {
            value = mount;
        } else if (!text.starts_with("./")) {
            return;
        } else if (leavesItsFile(text)) {
            leaving.push_back(text);
        } else {
            // Dropping only the dot keeps the slash: with mount "Yard/Door", "./Handle" becomes
            // "Yard/Door/Handle".
            value = mount + text.substr(1);
        }
        return;
    }
    if (value.is_structured()) {
        for (json& element : value) {
            makeAbsolute(element, mount, leaving);
        }
    }
}

std::string typeOf(const json& component) {
    const json type = component.value("type", json());
    return type.is_string() ? type.get<std::string>() : "?";
}

// These two call each other down the tree: partMentionsFrom leaves out the object's own "from",
// mentionsFrom counts it. A caller can so allow "from" on a root and still refuse it on a part at
// any depth.
bool mentionsFrom(const json& object);

bool partMentionsFrom(const json& object) {
    const auto children = object.find("children");
    return children != object.end() && children->is_array() &&
           std::any_of(children->begin(), children->end(), mentionsFrom);
}

bool mentionsFrom(const json& object) {
    return object.is_object() && (object.contains("from") || partMentionsFrom(object));
}

// Inside a copy, "$Name" and "$Name/Part" name the copy itself and its parts.
void retarget(json& value, const std::string& templateRef, const std::string& path) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!text.starts_with(templateRef)) {
            return; // most strings: no new string made to find that out
        }
        if (text.size() == templateRef.size()) {
            // Only a slash after the name makes a match: when "$Crate" is copied to "Yard/Box",
            // "$Crate/Lid" becomes "Yard/Box/Lid" and "$CrateBig" stays as it is.
            value = path;
        } else if (text[templateRef.size()] == '/') {
            value = path + text.substr(templateRef.size());
        }
        return;
    }
    if (value.is_structured()) {
        for (json& element : value) {
            retarget(element, templateRef, path);
        }
    }
}

// The first element of a list whose `key` holds `value`: a component by its type, a child by its name.
json* firstWith(json& list, const char* key, const json& value) {
    for (json& element : list) {
        if (element.is_object() && element.value(key, json()) == value) {
            return &element;
        }
    }
    return nullptr;
}

// The object's own components set fields of the template's component of the same type, or are added.
void mergeComponents(json& base, json& own) {
    json& components = base["components"];
    if (!components.is_array()) {
        components = json::array();
    }
    for (json& component : own) {
        json* existing =
            component.is_object() ? firstWith(components, "type", component.value("type", json())) : nullptr;
        if (!existing) {
            components.push_back(std::move(component));
            continue;
        }
        // Fields are merged one level deep: an own {"range": 8} over the template's {"range": 5,
        // "on": true} gives range 8 and on true, but a field that holds an object is replaced
        // whole. Other keys replace the template's value, as does "fields" when either side is not
        // an object.
        for (const auto& [key, value] : component.items()) {
            if (key == "fields" && value.is_object() && existing->value("fields", json()).is_object()) {
                (*existing)["fields"].update(value);
            } else {
                (*existing)[key] = value;
            }
        }
    }
}

// The object's own keys on top of the template's. A child named like one of the template's changes that child
// by the same rules; any other child is added after the template's.
void overlay(json& base, json& own) {
    // Each of these replaces the template's value whole, so an own "transform" is not merged with
    // the template's. "name" is missing because fromFile and copyOf set it themselves, and a
    // matched child already has the same one.
    for (const char* key : {"id", "tag", "layer", "active", "transform"}) {
        if (own.contains(key)) {
            base[key] = std::move(own[key]);
        }
    }
    if (own.contains("components")) {
        mergeComponents(base, own["components"]);
    }
    if (!own.contains("children")) {
        return;
    }
    json& children = base["children"];
    if (!children.is_array()) {
        children = json::array();
    }
    for (json& child : own["children"]) {
        // A child with its own "from" is added even when a template child shares its name; its
        // content is left to the later walk over the children.
        json* existing = child.is_object() && !child.contains("from")
                             ? firstWith(children, "name", child.value("name", json()))
                             : nullptr;
        if (existing) {
            overlay(*existing, child);
        } else {
            children.push_back(std::move(child));
        }
    }
}

// Whether another object of the list has this name.
bool namedTwice(const json& list, const json& name) {
    return std::count_if(list.begin(), list.end(), [&](const json& other) {
               return other.is_object() && other.value("name", json()) == name;
           }) > 1;
}

// Named where it stands, inactive and built from an object file, with no keys of its own beyond these: the
// level root's missions.
bool standsInactive(const json& object) {
    // The file name and the "active" test account for two of the three keys, and deferList has
    // already checked the third, "name". An object with, say, an "id" or a "transform" of its own
    // has more keys and is not set aside.
    return object.size() == 3 && namesFile(object) && object.value("active", json()) == false;
}

// The object at a path of names in a list of objects whose names along it are unique.
json* objectAt(json& list, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (json& object : list) {
        if (!object.is_object() || object.value("name", json()) != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return &object;
        }
        const auto children = object.find("children");
        return children == object.end() ? nullptr : objectAt(*children, path.substr(slash + 1));
    }
    return nullptr;
}

// The references a document's field values make and the ids its objects declare.
class NamedInText {
public:
    void gatherList(const json& list) {
        if (!list.is_array()) {
            return;
        }
        for (const json& object : list) {
            if (object.is_object()) {
                gatherObject(object);
            }
        }
    }

    bool namesUnknownId() const {
        return std::any_of(idsNamed_.begin(), idsNamed_.end(),
                           [&](const std::string& id) { return !idsDeclared_.contains(id); });
    }

    // For the path "Level/M1", the texts "Level/M1" and "Level/M1/Door" count and "Level/M10" does
    // not. Field strings without a leading "#" are all compared, meant as references or not; a
    // chance match merely builds the part early.
    bool namesPartOf(std::string_view path) const {
        return std::any_of(paths_.begin(), paths_.end(), [&](std::string_view text) {
            return text.starts_with(path) && (text.size() == path.size() || text[path.size()] == '/');
        });
    }

private:
    void gatherObject(const json& object) {
        if (const auto id = object.find("id"); id != object.end() && id->is_string()) {
            idsDeclared_.insert(id->get<std::string>());
        }
        if (const auto components = object.find("components");
            components != object.end() && components->is_array()) {
            for (const json& component : *components) {
                if (component.is_object() && component.contains("fields")) {
                    gatherValue(component["fields"]);
                }
            }
        }
        if (const auto children = object.find("children"); children != object.end()) {
            gatherList(*children);
        }
    }

    void gatherValue(const json& value) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            if (text.starts_with('#')) {
                idsNamed_.push_back(text.substr(1));
            } else {
                paths_.push_back(text);
            }
            return;
        }
        if (value.is_structured()) {
            for (const json& element : value) {
                gatherValue(element);
            }
        }
    }

    // Views into the strings of the document given to gatherList, which must therefore outlive
    // them and stay unchanged until the last query. The ids below are copies.
    std::vector<std::string_view> paths_;
    std::vector<std::string> idsNamed_;
    std::set<std::string> idsDeclared_;
};

} // namespace

json SceneIncludes::expand(json document, std::vector<std::string>& problems) {
    // problem() writes through this pointer, so it is set before any other step and is good only
    // while the caller's list lives.
    problems_ = &problems;
    json result = std::move(document);
    if (!result.is_object()) {
        return result;
    }
    // Has to come before readFiles, which would otherwise build these parts: it goes by the "from"
    // that deferList takes out.
    if (deferring_ && result.contains("objects")) {
        deferList(result["objects"], "");
    }
    // Object files first: what they hold may be built from the included templates.
    const Source scene{folder_, label_};
    const auto readAll = [&](json& object, const std::string& path) { readFiles(object, path, scene); };
    for (const auto& [key, prefix] : {std::pair{"objects", ""}, std::pair{"templates", "$"}}) {
        if (result.contains(key)) {
            forEachNamed(result[key], prefix, readAll);
        }
    }
    if (result.contains("include")) {
        // Without an "include" key, a "from" that names a template is left in the document
        // untouched; expandDeferred follows the same flag.
        included_ = true;
        json& templates = result["templates"];
        if (templates.is_null()) {
            templates = json::array();
        }
        readIncludes(result["include"], templates);
        // The templates reference stays usable: json keeps an object's keys in a std::map, where
        // erasing one entry does not move the others.
        result.erase("include");
        if (result.contains("objects")) {
            expandList(result["objects"], "");
        }
        expandList(templates, "$");
    }
    buildNamedParts(result);
    return result;
}

void SceneIncludes::deferList(json& list, const std::string& prefix) {
    if (!list.is_array()) {
        return;
    }
    for (json& object : list) {
        // A part is found again by its path, so only one of a name is left for later.
        if (!object.is_object() || !object.value("name", json()).is_string() ||
            namedTwice(list, object["name"])) {
            continue;
        }
        const std::string path = prefix + object["name"].get<std::string>();
        if (standsInactive(object)) {
            // The whole object is kept for later, while a stub with its "name" and "active" stays
            // behind and holds its place among its siblings.
            deferred_.push_back({path, object});
            object.erase("from");
        } else if (!namesFile(object) && object.contains("children")) {
            deferList(object["children"], path + "/");
        }
    }
}

// A part the rest of the document names is built with it, so the name resolves as it always did. An "#id"
// the document does not hold may be in any part: then every part is built.
void SceneIncludes::buildNamedParts(json& document) {
    if (deferred_.empty()) {
        return;
    }
    NamedInText named;
    for (const char* key : {"objects", "templates"}) {
        if (document.contains(key)) {
            named.gatherList(document[key]);
        }
    }
    // Decided before anything is built: the references gathered point into the document's text.
    const bool unknownId = named.namesUnknownId();
    std::vector<Deferred> now;
    std::vector<Deferred> left;
    for (Deferred& part : deferred_) {
        (unknownId || named.namesPartOf(part.path) ? now : left).push_back(std::move(part));
    }
    deferred_ = std::move(left);
    const Source scene{folder_, label_};
    for (Deferred& part : now) {
        // The pointer is used unchecked: this relies on deferList setting aside only objects whose
        // names are unique along their path, and on the stub still standing there.
        json& object = *objectAt(document["objects"], part.path);
        object = fromFile(std::move(part.own), part.path, scene);
        if (included_) {
            expandObject(object, part.path);
        }
    }
}

// part.own is copied, so the same part can be expanded again, and under another path than the one
// it was found at. origins_ is cleared first and then tells of this part alone.
json SceneIncludes::expandDeferred(const Deferred& part, const std::string& path,
                                   std::vector<std::string>& problems) {
    problems_ = &problems;
    origins_.clear();
    json object = fromFile(part.own, path, Source{folder_, label_});
    if (included_) {
        expandObject(object, path);
    }
    return object;
}

void SceneIncludes::readIncludes(const json& list, json& templates) {
    if (!list.is_array()) {
        problem(label_, "\"include\": expected a list of template files, found " + list.dump());
        return;
    }
    for (const json& entry : list) {
        if (!entry.is_string()) {
            problem(label_, "\"include\": expected a file name, found " + entry.dump());
            continue;
        }
        const std::string name = entry.get<std::string>();
        const std::string where = label_ + ": include " + quoted(name);
        if (!liesInside(folder_ / name, root_)) {
            problem(where, "the file lies outside the content folder " + root_.string());
            continue;
        }
        json included;
        try {
            included = SceneLoader::readDocument(folder_ / name);
        } catch (const SceneError& e) {
            problem(where, e.what());
            continue;
        }
        if (!included.is_object() || included.size() != 1 || !included.contains("templates") ||
            !included["templates"].is_array()) {
            problem(where, "expected {\"templates\": [...]} and nothing else");
            continue;
        }
        for (json& object : included["templates"]) {
            const std::string root = object.is_object() ? object.value("name", "") : "";
            // readFiles has already run over the document when includes are read, so an object
            // file named by a template would not be built.
            if (root.empty() || namesFile(object) || partMentionsFrom(object)) {
                problem(where, "a template needs a \"name\", and only its root may use \"from\", naming a "
                               "template included before it");
            } else if (shared_.contains(root)) {
                problem(where, "a template named " + quoted(root) + " is already included");
            } else {
                // A variant (a premium machine) is built from a template included before it.
                if (object.contains("from")) {
                    object = copyOf(std::move(object), "$" + root);
                }
                // shared_ grows as the list is read, so a variant finds only templates from
                // earlier entries or from further up in its own file. The document gets one copy;
                // shared_ keeps the other as the source for copyOf.
                templates.push_back(object);
                shared_.emplace(root, std::move(object));
            }
        }
    }
}

void SceneIncludes::expandList(json& list, const std::string& prefix) {
    forEachNamed(list, prefix, [this](json& object, const std::string& path) { expandObject(object, path); });
}

void SceneIncludes::expandObject(json& object, const std::string& path) {
    if (object.contains("from")) {
        object = copyOf(std::move(object), path);
    }
    // Done after the copy, because children the object adds to the template's may have a "from" of
    // their own.
    forEachChild(object, path,
                 [this](json& child, const std::string& childPath) { expandObject(child, childPath); });
}

void SceneIncludes::readFiles(json& object, const std::string& path, const Source& at) {
    if (namesFile(object)) {
        object = fromFile(std::move(object), path, at);
        return;
    }
    forEachChild(object, path,
                 [&](json& child, const std::string& childPath) { readFiles(child, childPath, at); });
}

json SceneIncludes::fromFile(json own, const std::string& path, const Source& at) {
    const std::string name = own["from"].get<std::string>();
    // Taken out before the checks, so the early returns below hand back an object that keeps its
    // own keys but no longer asks for a file.
    own.erase("from");
    const std::string where = at.label + ": object " + quoted(path);
    // Normalised so that "Parts/../Door.json" and "Door.json" compare equal in reading_, the chain
    // of files being expanded around this one. If A.json has a part from B.json and B.json one
    // from A.json, the chain is A, B when A comes up again, and the recursion ends there.
    const std::filesystem::path file = (at.folder / name).lexically_normal();
    if (std::find(reading_.begin(), reading_.end(), file) != reading_.end()) {
        problem(where, "\"from\": " + quoted(name) + " is built from itself");
        return own;
    }
    if (!liesInside(file, root_)) {
        problem(where,
                "\"from\": " + quoted(name) + ": the file lies outside the content folder " + root_.string());
        return own;
    }
    json base;
    try {
        base = SceneLoader::readDocument(file);
    } catch (const SceneError& e) {
        problem(where, std::string("\"from\": ") + e.what());
        return own;
    }
    if (!base.is_object()) {
        problem(where, "\"from\": " + file.string() + ": expected one object {\"name\": ...}");
        return own;
    }
    const Source inside{file.parent_path(), file.string()};
    origins_.push_back({path, inside.label});
    // Done before nested files are read, so it meets only the text of this file. Nested files are
    // treated in their own fromFile call, with their own path as the mount.
    relativeReferences(base, path, path, inside.label);
    reading_.push_back(file);
    // The root of an object file may itself name another object file; base then becomes that
    // file's result, built at the same path.
    readFiles(base, path, inside);
    // Taken off again so that two siblings can use the same file; only a file inside itself is
    // refused.
    reading_.pop_back();
    if (own.contains("name")) {
        base["name"] = own["name"];
    }
    overlay(base, own);
    // What is still built from a file came with the object's own keys, whose file names start from its
    // folder.
    forEachChild(base, path,
                 [&](json& child, const std::string& childPath) { readFiles(child, childPath, at); });
    return base;
}

void SceneIncludes::relativeReferences(json& object, const std::string& mount, const std::string& path,
                                       const std::string& label) {
    const auto components = object.find("components");
    if (components != object.end() && components->is_array()) {
        for (json& component : *components) {
            if (!component.is_object() || !component.value("fields", json()).is_object()) {
                continue;
            }
            for (auto& [field, value] : component["fields"].items()) {
                std::vector<std::string> leaving;
                makeAbsolute(value, mount, leaving);
                for (const std::string& reference : leaving) {
                    problem(label + ": object " + quoted(path) + ": component " + typeOf(component) +
                                ": field " + quoted(field),
                            quoted(reference) + " leaves the object of its file");
                }
            }
        }
    }
    // The mount stays the same all the way down while the path grows: "./Handle" in a child still
    // starts at the root object of the file, and childPath serves the messages.
    forEachChild(object, path, [&](json& child, const std::string& childPath) {
        relativeReferences(child, mount, childPath, label);
    });
}

json SceneIncludes::copyOf(json own, const std::string& path) {
    const json from = own["from"];
    own.erase("from");
    // A "from" that is not a string is reported like an unknown name. shared_ holds only included
    // templates, so one the document declares itself is not found here.
    const auto found = from.is_string() ? shared_.find(from.get<std::string>()) : shared_.end();
    if (found == shared_.end()) {
        problem(label_ + ": object " + quoted(path), "\"from\": no included template " + from.dump());
        return own;
    }
    json copy = found->second;
    if (own.contains("name")) {
        copy["name"] = own["name"];
    }
    overlay(copy, own);
    // Comes last so that references in the object's own keys are turned too. For a variant
    // "Premium" built from "Machine", "$Machine/Slot" becomes "$Premium/Slot", which a later copy
    // of Premium turns into a path of its own.
    retarget(copy, "$" + found->first, path);
    return copy;
}

void SceneIncludes::problem(const std::string& where, const std::string& what) {
    problems_->push_back(where + ": " + what);
}

} // namespace sw
