#pragma once

#include "platform/Ref.h"
#include "platform/services/RewardFacility.h"

namespace sitework {

// A screen's subscription to a reward facility's claims: it listens while enabled and stops when disabled.
class RewardClaims {
public:
    // Claims reach `handler` on `screen` while the screen exists.
    template <class Screen>
    void listen(sw::RewardFacility& facility, Screen& screen, void (Screen::*handler)(int)) {
        stop(facility);
        id_ = facility.addClaimHandler([self = sw::Ref<Screen>(&screen), handler](int index) {
            if (Screen* target = self.get()) {
                (target->*handler)(index);
            }
        });
    }

    void stop(sw::RewardFacility& facility) {
        if (id_ != 0) {
            facility.removeClaimHandler(id_);
            id_ = 0;
        }
    }

private:
    int id_ = 0; // the facility's handler id; 0 while not listening
};

} // namespace sitework
