/*
 * Writes Android calls as single lines of text and hands out numbered objects in place of real
 * ones. Calls made through callStatic and call share record, while currentActivity logs an entry
 * of its own; both sources of objects draw on the same counter, so no two share a handle.
 */
#include "platform/services/HeadlessAndroidBridge.h"

namespace sw {

namespace {
// Visits the variant with one overload per argument type; an object is written as its class name,
// without its handle.
std::string argumentText(const AndroidArg& arg) {
    struct Text {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(const AndroidObject& o) const { return o ? o.className : "null"; }
    };
    return std::visit(Text{}, arg);
}
} // namespace

AndroidObject HeadlessAndroidBridge::currentActivity() {
    log_.record("android.activity");
    return AndroidObject{"android.app.Activity", nextHandle_++};
}

AndroidObject HeadlessAndroidBridge::callStatic(const std::string& className, const std::string& method,
                                                const std::vector<AndroidArg>& args) {
    record(className, method, args);
    return AndroidObject{className, nextHandle_++};
}

// A call on a null object reaches nothing, and is recorded all the same.
void HeadlessAndroidBridge::call(const AndroidObject& object, const std::string& method,
                                 const std::vector<AndroidArg>& args) {
    record(object ? object.className : "null", method, args);
}

void HeadlessAndroidBridge::record(const std::string& target, const std::string& method,
                                   const std::vector<AndroidArg>& args) {
    // Calling "show" on a null object with 3 and "hi" gives "android.call null show 3 hi".
    // Arguments are not quoted, so a text with spaces looks like several.
    std::string line = "android.call " + target + " " + method;
    for (const AndroidArg& arg : args) {
        line += ' ';
        line += argumentText(arg);
    }
    log_.record(line);
}

} // namespace sw
