/*
 * Passes notifications to the attached poster, or holds them in posting order until one attaches.
 */
#include "platform/services/ServiceNotifier.h"

#include <utility>

namespace sw {

void ServiceNotifier::attach(Poster poster) {
    poster_ = std::move(poster);
    // Taking the list leaves held_ empty, so a later attach does not deliver these again.
    for (auto& notification : std::exchange(held_, {})) {
        poster_(std::move(notification));
    }
}

void ServiceNotifier::post(std::function<void()> notification) {
    if (!poster_) {
        held_.push_back(std::move(notification));
        return;
    }
    poster_(std::move(notification));
}

} // namespace sw
