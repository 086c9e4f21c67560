/*
 * Turns the JSON of a scene file into staged objects, and later fills in objects whose content was
 * left unread at load. A load runs from readDocument() to parse(), where SceneIncludes first
 * expands the document and a SceneBuilder then stages the objects and reads component fields in a
 * second step. Problems gather as lines of text, and the stage that found them ends by throwing
 * them together as one SceneError, so a failed load returns no objects. buildDeferred() uses the
 * same builder on one object of a live scene, with that scene's roots, ids and templates open to
 * lookups, and puts the object back as it stood if the build fails.
 */
#include "platform/SceneLoader.h"

#include "platform/ContentPath.h"
#include "platform/GameObject.h"
#include "platform/JsonText.h"
#include "platform/Scene.h"
#include "platform/SceneIncludes.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace sw {

namespace {

using nlohmann::json;

// checkKeys() reports a key that is not in the list for its level, so a new key has to be added
// here as well as read below. "from" and "include" are absent because SceneIncludes has expanded
// them before the builder sees the document.
constexpr std::string_view documentKeys[] = {"objects", "templates"};
constexpr std::string_view objectKeys[] = {"name",   "id",        "tag",        "layer",
                                           "active", "transform", "components", "children"};
constexpr std::string_view transformKeys[] = {"position", "rotation", "scale"};
constexpr std::string_view componentKeys[] = {"type", "enabled", "fields"};

std::string inQuotes(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// The separator goes in only once there is text, so {"a", "b"} gives "a, b" and an empty list
// gives an empty string.
template <class Names>
std::string listed(const Names& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

// Where a problem is: the file, then the object ("$" before a template's path), then the component.
struct Place {
    // Null for a problem of the file as a whole; describe() then gives the file label alone.
    GameObject* object = nullptr;
    bool inTemplate = false;
    // Stays null until the component's type has been found; before that, messages name the
    // component by its index.
    const TypeInfo* component = nullptr;
};

using LiveIds = std::unordered_map<std::string, Ref<GameObject>>;

// Builds one file's objects in two passes: every object and component is staged first, then the fields are
// read, so a reference may point forward. Problems are collected rather than thrown, so one run reports all.
class SceneBuilder : public RefResolver {
public:
    // With a live scene, builds a part of it: references resolve against the scene as it stands.
    SceneBuilder(World& world, std::string label, std::vector<ObjectFileOrigin> origins,
                 const Scene* live = nullptr, const LiveIds* liveIds = nullptr)
        : world_(world)
        , registry_(world.registry())
        , label_(std::move(label))
        , origins_(std::move(origins))
        , live_(live)
        , liveIds_(liveIds) {
        // In a live build paths start from the scene's own roots as they are now. In a file load
        // the list starts empty and registerName() fills it.
        if (live_) {
            roots_ = live_->roots();
        }
    }

    void build(const json& document);
    // The object's keys and components, and its children made under it.
    void buildInto(const json& data, GameObject& object);
    // Call it after build() or buildInto(), while the JSON given to them still exists unchanged:
    // the pending fields point into it.
    void readFields();
    StagedScene& staged() { return staged_; }
    std::vector<std::string> problems() const;

    // Gives null when nothing matches and throws FieldError when a path names more than one
    // object.
    GameObject* object(const std::string& reference) const override;
    std::unordered_map<std::string, GameObject*> ids() const {
        std::unordered_map<std::string, GameObject*> found;
        for (const auto& [id, place] : ids_) {
            found.emplace(id, place.object);
        }
        return found;
    }

private:
    // A field noted in the first pass and read in the second. The pointers are borrowed, and
    // `value` points into the caller's document rather than to a copy.
    struct PendingField {
        Component* component;
        const FieldInfo* field;
        const json* value;
        bool inTemplate;
    };

    void buildList(const json& document, std::string_view key, bool templates);
    // `depth` is 1 for a root object and grows by one for each level of children.
    void buildObject(const json& data, GameObject* parent, std::size_t index, int depth = 1);
    void fill(const json& data, GameObject& object, const Place& place, int depth);
    GameObject* withId(const std::string& id) const;
    GameObject* templateRoot(std::string_view name) const;
    bool registerName(GameObject& object, const Place& place);
    void readId(const json& data, const Place& place);
    void readLook(const json& data, GameObject& object, const Place& place);
    void readTransform(const json& data, GameObject& object, const Place& place);
    void readComponents(const json& data, GameObject& object, const Place& place);
    void readComponent(const json& data, GameObject& object, std::size_t index, const Place& place);
    // True only if the key is there and could be read. A missing key gives false without a
    // problem, so callers simply leave the object's present value alone.
    template <class T>
    bool readKey(const json& data, std::string_view key, T& out, const Place& place,
                 std::string_view context = {});
    void checkKeys(const json& data, std::span<const std::string_view> allowed, const Place& place,
                   std::string_view context = {});
    GameObject* unique(const std::vector<GameObject*>& found, const std::string& reference) const;

    std::string describe(const Place& place) const;
    const std::string& fileOf(const std::string& path) const;
    std::string objectText(const Place& place) const;
    std::string unnamedText(const GameObject* parent, std::size_t index) const;
    void problem(const Place& place, const std::string& what) { problem(describe(place), what); }
    // A file with thousands of problems lists the first of them and counts the rest.
    void problem(const std::string& where, const std::string& what) {
        if (problems_.size() < SceneLoader::maxProblems) {
            problems_.push_back(where + ": " + what);
        } else {
            ++moreProblems_;
        }
    }

    World& world_;
    const TypeRegistry& registry_;
    std::string label_;
    std::vector<ObjectFileOrigin> origins_;
    // Both are null while a whole file is loaded. Set, they let lookups go on to the running scene
    // when the builder's own ids and templates have no match.
    const Scene* live_;
    const LiveIds* liveIds_;
    bool inTemplates_ = false; // building the "templates" list
    StagedScene staged_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string, GameObject*> templateRoots_;
    // Holds the whole Place, so that a second use of an id can be reported with the object that
    // has it already.
    std::unordered_map<std::string, Place> ids_;
    std::vector<PendingField> pending_;
    std::vector<std::string> problems_;
    std::size_t moreProblems_ = 0;
};

// The closing line appears only when the limit was passed: five problems over it give the full
// list and then "and 5 more problems".
std::vector<std::string> SceneBuilder::problems() const {
    std::vector<std::string> all = problems_;
    if (moreProblems_ > 0) {
        all.push_back(label_ + ": and " + std::to_string(moreProblems_) + " more problems");
    }
    return all;
}

std::string SceneBuilder::objectText(const Place& place) const {
    return "object \"" + std::string(place.inTemplate ? "$" : "") + place.object->path() + "\"";
}

// The file an object's text is in: the object file the nearest object built from one came from, else the
// scene.
const std::string& SceneBuilder::fileOf(const std::string& path) const {
    const ObjectFileOrigin* nearest = nullptr;
    for (const ObjectFileOrigin& origin : origins_) {
        // The path must end or go on with "/" right after the origin's path: "Canvas" covers
        // "Canvas" and "Canvas/Panel" but not "CanvasTop". The size test comes first, so the index
        // is used only when the path is the longer one.
        const bool inside = path.starts_with(origin.path) &&
                            (path.size() == origin.path.size() || path[origin.path.size()] == '/');
        // Object files can nest, so several origins may cover one path. The longest is the
        // innermost file, the one that holds the text.
        if (inside && (!nearest || origin.path.size() > nearest->path.size())) {
            nearest = &origin;
        }
    }
    return nearest ? nearest->file : label_;
}

std::string SceneBuilder::describe(const Place& place) const {
    if (!place.object) {
        return label_;
    }
    // The "$" keeps a template apart from a scene object of the same name: "$Door" does not begin
    // with "Door", so it cannot pick up that object's file.
    std::string text = fileOf(std::string(place.inTemplate ? "$" : "") + place.object->path());
    text += ": " + objectText(place);
    if (place.component) {
        text += ": component " + place.component->name;
    }
    return text;
}

// An object without a usable name goes by its place in its list, counting from 0: "Canvas/[2]".
std::string SceneBuilder::unnamedText(const GameObject* parent, std::size_t index) const {
    // Works from the parent and inTemplates_ because the entry was refused before an object was
    // made for it.
    const std::string path =
        (inTemplates_ ? "$" : "") + (parent ? parent->path() + "/" : "") + "[" + std::to_string(index) + "]";
    return fileOf(path) + ": object \"" + path + "\"";
}

template <class T>
bool SceneBuilder::readKey(const json& data, std::string_view key, T& out, const Place& place,
                           std::string_view context) {
    const auto it = data.find(key);
    if (it == data.end()) {
        return false;
    }
    // The builder hands itself to the codec as the resolver for references. Only FieldError
    // becomes a problem line here; another exception would leave the builder.
    try {
        FieldCodec<T>::read(*it, out, *this);
        return true;
    } catch (const FieldError& e) {
        problem(place, std::string(context) + inQuotes(key) + ": " + e.what());
        return false;
    }
}

void SceneBuilder::checkKeys(const json& data, std::span<const std::string_view> allowed, const Place& place,
                             std::string_view context) {
    // Each unknown key gets its own line, and the caller still reads the keys it knows, so one
    // misspelling does not hide later problems.
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            problem(place, std::string(context) + "unknown key " + inQuotes(it.key()) + "; expected one of " +
                               listed(allowed));
        }
    }
}

void SceneBuilder::build(const json& document) {
    if (!document.is_object()) {
        problem(label_, "expected {\"objects\": [...], \"templates\": [...]}, found " + shownValue(document));
        return;
    }
    checkKeys(document, documentKeys, Place{});
    // Both lists share ids_, so the order decides who is blamed for a clash: an id used in a
    // template and again in an object is reported at the object.
    buildList(document, "templates", true);
    buildList(document, "objects", false);
}

void SceneBuilder::buildList(const json& document, std::string_view key, bool templates) {
    const auto it = document.find(key);
    if (it == document.end()) {
        return;
    }
    if (!it->is_array()) {
        problem(label_, inQuotes(key) + ": expected a list of objects, found " + shownValue(*it));
        return;
    }
    // Holds for the whole tree below each entry: it picks the staged list and the "$" in messages.
    // A live build does not come through here, so its flag stays false and its parts land in
    // staged_.objects.
    inTemplates_ = templates;
    for (std::size_t i = 0; i < it->size(); ++i) {
        buildObject((*it)[i], nullptr, i);
    }
}

void SceneBuilder::buildObject(const json& data, GameObject* parent, std::size_t index, int depth) {
    // A refused entry is dropped with everything under it: its children and components are not
    // looked at, so their problems show only once this one is mended.
    if (!data.is_object()) {
        problem(unnamedText(parent, index), "expected an object {\"name\": ...}, found " + shownValue(data));
        return;
    }
    const auto name = data.find("name");
    if (name == data.end()) {
        problem(unnamedText(parent, index), "missing \"name\"");
        return;
    }
    // "/" separates the steps of a reference path, so an object with one in its name could not be
    // reached by path.
    if (!name->is_string() || name->get_ref<const std::string&>().empty() ||
        name->get_ref<const std::string&>().find('/') != std::string::npos) {
        problem(unnamedText(parent, index),
                "\"name\": expected a name without \"/\", found " + shownValue(*name));
        return;
    }
    // Objects of every depth go into one flat list, each parent ahead of its children. parse()
    // relies on this to mark whole templates, and buildDeferred() to find what was made under its
    // object.
    const std::shared_ptr<GameObject> object = world_.stageObject(name->get<std::string>());
    (inTemplates_ ? staged_.templates : staged_.objects).push_back(object);
    if (parent) {
        object->transform().setParent(&parent->transform(), false);
    }
    const Place place{object.get(), inTemplates_};
    if (!parent && !registerName(*object, place)) {
        return;
    }
    fill(data, *object, place, depth);
}

// The object already exists, so its "name" is accepted as a known key but not applied.
void SceneBuilder::buildInto(const json& data, GameObject& object) {
    if (!data.is_object()) {
        problem(label_, "expected one object {\"name\": ...}, found " + shownValue(data));
        return;
    }
    // Counts the parents above, so the nesting limit holds for the whole live tree and not just
    // the new part: an object at "A/B/C" has two parents and starts at depth 3.
    int depth = 1;
    for (const Transform* above = object.transform().parent(); above; above = above->parent()) {
        ++depth;
    }
    fill(data, object, Place{&object, false}, depth);
}

// Common to new objects and to buildInto(). Component fields are only queued here, as they may
// refer to objects not staged yet.
void SceneBuilder::fill(const json& data, GameObject& object, const Place& place, int depth) {
    checkKeys(data, objectKeys, place);
    readId(data, place);
    readLook(data, object, place);
    readTransform(data, object, place);
    readComponents(data, object, place);

    const auto children = data.find("children");
    if (children == data.end()) {
        return;
    }
    if (!children->is_array()) {
        problem(place, "\"children\": expected a list of objects, found " + shownValue(*children));
        return;
    }
    // An object at the deepest allowed level may still carry an empty list. Refusing a filled one
    // also bounds the recursion between fill() and buildObject().
    if (!children->empty() && depth >= SceneLoader::maxObjectDepth) {
        problem(place, "\"children\": objects nest deeper than " +
                           std::to_string(SceneLoader::maxObjectDepth) + " levels");
        return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        buildObject((*children)[i], &object, i, depth + 1);
    }
}

// Root objects are where paths start; template roots are what "$Name" finds, so their names must be unique.
bool SceneBuilder::registerName(GameObject& object, const Place& place) {
    // Two roots may share a name; it becomes a problem only when a reference uses that name, in
    // unique().
    if (!inTemplates_) {
        roots_.push_back(&object);
        return true;
    }
    // emplace() leaves the first template in place, so "$Name" keeps its meaning and the second
    // one is reported and not filled.
    if (!templateRoots_.emplace(object.name(), &object).second) {
        problem(place, "a template named " + inQuotes(object.name()) + " is already declared");
        return false;
    }
    return true;
}

void SceneBuilder::readId(const json& data, const Place& place) {
    std::string id;
    if (!readKey(data, "id", id, place)) {
        return;
    }
    if (id.empty()) {
        problem(place, "\"id\": expected a non-empty string, found \"\"");
        return;
    }
    if (liveIds_ && liveIds_->contains(id) && liveIds_->at(id)) {
        problem(place,
                "id " + inQuotes(id) + " is already used by object " + inQuotes(liveIds_->at(id)->path()));
        return;
    }
    // On a clash the first holder keeps the id, and the message names it through the stored Place.
    const auto [it, added] = ids_.emplace(id, place);
    if (!added) {
        problem(place, "id " + inQuotes(id) + " is already used by " + objectText(it->second));
    }
}

// Keys left out change nothing. That matters for a deferred object, which keeps the tag and layer
// it has in the running game unless its data names others.
void SceneBuilder::readLook(const json& data, GameObject& object, const Place& place) {
    std::string tag;
    if (readKey(data, "tag", tag, place)) {
        if (tag.empty()) {
            problem(place, "\"tag\": expected a non-empty string, found \"\"");
        } else {
            object.setTag(std::move(tag));
        }
    }
    std::string layer;
    if (readKey(data, "layer", layer, place)) {
        // Files give a layer by name; the object stores the number registered for it.
        if (const auto number = registry_.layers().find(layer)) {
            object.setLayer(*number);
        } else {
            problem(place, "unknown layer " + inQuotes(layer));
        }
    }
    bool active = true;
    if (readKey(data, "active", active, place)) {
        object.setActive(active);
    }
}

void SceneBuilder::readTransform(const json& data, GameObject& object, const Place& place) {
    const auto transform = data.find("transform");
    if (transform == data.end()) {
        return;
    }
    if (!transform->is_object()) {
        problem(place,
                "\"transform\": expected {\"position\": ..., \"rotation\": ..., \"scale\": ...}, found " +
                    shownValue(*transform));
        return;
    }
    checkKeys(*transform, transformKeys, place, "transform: ");
    // One variable serves all three reads. Each setter runs only after its own read succeeded, so
    // a failed or missing key cannot pass on the value of the one before.
    Vec3 value;
    if (readKey(*transform, "position", value, place, "transform: ")) {
        object.transform().setLocalPosition(value);
    }
    if (readKey(*transform, "rotation", value, place, "transform: ")) {
        object.transform().setLocalEulerAngles(value);
    }
    if (readKey(*transform, "scale", value, place, "transform: ")) {
        object.transform().setLocalScale(value);
    }
}

void SceneBuilder::readComponents(const json& data, GameObject& object, const Place& place) {
    const auto components = data.find("components");
    if (components == data.end()) {
        return;
    }
    if (!components->is_array()) {
        problem(place, "\"components\": expected a list of components, found " + shownValue(*components));
        return;
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
        readComponent((*components)[i], object, i, place);
    }
}

void SceneBuilder::readComponent(const json& data, GameObject& object, std::size_t index,
                                 const Place& place) {
    const auto which = [index] { return "component " + std::to_string(index) + ": "; };
    if (!data.is_object()) {
        problem(place, which() + "expected {\"type\": ..., \"fields\": {...}}, found " + shownValue(data));
        return;
    }
    const auto typeName = data.find("type");
    // A "type" that is not a string is reported in the same words as a missing one.
    if (typeName == data.end() || !typeName->is_string()) {
        problem(place, which() + "missing \"type\"");
        return;
    }
    const TypeInfo* type = registry_.find(typeName->get_ref<const std::string&>());
    if (!type) {
        problem(place, "unknown component type " + inQuotes(typeName->get_ref<const std::string&>()));
        return;
    }
    // From here on messages name the component by its type instead of its index.
    const Place at{place.object, place.inTemplate, type};
    checkKeys(data, componentKeys, at);
    const std::shared_ptr<Component> component = world_.stageComponent(object, *type);
    bool enabled = true;
    if (readKey(data, "enabled", enabled, at)) {
        component->setEnabled(enabled);
    }
    const auto fields = data.find("fields");
    if (fields == data.end()) {
        return;
    }
    if (!fields->is_object()) {
        problem(at, "\"fields\": expected {\"fieldName\": value, ...}, found " + shownValue(*fields));
        return;
    }
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        const FieldInfo* field = type->field(it.key());
        // The message lists the fields the type does have. The loop then goes on, so the remaining
        // fields are still queued.
        if (!field) {
            std::vector<std::string_view> names;
            for (const FieldInfo& known : type->fields) {
                names.push_back(known.name);
            }
            problem(at, "unknown field " + inQuotes(it.key()) + "; " + type->name +
                            (names.empty() ? " has no fields" : " has " + listed(names)));
            continue;
        }
        // The address of the value inside the document is stored, which is why the document may
        // not be moved or changed before readFields().
        pending_.push_back({component.get(), field, &it.value(), place.inTemplate});
    }
}

