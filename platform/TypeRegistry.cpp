/*
 * Holds the descriptions of component types and plain classes, and looks up their fields,
 * operations and statics by name. insert and insertClass create an entry that a TypeBuilder then
 * fills. Entries live on the heap behind unique_ptr, so the lookup maps, the builders and the
 * field closures can keep pointing at them while the lists grow. Lookups that find nothing return
 * null, while registering a component type twice throws.
 */
#include "platform/TypeRegistry.h"

#include "platform/World.h"

#include <algorithm>
#include <stdexcept>

namespace sw {

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::Int:
        return "int";
    case ArgKind::Float:
        return "float";
    case ArgKind::String:
        return "string";
    default:
        return "none";
    }
}

ArgKind kindOf(const OpArg& arg) {
    // The cases follow the order of the alternatives in OpArg, so reordering those means changing
    // these numbers too.
    switch (arg.index()) {
    case 1:
        return ArgKind::Int;
    case 2:
        return ArgKind::Float;
    case 3:
        return ArgKind::String;
    default:
        return ArgKind::None;
    }
}

namespace {
template <class List>
auto findNamed(const List& list, std::string_view name) -> decltype(&list.front()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.name == name; });
    return it == list.end() ? nullptr : &*it;
}
} // namespace

const FieldInfo* TypeInfo::field(std::string_view name) const {
    return findNamed(fields, name);
}
const OperationInfo* TypeInfo::operation(std::string_view name) const {
    return findNamed(operations, name);
}

const OperationInfo* TypeInfo::operation(std::string_view name, ArgKind arg) const {
    auto it = std::find_if(operations.begin(), operations.end(),
                           [&](const OperationInfo& op) { return op.name == name && op.arg == arg; });
    return it == operations.end() ? nullptr : &*it;
}

const OperationInfo* TypeInfo::formFor(std::string_view name, const OpArg& arg) const {
    const ArgKind kind = kindOf(arg);
    if (const OperationInfo* exact = operation(name, kind)) {
        return exact;
    }
    // Only a whole number widens; a float never falls back to a form taking an int. The float form
    // reads its argument with std::get<float>, which throws on an int, so a caller given this form
    // must convert the argument before the call.
    return kind == ArgKind::Int ? operation(name, ArgKind::Float) : nullptr;
}

// Joins the forms in the order they were registered; an unknown name gives an empty text.
std::string TypeInfo::argsOf(std::string_view name) const {
    std::string text;
    for (const OperationInfo& op : operations) {
        if (op.name == name) {
            text += (text.empty() ? "" : " or ") +
                    std::string(op.arg == ArgKind::None ? "no argument" : argKindName(op.arg));
        }
    }
    return text;
}
const StaticInfo* TypeInfo::staticVar(std::string_view name) const {
    return findNamed(statics, name);
}

const StaticOperationInfo* TypeInfo::staticOperation(std::string_view name) const {
    return findNamed(staticOperations, name);
}

// Defined here because the header only declares World, while the templates there need its
// settings.
SettingsStore& settingsOf(World& world) {
    return world.settings();
}

TypeInfo& TypeRegistry::insert(std::string name, std::type_index type,
                               std::function<std::shared_ptr<Component>()> create) {
    // Both keys must be new: the same class under a second name is refused as well as a second
    // class under one name.
    if (byName_.count(name) || byType_.count(type)) {
        throw std::logic_error("component type registered twice: " + name);
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    info->create = std::move(create);
    TypeInfo& added = *info;
    // The key is read from the entry because name has been moved from by now.
    byName_[added.name] = &added;
    byType_[type] = &added;
    types_.push_back(std::move(info));
    return added;
}

// The entry goes into neither map, so find does not see it and only findClass does. Its create
// function stays empty, as nothing builds an instance of such a class.
TypeInfo& TypeRegistry::insertClass(std::string name, std::type_index type) {
    // findClass also covers component types, so a class cannot take a name that a component
    // already has.
    if (findClass(name)) {
        throw std::logic_error("class registered twice: " + name);
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    classes_.push_back(std::move(info));
    return *classes_.back();
}

const TypeInfo* TypeRegistry::findClass(std::string_view name) const {
    // Components are tried first through the map; the classes are then searched one by one.
    if (const TypeInfo* type = find(name)) {
        return type;
    }
    auto it = std::find_if(classes_.begin(), classes_.end(), [&](const auto& c) { return c->name == name; });
    return it == classes_.end() ? nullptr : it->get();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    // The map is keyed by std::string, so the view is copied into one for the lookup.
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    // Matches the exact type; a class derived from a registered one is not found through its base.
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Can be const because each reset writes through the pointer it captured and leaves the registry
// alone. The restored value is the copy taken at registration, so a variable has to be registered
// before anything changes it.
void TypeRegistry::resetStatics() const {
    for (const auto* list : {&types_, &classes_}) {
        for (const auto& type : *list) {
            for (const auto& variable : type->statics) {
                variable.reset();
            }
            for (const auto& reset : type->restartResets) {
                reset();
            }
        }
    }
}

} // namespace sw
