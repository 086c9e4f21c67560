/*
 * Turns scene data into a checked call on a component, and makes that call when a widget's event
 * fires. Reading resolves the target and settles which form of the operation is meant, so firing
 * only looks that form up by name and kind and hands the call to the target's world. The argument
 * and the form work as a pair: an empty argument with a form that takes a value means that the
 * event's value is passed. Problems in the data throw a FieldError while reading.
 */
#include "platform/ui/Binding.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace sw {

namespace {

constexpr const char* keys[] = {"target", "component", "operation", "arg"};

std::string requiredString(const nlohmann::json& v, const char* key) {
    const auto it = v.find(key);
    if (it == v.end() || !it->is_string()) {
        throw FieldError(std::string("a binding needs \"") + key + "\" (a string), found " + shownValue(v));
    }
    return it->get<std::string>();
}

// Forms of one operation are separate entries with the same name. Only the entry that the lookup
// by name returns is listed, so an error message shows the name once.
std::string operationNames(const TypeInfo& type) {
    std::string names;
    for (const OperationInfo& op : type.operations) {
        if (type.operation(op.name) == &op) {
            names += (names.empty() ? "" : ", ") + op.name;
        }
    }
    return names.empty() ? "none" : names;
}

// The argument read as the form taking `kind` takes it; empty when it is no value of that kind.
std::optional<OpArg> readAs(ArgKind kind, const nlohmann::json& arg) {
    switch (kind) {
    case ArgKind::Int:
        if (const auto number = wholeNumber(arg)) {
            return *number;
        }
        break;
    case ArgKind::Float:
        if (const auto number = finiteFloat(arg)) {
            return *number;
        }
        break;
    case ArgKind::String:
        if (arg.is_string()) {
            return arg.get<std::string>();
        }
        break;
    case ArgKind::None:
        break;
    }
    return std::nullopt;
}

// The binding's own argument picks the form: a string the one taking a string, a whole number the one
// taking an int (else a float), any other number the one taking a float.
void readArg(Binding& binding, const nlohmann::json& arg, const TypeInfo& type, const std::string& where) {
    // The order matters because a whole number can be read as an int and as a float. An argument
    // of 2 goes to the int form if the operation has one, else to the float form; 2.5 fits only
    // the float form.
    for (const ArgKind kind : {ArgKind::String, ArgKind::Int, ArgKind::Float}) {
        const auto value = readAs(kind, arg);
        if (value && type.operation(binding.operation, kind)) {
            binding.arg = *value;
            binding.form = kind;
            return;
        }
    }
    throw FieldError(where + " takes " + type.argsOf(binding.operation) +
                     ", found \"arg\": " + shownValue(arg));
}

// Without an argument of its own: the form taking the event's value, else the one taking nothing.
void pickForm(Binding& binding, ArgKind event, const TypeInfo& type, const std::string& where) {
    // The event's kind comes first, so a slider prefers a float form over one taking nothing. For
    // a click both rounds look for None.
    for (const ArgKind kind : {event, ArgKind::None}) {
        if (type.operation(binding.operation, kind)) {
            binding.form = kind;
            return;
        }
    }
    throw FieldError(where + " takes " + type.argsOf(binding.operation) + "; give the binding an \"arg\"");
}

nlohmann::json argText(const OpArg& arg) {
    return std::visit(
        [](const auto& value) -> nlohmann::json {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                return nullptr;
            } else {
                return value;
            }
        },
        arg);
}

} // namespace

// Checks run from the outside in: shape and keys, then the target object, its component, the
// operation's name and last its form. Each message can therefore name what was already found.
Binding Binding::read(const nlohmann::json& v, ArgKind event, const RefResolver& refs) {
    if (!v.is_object()) {
        throw FieldError("expected a binding {\"target\", \"component\", \"operation\", \"arg\"}, found " +
                         shownValue(v));
    }
    // A misspelt key such as "args" stops the load here; otherwise the binding would quietly run
    // without its argument.
    for (const auto& item : v.items()) {
        if (std::find(std::begin(keys), std::end(keys), item.key()) == std::end(keys)) {
            throw FieldError("unknown key \"" + item.key() + "\" in binding " + shownValue(v));
        }
    }
    Binding binding;
    const std::string targetName = requiredString(v, "target");
    binding.component = requiredString(v, "component");
    binding.operation = requiredString(v, "operation");

    GameObject* object = refs.object(targetName);
    if (!object) {
        throw FieldError("binding target: no object \"" + targetName + "\"");
    }
    Component* component = object->getComponent(binding.component);
    if (!component || !component->type()) {
        throw FieldError("binding target \"" + targetName + "\" has no " + binding.component);
    }
    const std::string where = binding.component + "." + binding.operation;
    const TypeInfo& type = *component->type();
    if (!type.operation(binding.operation)) {
        throw FieldError(binding.component + " has no operation \"" + binding.operation +
                         "\" (its operations: " + operationNames(type) + ")");
    }
    // An "arg" of null counts as left out, so the event's kind then picks the form.
    if (const auto arg = v.find("arg"); arg != v.end() && !arg->is_null()) {
        readArg(binding, *arg, type, where);
    } else {
        pickForm(binding, event, type, where);
    }
    binding.target = Ref<Component>(component);
    return binding;
}

nlohmann::json Binding::write() const {
    const Component* c = target.get();
    nlohmann::json out = {{"target", referenceText(c ? &c->gameObject() : nullptr)},
                          {"component", component},
                          {"operation", operation}};
    // Leaving "arg" out keeps the binding's meaning: when read again for the same event, it takes
    // the event's value or nothing, as before.
    if (!std::holds_alternative<std::monostate>(arg)) {
        out["arg"] = argText(arg);
    }
    return out;
}

Binding Binding::remapped(const RefRemap& remap) const {
    Binding copy = *this;
    const Component* original = target.get();
    if (!original) {
        return copy;
    }
    GameObject* to = remap.map(&original->gameObject());
    // An object that maps to itself keeps the reference it has; only a target with a copy of its
    // own is looked up again.
    if (to != &original->gameObject()) {
        // Found on the copy the way it was found when read: the first component of its type.
        copy.target = Ref<Component>(to->getComponent(component));
    }
    return copy;
}

void Binding::fire(const OpArg& eventValue) const {
    Component* c = target.get();
    if (!c || c->destroyed()) {
        return;
    }
    World& world = c->world();
    const OperationInfo* op = c->type() ? c->type()->operation(operation, form) : nullptr;
    if (!op) {
        world.call(*c, operation, arg); // logs the missing operation
        return;
    }
    // With no argument of its own and a Float form, a slider's 0.7 is passed on. A binding with
    // its own 2 passes 2 instead, and a None form gets the empty argument even when the event has
    // a value.
    const bool passEvent = std::holds_alternative<std::monostate>(arg) && form != ArgKind::None;
    world.call(*c, *op, passEvent ? eventValue : arg);
}

} // namespace sw
