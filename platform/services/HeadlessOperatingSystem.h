#pragma once

#include "platform/services/OperatingSystem.h"
#include "platform/services/ServiceLog.h"

#include <string>
#include <utility>

namespace sw {

// An operating system that opens nothing: addresses and quits are recorded, and the front end asks
// `quitRequested()` after each frame.
class HeadlessOperatingSystem : public OperatingSystem {
public:
    static constexpr const char* defaultApplicationIdentifier = "com.sitework.game";

    explicit HeadlessOperatingSystem(ServiceLog& log,
                                     std::string applicationIdentifier = defaultApplicationIdentifier)
        : log_(log)
        , applicationIdentifier_(std::move(applicationIdentifier)) {}

    void openUrl(const std::string& address) override;
    std::string applicationIdentifier() override;
    void quit() override;

    // Driver side.
    void setApplicationIdentifier(std::string identifier) { applicationIdentifier_ = std::move(identifier); }
    bool quitRequested() const { return quitRequested_; }
    // The quit was carried out where the program goes on (a page starting the game again).
    void clearQuitRequest() { quitRequested_ = false; }

private:
    ServiceLog& log_;
    std::string applicationIdentifier_;
    bool quitRequested_ = false;
};

} // namespace sw
