#include "platform/SceneIncludes.h"

#include "platform/ContentPath.h"
#include "platform/SceneLoader.h"

#include <algorithm>

namespace sw {

namespace {

using nlohmann::json;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool mentionsFrom(const json& object) {
    if (!object.is_object()) {
        return false;
    }
    if (object.contains("from")) {
        return true;
    }
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) {
        return false;
    }
    return std::any_of(children->begin(), children->end(), mentionsFrom);
}

// Inside a copy, "$Name" and "$Name/Part" name the copy itself and its parts.
void retarget(json& value, const std::string& templateRef, const std::string& path) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!text.starts_with(templateRef)) {
            return; // most strings: no new string made to find that out
        }
        if (text.size() == templateRef.size()) {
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

} // namespace

json SceneIncludes::expand(json document, std::vector<std::string>& problems) {
    problems_ = &problems;
    json result = std::move(document);
    if (!result.is_object() || !result.contains("include")) {
        return result;
    }
    json& templates = result["templates"];
    if (templates.is_null()) {
        templates = json::array();
    }
    readIncludes(result["include"], templates);
    result.erase("include");
    if (result.contains("objects")) {
        expandList(result["objects"], "");
    }
    expandList(templates, "$");
    return result;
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
            if (root.empty() || mentionsFrom(object)) {
                problem(where, "a template needs a \"name\" and may not use \"from\"");
            } else if (shared_.contains(root)) {
                problem(where, "a template named " + quoted(root) + " is already included");
            } else {
                templates.push_back(object);
                shared_.emplace(root, std::move(object));
            }
        }
    }
}

void SceneIncludes::expandList(json& list, const std::string& prefix) {
    if (!list.is_array()) {
        return;
    }
    for (json& object : list) {
        if (object.is_object() && object.value("name", json()).is_string()) {
            expandObject(object, prefix + object["name"].get<std::string>());
        }
    }
}

void SceneIncludes::expandObject(json& object, const std::string& path) {
    if (object.contains("from")) {
        object = copyOf(std::move(object), path);
    }
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) {
        return;
    }
    for (json& child : *children) {
        if (child.is_object() && child.value("name", json()).is_string()) {
            expandObject(child, path + "/" + child["name"].get<std::string>());
        }
    }
}

json SceneIncludes::copyOf(json own, const std::string& path) {
    const json from = own["from"];
    own.erase("from");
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
    retarget(copy, "$" + found->first, path);
    return copy;
}

void SceneIncludes::problem(const std::string& where, const std::string& what) {
    problems_->push_back(where + ": " + what);
}

} // namespace sw