void SceneBuilder::readFields() {
    // Every object and id of the document is known by now, so forward references resolve. A field
    // that fails gives one line and the rest are still read.
    for (const PendingField& pending : pending_) {
        try {
            // Catches std::exception rather than just FieldError, so whatever a field's reader
            // throws of that kind is reported with its object, component and field.
            pending.field->read(*pending.component, *pending.value, *this);
        } catch (const std::exception& e) {
            const Place at{&pending.component->gameObject(), pending.inTemplate, pending.component->type()};
            problem(at, "field " + inQuotes(pending.field->name) + ": " + e.what());
        }
    }
}

// Every object at `path` below `from`, so that a path naming two objects is caught rather than guessed. A
// live object whose content is deferred is built first.
void collectPath(Transform& from, std::string_view path, std::vector<GameObject*>& found) {
    // Comes before the loop because building can add to the children walked there.
    from.gameObject().world().buildDeferred(from.gameObject());
    const auto slash = path.find('/');
    // For "Panel/Icon" the head is "Panel" and the recursion looks for "Icon". With no slash
    // substr() takes the whole text, and this is the last step.
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : from.children()) {
        if (child->gameObject().name() != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            found.push_back(&child->gameObject());
        } else {
            collectPath(*child, path.substr(slash + 1), found);
        }
    }
}

