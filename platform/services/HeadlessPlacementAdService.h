#pragma once

#include "platform/services/PlacementAdService.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceNotifier.h"

#include <map>
#include <optional>
#include <string>

namespace sw {

// The second advertising service without a network: every call is recorded and the scenario decides.
//
// A placement is not ready until it is loaded (answered at the end of the frame) or the scenario says so:
//   setReady(placement, true)   it has a video now, and keeps getting new ones after each show;
//   setReady(placement, false)  it has none, and loads stay unanswered until it is set ready.
// A show of a ready placement stays on screen until the scenario ends it with finishShown(), skipShown() or
// failShown() (false when nothing is on screen); the result arrives at the end of the next frame. A show of a
// placement that is not ready, or while another is on screen, gets Failed at the end of the frame.
class HeadlessPlacementAdService : public PlacementAdService {
public:
    HeadlessPlacementAdService(ServiceLog& log, ServiceNotifier& notifier)
        : log_(log)
        , notifier_(notifier) {}

    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) override;
    void load(const std::string& placement) override;
    void show(const std::string& placement, ResultHandler onResult) override;
    void releaseHandlers() override;

    // Driver side.
    void setReady(const std::string& placement, bool ready);
    bool finishShown() { return endShown(ShowResult::Finished); }
    bool skipShown() { return endShown(ShowResult::Skipped); }
    bool failShown() { return endShown(ShowResult::Failed); }

    // Looking on without being recorded.
    std::optional<std::string> shownPlacement() const;

private:
    struct Placement {
        bool fill = true;
        bool ready = false;
        bool loading = false;
    };
    struct Shown {
        std::string placement;
        ResultHandler onResult;
    };

    void answerLoad(const std::string& placement);
    void deliver(ResultHandler onResult, ShowResult result);
    bool endShown(ShowResult result);

    ServiceLog& log_;
    ServiceNotifier& notifier_;
    std::map<std::string, Placement> placements_;
    std::optional<Shown> shown_;
};

} // namespace sw
