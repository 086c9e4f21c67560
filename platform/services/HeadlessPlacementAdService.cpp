/*
 * Simulates placement ads with a ready flag per placement and a single slot for the one on screen.
 * A load queues answerLoad, show moves the result handler into the slot, and endShown empties the
 * slot and queues the result through deliver.
 */
#include "platform/services/HeadlessPlacementAdService.h"

#include <utility>

namespace sw {

void HeadlessPlacementAdService::initialize(const std::string& gameId, bool testMode) {
    log_.record("placements.initialize", {gameId, testMode ? "true" : "false"});
}

bool HeadlessPlacementAdService::isReady(const std::string& placement) {
    log_.record("placements.isReady", {placement});
    return placements_[placement].ready;
}

void HeadlessPlacementAdService::load(const std::string& placement) {
    log_.record("placements.load", {placement});
    Placement& target = placements_[placement];
    // Nothing to fetch: the video is there, or the placement is on screen and endShown will refill
    // it.
    if (target.ready || (shown_ && shown_->placement == placement)) {
        return;
    }
    target.loading = true;
    notifier_.post([this, placement] { answerLoad(placement); });
}

void HeadlessPlacementAdService::show(const std::string& placement, ResultHandler onResult) {
    log_.record("placements.show", {placement});
    Placement& target = placements_[placement];
    if (shown_ || !target.ready) {
        deliver(std::move(onResult), ShowResult::Failed);
        return;
    }
    target.ready = false;
    shown_ = Shown{placement, std::move(onResult)};
}

void HeadlessPlacementAdService::releaseHandlers() {
    if (shown_) {
        // The show stays on screen; ending it later delivers nothing, because deliver skips an
        // empty handler.
        shown_->onResult = nullptr;
    }
}

void HeadlessPlacementAdService::setReady(const std::string& placement, bool ready) {
    Placement& target = placements_[placement];
    target.fill = ready;
    const bool onScreen = shown_ && shown_->placement == placement;
    // A placement on screen is not made ready at once; its fill is remembered and endShown applies
    // it.
    target.ready = ready && !onScreen;
    if (target.ready) {
        target.loading = false;
    }
}

std::optional<std::string> HeadlessPlacementAdService::shownPlacement() const {
    return shown_ ? std::optional<std::string>(shown_->placement) : std::nullopt;
}

void HeadlessPlacementAdService::answerLoad(const std::string& placement) {
    Placement& target = placements_[placement];
    // Without fill the load stays open until setReady supplies a video and closes it.
    if (!target.loading || !target.fill) {
        return;
    }
    target.loading = false;
    target.ready = true;
}

void HeadlessPlacementAdService::deliver(ResultHandler onResult, ShowResult result) {
    if (!onResult) {
        return;
    }
    notifier_.post([onResult = std::move(onResult), result] { onResult(result); });
}

bool HeadlessPlacementAdService::endShown(ShowResult result) {
    if (!shown_) {
        return false;
    }
    // The slot is emptied before the result is queued, so the handler can show another placement.
    Shown shown = std::move(*std::exchange(shown_, std::nullopt));
    // The service fetches the placement's next video by itself.
    Placement& target = placements_[shown.placement];
    target.ready = target.fill;
    deliver(std::move(shown.onResult), result);
    return true;
}

} // namespace sw