// The FieldError thrown here goes up through the field being read and ends as a problem line of
// that field.
GameObject* SceneBuilder::unique(const std::vector<GameObject*>& found, const std::string& reference) const {
    if (found.size() > 1) {
        throw FieldError(inQuotes(reference) + " names " + std::to_string(found.size()) +
                         " objects; give the one you mean an \"id\" and write \"#id\"");
    }
    return found.empty() ? nullptr : found.front();
}

// Ids of the document being built win over those of the live scene. Null means that neither has
// it.
GameObject* SceneBuilder::withId(const std::string& id) const {
    if (const auto it = ids_.find(id); it != ids_.end()) {
        return it->second.object;
    }
    if (!liveIds_) {
        return nullptr;
    }
    const auto it = liveIds_->find(id);
    return it == liveIds_->end() ? nullptr : it->second.get();
}

GameObject* SceneBuilder::templateRoot(std::string_view name) const {
    if (const auto it = templateRoots_.find(std::string(name)); it != templateRoots_.end()) {
        return it->second;
    }
    return live_ ? live_->templateNamed(std::string(name)) : nullptr;
}

// Takes three forms: "#id" finds by id, "$Door/Handle" goes from the template "Door" to its child
// "Handle", and "Canvas/Panel" starts at a root object.
GameObject* SceneBuilder::object(const std::string& reference) const {
    if (reference.starts_with('#')) {
        const std::string id = reference.substr(1);
        GameObject* found = withId(id);
        if (found || !live_) {
            return found;
        }
        // An id the scene does not know yet may be in one of its parts still to be built.
        const std::vector<std::shared_ptr<GameObject>> objects = world_.objects(); // a build adds to it
        for (const auto& part : objects) {
            if (part->deferred() && part->scene() == live_) {
                // Parts are built one at a time until the id turns up, and those built on the way
                // stay built. A part whose build is under way has already given up its deferred_,
                // so it is not entered again.
                world_.buildDeferred(*part);
                if ((found = withId(id))) {
                    break;
                }
            }
        }
        return found;
    }
    const bool toTemplate = reference.starts_with('$');
    // A view into `reference`, cut without copying: "$Door/Handle" becomes "Door/Handle", with
    // "Door" as the head.
    const std::string_view path = std::string_view(reference).substr(toTemplate ? 1 : 0);
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    std::vector<GameObject*> found;
    auto collectFrom = [&](GameObject* top) {
        if (slash == std::string_view::npos) {
            found.push_back(top);
        } else {
            collectPath(top->transform(), path.substr(slash + 1), found);
        }
    };
    if (toTemplate) {
        if (GameObject* root = templateRoot(head)) {
            collectFrom(root);
        }
        return unique(found, reference);
    }
    // Goes through all the roots instead of stopping at the first match, so that unique() can tell
    // when two of them lead to the same path.
    for (GameObject* root : roots_) {
        if (root->name() == head) {
            collectFrom(root);
        }
    }
    GameObject* named = unique(found, reference);
    if (named) {
        world_.buildDeferred(*named); // a component reference to it needs its components
    }
    return named;
}

