#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sw {

// A reward facility with its own screen (daily calendar, timed prizes): it decides what may be claimed and
// when; the game hears only the claims.
class RewardFacility {
public:
    // What the facility hands out at an index: a unit text and an amount.
    struct Reward {
        std::string unit;
        int amount = 0;
    };
    using ClaimHandler = std::function<void(int index)>;

    virtual ~RewardFacility() = default;

    // Claims arrive at the end of a frame, on the main thread. Returns an id for removeClaimHandler.
    virtual int addClaimHandler(ClaimHandler handler) = 0;
    virtual void removeClaimHandler(int id) = 0;
    // The reward at `index`, or none when the facility has no such reward.
    virtual std::optional<Reward> reward(int index) = 0;
    // The facility's own screen claims `index`: every claim handler hears it at the end of the frame.
    virtual void claim(int index) = 0;
    // The calendar day its screen counts claims by: whole days since 1 January 1970, UTC.
    virtual int today() = 0;

    // Engine side: forgets every handler, because the world whose game registered them is going.
    virtual void releaseHandlers() = 0;
};

} // namespace sw
