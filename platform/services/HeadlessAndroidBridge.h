#pragma once

#include "platform/services/AndroidBridge.h"
#include "platform/services/ServiceLog.h"

namespace sw {

// A bridge with no Android behind it: every call is recorded, static calls hand back a stand-in object of the
// called class (so the game's follow-up calls are recorded too), and nothing else happens.
class HeadlessAndroidBridge : public AndroidBridge {
public:
    explicit HeadlessAndroidBridge(ServiceLog& log)
        : log_(log) {}

    AndroidObject currentActivity() override;
    AndroidObject callStatic(const std::string& className, const std::string& method,
                             const std::vector<AndroidArg>& args = {}) override;
    void call(const AndroidObject& object, const std::string& method,
              const std::vector<AndroidArg>& args = {}) override;

private:
    void record(const std::string& target, const std::string& method, const std::vector<AndroidArg>& args);

    ServiceLog& log_;
    int nextHandle_ = 1;
};

} // namespace sw