// What an object read before its content was built into it, so a build that fails can leave it as it stood.
struct StandingBefore {
    explicit StandingBefore(GameObject& object)
        : components(object.components().size())
        , tag(object.tag())
        , layer(object.layer())
        , position(object.transform().localPosition())
        , rotation(object.transform().localRotation())
        , scale(object.transform().localScale()) {}

    // Leaves the components to the caller. The active flag is not kept either, since
    // buildDeferred() removes "active" from the data before building.
    void restore(GameObject& object) const {
        object.setTag(tag);
        object.setLayer(layer);
        object.transform().setLocalPosition(position);
        object.transform().setLocalRotation(rotation);
        object.transform().setLocalScale(scale);
    }

    // A count is enough: a build adds components at the end, so cutting the list back to this size
    // removes just the new ones.
    std::size_t components;
    std::string tag;
    int layer;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

} // namespace

// The base class is set up before the member, so the joined text is made while `problems` is still
// whole, ahead of the move.
SceneError::SceneError(std::vector<std::string> problems)
    : std::runtime_error(joinLines(problems))
    , problems_(std::move(problems)) {}

// Returns the faults instead of throwing, so the caller decides what they mean; buildDeferred()
// only logs them.
std::vector<std::string> SceneLoader::designerFaults(const StagedScene& staged, const std::string& where) {
    std::vector<std::string> faults;
    for (const auto* objects : {&staged.objects, &staged.templates}) {
        for (const auto& object : *objects) {
            for (const auto& component : object->components()) {
                const TypeInfo* type = component->type();
                if (!type || !type->validate) {
                    continue;
                }
                std::vector<std::string> lines;
                // A check that throws counts as one fault of its component, and the other
                // components are still checked.
                try {
                    lines = type->validate(*component);
                } catch (const std::exception& e) {
                    lines = {std::string("its check failed: ") + e.what()};
                }
                // Every scene load runs this, so the object's path is spelt out only for a fault.
                for (const std::string& line : lines) {
                    faults.push_back(where + ": object \"" + referenceText(object.get()).get<std::string>() +
                                     "\": component " + type->name + ": " + line);
                }
            }
        }
    }
    return faults;
}

