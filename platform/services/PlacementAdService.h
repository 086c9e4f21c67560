#pragma once

#include <functional>
#include <string>

namespace sw {

// The second advertising service: videos shown by placement name, each show answered with one result.
class PlacementAdService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    using ResultHandler = std::function<void(ShowResult)>;

    // The placement the service shows when the game names none of its own.
    static constexpr const char* defaultPlacement = "default";

    virtual ~PlacementAdService() = default;

    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placement) = 0;
    virtual void load(const std::string& placement) = 0;
    // The result arrives at the end of a frame, on the main thread; `onResult` may be empty.
    virtual void show(const std::string& placement, ResultHandler onResult) = 0;

    // Engine side: forgets the result handlers of shows under way, because the world whose game gave them is
    // going.
    virtual void releaseHandlers() = 0;
};

} // namespace sw
