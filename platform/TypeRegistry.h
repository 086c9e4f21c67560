#pragma once

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Layers.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace sw {

class Component;

// The argument of an operation called by name: none, an int, a float or a string.
using OpArg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None, Int, Float, String };
const char* argKindName(ArgKind kind);

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

// A designer field: read from scene data, written out for inspection, copied for template instances.
struct FieldInfo {
    std::string name;
    std::string kind;
    std::function<void(Component&, const nlohmann::json&, const RefResolver&)> read;
    std::function<nlohmann::json(const Component&)> write;
    std::function<void(const Component&, Component&, const RefRemap&)> copy;
};

// A class-wide value: readable and settable by name, and put back to its program-start value on a restart.
struct StaticInfo {
    std::string name;
    std::string kind;
    std::function<nlohmann::json()> get;
    std::function<void(const nlohmann::json&, const RefResolver&)> set;
    std::function<void()> reset;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<StaticInfo> statics;
    // Class-wide values that are not read by name (a notification's subscribers), reset on a restart too.
    std::vector<std::function<void()>> restartResets;
    // What is wrong with a component's designer data beyond a single field, one line per problem; the content
    // check runs it on every loaded component of the type. Empty when the type has nothing to check.
    std::function<std::vector<std::string>(const Component&)> validate;

    const FieldInfo* field(std::string_view name) const;
    const OperationInfo* operation(std::string_view name) const;
    const StaticInfo* staticVar(std::string_view name) const;
};

template <class T>
class TypeBuilder;

// One registration per component type serves scene files, template copies, delayed calls, button bindings and
// the scenario runner.
class TypeRegistry {
public:
    template <class T>
    TypeBuilder<T> add(std::string name);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }
    // Program restart: every registered static, and every value registered to reset on a restart, back to the
    // value it had when it was registered.
    void resetStatics() const;

    LayerTable& layers() { return layers_; }
    const LayerTable& layers() const { return layers_; }

private:
    TypeInfo& insert(std::string name, std::type_index type,
                     std::function<std::shared_ptr<Component>()> create);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    LayerTable layers_;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info)
        : info_(info) {}

    template <class M>
    TypeBuilder& field(std::string name, M T::*member) {
        using Codec = FieldCodec<M>;
        info_.fields.push_back(FieldInfo{
            std::move(name), Codec::kind(),
            [member](Component& c, const nlohmann::json& value, const RefResolver& refs) {
                Codec::read(value, static_cast<T&>(c).*member, refs);
            },
            [member](const Component& c) { return Codec::write(static_cast<const T&>(c).*member); },
            [member](const Component& from, Component& to, const RefRemap& remap) {
                Codec::copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, remap);
            }});
        return *this;
    }

    TypeBuilder& op(std::string name, void (T::*fn)()) {
        return add(std::move(name), ArgKind::None,
                   [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(int)) {
        return add(std::move(name), ArgKind::Int,
                   [fn](Component& c, const OpArg& arg) { (static_cast<T&>(c).*fn)(std::get<int>(arg)); });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(float)) {
        return add(std::move(name), ArgKind::Float,
                   [fn](Component& c, const OpArg& arg) { (static_cast<T&>(c).*fn)(std::get<float>(arg)); });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::String, [fn](Component& c, const OpArg& arg) {
            (static_cast<T&>(c).*fn)(std::get<std::string>(arg));
        });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(std::string)) {
        return add(std::move(name), ArgKind::String, [fn](Component& c, const OpArg& arg) {
            (static_cast<T&>(c).*fn)(std::get<std::string>(arg));
        });
    }

    template <class V>
    TypeBuilder& staticVar(std::string name, V* variable) {
        using Codec = FieldCodec<V>;
        info_.statics.push_back(StaticInfo{std::move(name), Codec::kind(),
                                           [variable] { return Codec::write(*variable); },
                                           [variable](const nlohmann::json& value, const RefResolver& refs) {
                                               Codec::read(value, *variable, refs);
                                           },
                                           [variable, initial = *variable] { *variable = initial; }});
        return *this;
    }

    // A class-wide value scenarios do not read by name, put back to its program-start value on a restart.
    template <class V>
    TypeBuilder& resetOnRestart(V* variable) {
        info_.restartResets.push_back([variable, initial = *variable] { *variable = initial; });
        return *this;
    }

    TypeBuilder& validate(std::function<std::vector<std::string>(const T&)> check) {
        info_.validate = [check = std::move(check)](const Component& c) {
            return check(static_cast<const T&>(c));
        };
        return *this;
    }

private:
    TypeBuilder& add(std::string name, ArgKind arg, std::function<void(Component&, const OpArg&)> call) {
        info_.operations.push_back(OperationInfo{std::move(name), arg, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::add(std::string name) {
    return TypeBuilder<T>(insert(std::move(name), typeid(T), [] {
        std::shared_ptr<Component> component(std::make_unique<T>());
        component->phases_ = FramePhases::of<T>();
        return component;
    }));
}

} // namespace sw