StagedScene SceneLoader::read(const std::filesystem::path& file, Deferral deferral) const {
    return parse(readDocument(file), file.string(), deferral);
}

// Throws SceneError at the first stage that has problems: expanding first, then building and
// reading fields together.
StagedScene SceneLoader::parse(nlohmann::json document, const std::string& fileLabel,
                               Deferral deferral) const {
    std::vector<std::string> includeProblems;
    // A file of the build list's content folder reads files from anywhere in it; any other, from its own
    // folder.
    const std::filesystem::path folder = std::filesystem::path(fileLabel).parent_path();
    const std::filesystem::path& content = world_.scenes().buildList().folder();
    // Kept by the deferred objects: they are built later from its templates.
    const auto includes =
        std::make_shared<SceneIncludes>(folder, fileLabel, liesInside(fileLabel, content) ? content : folder);
    if (deferral == Deferral::InactiveParts) {
        includes->deferInactiveFiles();
    }
    // Has to live until readFields() is done, as the builder keeps pointers into it.
    const json expanded = includes->expand(std::move(document), includeProblems);
    if (!includeProblems.empty()) {
        throw SceneError(std::move(includeProblems));
    }
    SceneBuilder builder(world_, fileLabel, includes->origins());
    builder.build(expanded);
    builder.readFields();
    if (auto problems = builder.problems(); !problems.empty()) {
        throw SceneError(std::move(problems));
    }
    // Every deferred object shares the one SceneIncludes, which therefore lives as long as the
    // last of them still waits to be built.
    for (const SceneIncludes::Deferred& part : includes->deferred()) {
        // Alone of its name all the way up, so its path finds it.
        builder.object(part.path)->deferred_ =
            std::make_shared<const DeferredPart>(DeferredPart{includes, part});
    }
    // The ids are plain pointers to objects the staged lists own, so they stay good when the lists
    // move from the builder to the result.
    StagedScene staged = std::move(builder.staged());
    staged.ids = builder.ids();
    for (const auto& object : staged.templates) {
        object->template_ = true;
    }
    return staged;
}

