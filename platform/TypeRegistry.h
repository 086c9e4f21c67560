#pragma once

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Layers.h"
#include "platform/OpArg.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace sw {

class Component;

class SettingsStore;
class World;

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
    // The operation's answer (showInterstitial: whether one was shown); empty for operations that give none.
    std::function<nlohmann::json(Component&, const OpArg&)> result;
};

// A class-wide operation, such as a named accessor over the stored settings; its answer is null when it gives
// none.
struct StaticOperationInfo {
    std::string name;
    std::vector<ArgKind> args;
    std::function<nlohmann::json(World&, const std::vector<OpArg>&)> call;
    bool answers = false;
};

template <class A>
constexpr ArgKind argKindOf() {
    if constexpr (std::is_same_v<A, int>) {
        return ArgKind::Int;
    } else if constexpr (std::is_same_v<A, float>) {
        return ArgKind::Float;
    } else {
        static_assert(std::is_same_v<std::decay_t<A>, std::string>,
                      "operations take an int, a float or a string");
        return ArgKind::String;
    }
}

// The store a static operation works on.
SettingsStore& settingsOf(World& world);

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
    std::vector<StaticOperationInfo> staticOperations;
    // Class-wide values that are not read by name (a notification's subscribers), reset on a restart too.
    std::vector<std::function<void()>> restartResets;
    // What is wrong with a component's designer data beyond a single field, one line per problem; the content
    // check runs it on every loaded component of the type. Empty when the type has nothing to check.
    std::function<std::vector<std::string>(const Component&)> validate;

    const FieldInfo* field(std::string_view name) const;
    // An operation may have several forms of one name, one per argument kind. The first form of the name:
    const OperationInfo* operation(std::string_view name) const;
    // The form taking exactly `arg`:
    const OperationInfo* operation(std::string_view name, ArgKind arg) const;
    // The form an argument like `arg` calls: the one taking its kind, else, for a whole number, the one
    // taking a float.
    const OperationInfo* formFor(std::string_view name, const OpArg& arg) const;
    // What the forms of `name` take, for messages: "int", "no argument or int".
    std::string argsOf(std::string_view name) const;
    const StaticInfo* staticVar(std::string_view name) const;
    const StaticOperationInfo* staticOperation(std::string_view name) const;
};

template <class T>
class TypeBuilder;

// One registration per component type serves scene files, template copies, delayed calls, button bindings and
// the scenario runner.
class TypeRegistry {
public:
    template <class T>
    TypeBuilder<T> add(std::string name);
    // A class that is no component but offers static operations or statics by name (PrefsManger); scene files
    // cannot place it.
    template <class T>
    TypeBuilder<T> addClass(std::string name);

    const TypeInfo* find(std::string_view name) const;
    // A component type or a class of addClass.
    const TypeInfo* findClass(std::string_view name) const;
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
    TypeInfo& insertClass(std::string name, std::type_index type);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<std::unique_ptr<TypeInfo>> classes_;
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

    // A field behind a getter and a setter (of T or a base of it): scene data, template copies and the
    // scenario runner write it through the setter, as code does.
    template <class V, class B>
    TypeBuilder& field(std::string name, V (B::*get)() const, void (B::*set)(V)) {
        static_assert(std::is_base_of_v<B, T>, "the getter and setter are of the type or a base of it");
        using Codec = FieldCodec<V>;
        info_.fields.push_back(
            FieldInfo{std::move(name), Codec::kind(),
                      [get, set](Component& c, const nlohmann::json& value, const RefResolver& refs) {
                          T& component = static_cast<T&>(c);
                          V read = (component.*get)();
                          Codec::read(value, read, refs);
                          (component.*set)(read);
                      },
                      [get](const Component& c) { return Codec::write((static_cast<const T&>(c).*get)()); },
                      [get, set](const Component& from, Component& to, const RefRemap& remap) {
                          T& component = static_cast<T&>(to);
                          V copied = (component.*get)();
                          Codec::copy((static_cast<const T&>(from).*get)(), copied, remap);
                          (component.*set)(copied);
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

    // An operation that answers: its value is the result a scenario can check.
    template <class R>
    TypeBuilder& op(std::string name, R (T::*fn)()) {
        return answering(std::move(name), [fn](Component& c) { return (static_cast<T&>(c).*fn)(); });
    }
    template <class R>
    TypeBuilder& op(std::string name, R (T::*fn)() const) {
        return answering(std::move(name), [fn](Component& c) { return (static_cast<const T&>(c).*fn)(); });
    }

    // A static operation over the stored settings: fn(settings, args...).
    template <class R, class S, class... A>
    TypeBuilder& staticOp(std::string name, R (*fn)(S&, A...)) {
        static_assert(std::is_same_v<std::remove_const_t<S>, SettingsStore>,
                      "static operations take the settings");
        info_.staticOperations.push_back(StaticOperationInfo{
            std::move(name),
            {argKindOf<std::decay_t<A>>()...},
            [fn](World& world, const std::vector<OpArg>& args) {
                return callWith(fn, settingsOf(world), args, std::index_sequence_for<A...>{});
            },
            !std::is_void_v<R>});
        return *this;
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
    template <class R, class S, class... A, std::size_t... I>
    static nlohmann::json callWith(R (*fn)(S&, A...), SettingsStore& settings, const std::vector<OpArg>& args,
                                   std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            fn(settings, std::get<std::decay_t<A>>(args.at(I))...);
            return nullptr;
        } else {
            return fn(settings, std::get<std::decay_t<A>>(args.at(I))...);
        }
    }

    template <class F>
    TypeBuilder& answering(std::string name, F fn) {
        add(std::move(name), ArgKind::None, [fn](Component& c, const OpArg&) { fn(c); });
        info_.operations.back().result = [fn](Component& c, const OpArg&) { return nlohmann::json(fn(c)); };
        return *this;
    }

    TypeBuilder& add(std::string name, ArgKind arg, std::function<void(Component&, const OpArg&)> call) {
        if (info_.operation(name, arg)) {
            throw std::logic_error(info_.name + "." + name + " registered twice taking " + argKindName(arg));
        }
        info_.operations.push_back(OperationInfo{std::move(name), arg, std::move(call), {}});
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

template <class T>
TypeBuilder<T> TypeRegistry::addClass(std::string name) {
    return TypeBuilder<T>(insertClass(std::move(name), typeid(T)));
}

} // namespace sw
