#pragma once

namespace sw {

// The outside services the game talks to.
class Services {
public:
    virtual ~Services() = default;
};

} // namespace sw
