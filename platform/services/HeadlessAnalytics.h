/*
 * Declares an analytics service whose calls end in the log it is given.
 */
#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/ServiceLog.h"

namespace sw {

// Analytics that only records: nothing leaves the machine.
class HeadlessAnalytics : public Analytics {
public:
    explicit HeadlessAnalytics(ServiceLog& log)
        : log_(log) {}

    void initialize() override;
    void progression(Progression status, const std::string& text) override;
    void adEvent(AdAction action, AdType type, const std::string& network,
                 const std::string& placement) override;

private:
    // Held by reference and not owned, so the log must outlive this object.
    ServiceLog& log_;
};

} // namespace sw
