#pragma once

namespace sw {

// The phone's vibration motor: short pulses felt on hits.
class Haptics {
public:
    enum class Impact { Light, Medium, Heavy };

    virtual ~Haptics() = default;

    virtual void pulse(Impact impact) = 0;
};

} // namespace sw