// The object must be deferred and stand in a scene, as both are used unchecked. Returns the
// objects made under it, without the object itself, and throws SceneError on problems.
std::vector<std::shared_ptr<GameObject>> SceneLoader::buildDeferred(GameObject& object) const {
    // Taken first: it is built once, and a lookup into it while it builds finds what is there so far.
    const std::shared_ptr<const DeferredPart> deferred = std::exchange(object.deferred_, nullptr);
    Scene& scene = *object.scene();
    std::vector<std::string> problems;
    // Uses the path the object has now, which may differ from the one it was loaded with.
    json data = deferred->includes->expandDeferred(deferred->part, object.path(), problems);
    if (!problems.empty()) {
        throw SceneError(std::move(problems));
    }
    // erase() by key throws on JSON that is not an object. Such data passes through here and is
    // reported by buildInto().
    if (data.is_object()) {
        data.erase("active"); // its flag is the game's by now
    }
    SceneBuilder builder(world_, deferred->includes->label(), deferred->includes->origins(), &scene,
                         &scene.ids_);
    // Taken before the build starts, since buildInto() may overwrite the tag, layer and transform
    // as it goes.
    const StandingBefore before(object);
    object.live_ = false; // what is added to it now attaches as to a staged object, and wakes with it
    builder.buildInto(data, object);
    builder.readFields();
    // Set back before the problems are looked at, so the object is live again whether the build
    // worked or not.
    object.live_ = true;
    if (auto lines = builder.problems(); !lines.empty()) {
        // It stays as it stood, empty; what was made under it goes with the builder.
        for (const auto& made : builder.staged().objects) {
            // Only direct children are detached; deeper objects hang from those and go with them.
            if (made->transform().parent() == &object.transform()) {
                made->setScene(nullptr);
                made->transform().setParent(nullptr, false);
            }
        }
        object.components_.resize(before.components);
        before.restore(object);
        throw SceneError(std::move(lines));
    }
    for (const auto& [id, found] : builder.ids()) {
        scene.ids_.emplace(id, Ref<GameObject>(found));
    }
    // A separate list for the check alone. The object is added because its own components are new
    // too, though it does not belong in the returned list.
    StagedScene built;
    built.objects = builder.staged().objects;
    built.objects.push_back(object.shared_from_this());
    // Heard when the content is built, as a scene's are when it loads.
    for (const std::string& fault : designerFaults(built, "scene \"" + scene.name() + "\"")) {
        world_.log().error(fault);
    }
    // Moved out last, after the ids and the check have used the objects.
    return std::move(builder.staged().objects);
}

