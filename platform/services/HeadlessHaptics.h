#pragma once

#include "platform/services/Haptics.h"
#include "platform/services/ServiceLog.h"

namespace sw {

// Haptics without a motor: pulses are recorded.
class HeadlessHaptics : public Haptics {
public:
    explicit HeadlessHaptics(ServiceLog& log)
        : log_(log) {}

    void pulse(Impact impact) override;

private:
    ServiceLog& log_;
};

} // namespace sw
