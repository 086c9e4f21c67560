/*
 * Logs requests to the operating system, answers with the stored identifier, and turns quit into a
 * flag that stays set.
 */
#include "platform/services/HeadlessOperatingSystem.h"

namespace sw {

void HeadlessOperatingSystem::openUrl(const std::string& address) {
    log_.record("os.openUrl", {address});
}

std::string HeadlessOperatingSystem::applicationIdentifier() {
    log_.record("os.applicationIdentifier");
    return applicationIdentifier_;
}

void HeadlessOperatingSystem::quit() {
    log_.record("os.quit");
    quitRequested_ = true;
}

} // namespace sw
