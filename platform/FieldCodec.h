#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace sw {

// A field value that does not fit its field; the scene loader adds file, object and field to the message.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON number that is a whole number within int range; a huge unsigned one must not wrap into range.
std::optional<int> wholeNumber(const nlohmann::json& v);
// A JSON number within float range: 1e39 would otherwise become infinite.
std::optional<float> finiteFloat(const nlohmann::json& v);
// A JSON number as a float; throws FieldError when it is beyond the float range.
float floatInRange(const nlohmann::json& number);
// A value as a message shows it: whole when short, cut when it is a large piece of the file.
std::string shownValue(const nlohmann::json& v);

// Turns a reference written in scene data ("Canvas/TimeText", "#id", "$Template") into an object.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    virtual GameObject* object(const std::string& reference) const = 0;
};

// Maps objects of a template to their copies; anything outside the template maps to itself.
class RefRemap {
public:
    virtual ~RefRemap() = default;
    virtual GameObject* map(GameObject* original) const = 0;
};

// How one C++ field type is read from scene data, written for inspection and copied into a template instance.
// Specialise it for a new field type.
template <class T, class = void>
struct FieldCodec;

template <class T>
struct PlainCopy {
    static void copy(const T& from, T& to, const RefRemap&) { to = from; }
};

// The field kinds of the engine itself; their bodies live in FieldCodec.cpp, compiled once.
template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static std::string kind();
    static void read(const nlohmann::json& v, bool& out, const RefResolver&);
    static nlohmann::json write(bool v);
};

template <>
struct FieldCodec<int> : PlainCopy<int> {
    static std::string kind();
    static void read(const nlohmann::json& v, int& out, const RefResolver&);
    static nlohmann::json write(int v);
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
    static std::string kind();
    static void read(const nlohmann::json& v, float& out, const RefResolver&);
    static nlohmann::json write(float v);
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static std::string kind();
    static void read(const nlohmann::json& v, std::string& out, const RefResolver&);
    static nlohmann::json write(const std::string& v);
};

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static std::string kind();
    static void read(const nlohmann::json& v, Vec2& out, const RefResolver&);
    static nlohmann::json write(Vec2 v);
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static std::string kind();
    static void read(const nlohmann::json& v, Vec3& out, const RefResolver&);
    static nlohmann::json write(Vec3 v);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string kind() { return "list of " + FieldCodec<T>::kind(); }
    static void read(const nlohmann::json& v, std::vector<T>& out, const RefResolver& refs) {
        if (!v.is_array()) {
            throw FieldError("expected a list, found " + shownValue(v));
        }
        std::vector<T> items(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            try {
                FieldCodec<T>::read(v[i], items[i], refs);
            } catch (const FieldError& e) {
                throw FieldError("element " + std::to_string(i) + ": " + e.what());
            }
        }
        out = std::move(items);
    }
    static nlohmann::json write(const std::vector<T>& items) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : items) {
            out.push_back(FieldCodec<T>::write(item));
        }
        return out;
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const RefRemap& remap) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            FieldCodec<T>::copy(from[i], to[i], remap);
        }
    }
};

// Values by name; in scene data an object {"name": value, ...}.
template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static std::string kind() { return "map of " + FieldCodec<T>::kind(); }
    static void read(const nlohmann::json& v, std::map<std::string, T>& out, const RefResolver& refs) {
        if (!v.is_object()) {
            throw FieldError("expected an object of named values, found " + shownValue(v));
        }
        std::map<std::string, T> items;
        for (const auto& item : v.items()) {
            try {
                FieldCodec<T>::read(item.value(), items[item.key()], refs);
            } catch (const FieldError& e) {
                throw FieldError("\"" + item.key() + "\": " + e.what());
            }
        }
        out = std::move(items);
    }
    static nlohmann::json write(const std::map<std::string, T>& items) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [name, item] : items) {
            out[name] = FieldCodec<T>::write(item);
        }
        return out;
    }
    static void copy(const std::map<std::string, T>& from, std::map<std::string, T>& to,
                     const RefRemap& remap) {
        to.clear();
        for (const auto& [name, item] : from) {
            FieldCodec<T>::copy(item, to[name], remap);
        }
    }
};

// The scene-data text of a reference to an object: its path, "$Name" for a template, null for none.
nlohmann::json referenceText(const GameObject* object);

template <>
struct FieldCodec<Ref<GameObject>> {
    static std::string kind();
    static void read(const nlohmann::json& v, Ref<GameObject>& out, const RefResolver& refs);
    static nlohmann::json write(const Ref<GameObject>& v);
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, const RefRemap& remap);
};

std::string componentKindName(const std::type_info& type);

// A reference to a component: written as the path of its object; the object's first component of the type.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string kind() { return componentKindName(typeid(C)); }
    static void read(const nlohmann::json& v, Ref<C>& out, const RefResolver& refs) {
        Ref<GameObject> object;
        FieldCodec<Ref<GameObject>>::read(v, object, refs);
        if (!object) {
            out.reset();
            return;
        }
        C* component = object->getComponent<C>();
        if (!component) {
            throw FieldError("object " + shownValue(v) + " has no " + kind());
        }
        out = Ref<C>(component);
    }
    static nlohmann::json write(const Ref<C>& v) {
        const C* component = v.get();
        return referenceText(component ? &component->gameObject() : nullptr);
    }
    static void copy(const Ref<C>& from, Ref<C>& to, const RefRemap& remap) {
        const C* original = from.get();
        GameObject* mapped = original ? remap.map(&original->gameObject()) : nullptr;
        if (!original || mapped == &original->gameObject()) {
            to = from;
            return;
        }
        // The same component on the copy: the n-th of its type, as on the original.
        auto originals = original->gameObject().template getComponents<C>();
        auto copies = mapped->getComponents<C>();
        const auto index = static_cast<std::size_t>(std::find(originals.begin(), originals.end(), original) -
                                                    originals.begin());
        to = index < copies.size() ? Ref<C>(copies[index]) : Ref<C>();
    }
};

} // namespace sw
