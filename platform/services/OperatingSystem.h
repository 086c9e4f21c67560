#pragma once

#include <string>

namespace sw {

// The phone's operating system, as far as the game asks anything of it.
class OperatingSystem {
public:
    virtual ~OperatingSystem() = default;

    // Hands an address (a web page, a store page "market://...") to whatever the system opens it with.
    virtual void openUrl(const std::string& address) = 0;
    virtual std::string applicationIdentifier() = 0;
    // Asks the application to end; the front end ends it after the frame.
    virtual void quit() = 0;
};

} // namespace sw
