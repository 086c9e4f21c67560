/*
 * Tracks playback as a small state machine without producing sound. Play, pause and stop change
 * the playing and paused flags, and update moves the time on only while playing. One-shots bypass
 * that state and are merely counted.
 */
#include "platform/audio/AudioSource.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>

namespace sw {

bool AudioSource::canPlay(const AudioClip& clip, const char* what) {
    if (!isActiveAndEnabled()) {
        world().log().warning("AudioSource on " + gameObject().path() + ": cannot " + what +
                              " while disabled");
        return false;
    }
    if (clip.empty()) {
        world().log().warning("AudioSource on " + gameObject().path() + ": " + what + " without a clip");
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!canPlay(clip_, "play")) {
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::pause() {
    // Only a playing source can pause, so unPause never starts a stopped one. The time is kept.
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void AudioSource::unPause() {
    if (paused_) {
        paused_ = false;
        playing_ = true;
    }
}

void AudioSource::playOneShot(const AudioClip& clip) {
    if (!canPlay(clip, "play a one-shot")) {
        return;
    }
    ++oneShotCount_;
    ++oneShotsByClip_[clip.name];
    lastOneShot_ = clip.name;
}

int AudioSource::oneShots(const std::string& clipName) const {
    const auto it = oneShotsByClip_.find(clipName);
    return it == oneShotsByClip_.end() ? 0 : it->second;
}

void AudioSource::onEnable() {
    // The first enabling uses up the automatic start even without a clip. Disabling stops
    // playback, so enabling again stays silent until play is called.
    const bool first = !everEnabled_;
    everEnabled_ = true;
    if (first && playOnAwake_ && !clip_.empty()) {
        play();
    }
}

void AudioSource::update() {
    if (!playing_) {
        return;
    }
    // A negative pitch counts as zero: the time stands still rather than running backwards.
    time_ += world().time().deltaTime() * std::max(pitch_, 0.0f);
    const float length = clip_.length;
    // The epsilon lets a time a rounding error short of the end count as finished. Unknown length
    // never finishes.
    if (length <= 0.0f || time_ + Time::epsilon < length) {
        return;
    }
    if (loop_) {
        // Takes off every whole pass a long frame spanned: at length 1.5, time 3.2 becomes 0.2. A
        // time just under 1.5 counts as one pass and would go slightly negative, hence the floor
        // at zero.
        time_ =
            std::max(0.0f, time_ - length * std::floor(static_cast<float>((time_ + Time::epsilon) / length)));
    } else {
        stop();
    }
}

void AudioSource::registerType(TypeRegistry& registry) {
    registry.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("mute", &AudioSource::mute_)
        .field("spatial", &AudioSource::spatial_)
        .field("music", &AudioSource::music_)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unPause);
}

} // namespace sw
