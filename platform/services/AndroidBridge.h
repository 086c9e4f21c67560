#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sw {

// A handle to an object on the Android side; an empty class name means none.
struct AndroidObject {
    std::string className;
    int handle = 0;

    explicit operator bool() const { return !className.empty(); }
};

using AndroidArg = std::variant<std::string, int, std::int64_t, AndroidObject>;

// The engine's bridge to Android classes: static calls by class name, calls on objects they return.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // The activity the game runs in (none off Android).
    virtual AndroidObject currentActivity() = 0;
    // Calls a static method; returns the object it gave back, or none.
    virtual AndroidObject callStatic(const std::string& className, const std::string& method,
                                     const std::vector<AndroidArg>& args = {}) = 0;
    // Calls a method on an object; a call on none reaches nothing.
    virtual void call(const AndroidObject& object, const std::string& method,
                      const std::vector<AndroidArg>& args = {}) = 0;
};

} // namespace sw