nlohmann::json SceneLoader::readDocument(const std::filesystem::path& file) {
    // A folder or a pipe opens as a stream too, and then fails or blocks in reading.
    std::error_code error;
    std::ifstream in;
    // With an error code the call does not throw: a missing file gives false, the stream stays
    // closed and the problem is reported below.
    if (std::filesystem::is_regular_file(file, error)) {
        in.open(file, std::ios::binary);
    }
    // Read in one piece: growing a buffer through a stream reallocates a scene file's size many times over.
    const std::uintmax_t size = in.is_open() ? std::filesystem::file_size(file, error) : 0;
    if (!in.is_open() || error) {
        throw SceneError(file.string() + ": cannot open the file");
    }
    // Tested before the buffer is made, so an oversized file costs no memory.
    if (size > maxFileBytes) {
        throw SceneError(fmt::format("{}: the file is {} bytes long, over the limit of {} bytes",
                                     file.string(), size, maxFileBytes));
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the text to what was really read, in case the file became shorter after its size was
    // taken; otherwise zero bytes would trail the JSON.
    text.resize(static_cast<std::size_t>(in.gcount()));
    try {
        return parseJson(text);
    } catch (const JsonTextError& e) {
        throw SceneError(file.string() + ": malformed JSON: " + e.what());
    }
}

} // namespace sw
