#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/Component.h"
#include "platform/UnitFloat.h"

#include <map>
#include <string>

namespace sw {

class TypeRegistry;

// A place sounds come from: music, a machine's engine, the short effects. Headless it keeps the state a
// player would hear (what plays, how far in) and counts every one-shot effect, so tests can check "the
// failure clip played once". Playback runs on scaled time at the source's pitch: a paused game holds the
// sound where it is.
class AudioSource : public Component {
public:
    const AudioClip& clip() const { return clip_; }
    void setClip(AudioClip clip) { clip_ = std::move(clip); }
    float volume() const { return volume_.get(); }
    void setVolume(float volume) { volume_.set(volume); }
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    // Heard from where its object stands (an engine, a falling wall), or everywhere alike (music, the UI).
    bool spatial() const { return spatial_; }
    void setSpatial(bool spatial) { spatial_ = spatial; }
    // Mixed at the music's volume rather than the effects'.
    bool music() const { return music_; }
    void setMusic(bool music) { music_ = music; }

    // Plays the clip from its start. A disabled or inactive source cannot play (logged, like a missing clip).
    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }

    // Plays a clip once over whatever else this source plays; overlapping one-shots mix.
    void playOneShot(const AudioClip& clip);
    int oneShots() const { return oneShotCount_; }
    int oneShots(const std::string& clipName) const;
    const std::map<std::string, int>& oneShotsByClip() const { return oneShotsByClip_; }
    const std::string& lastOneShot() const { return lastOneShot_; }

    void onEnable() override;
    void onDisable() override { stop(); }
    void update() override;

    static void registerType(TypeRegistry& registry);

private:
    bool canPlay(const AudioClip& clip, const char* what);

    AudioClip clip_;
    UnitFloat volume_{1.0f};
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    bool spatial_ = false;
    bool music_ = false;

    bool playing_ = false;
    bool paused_ = false;
    bool everEnabled_ = false;
    float time_ = 0.0f;
    int oneShotCount_ = 0;
    std::map<std::string, int> oneShotsByClip_; // one entry per clip, however long the game runs
    std::string lastOneShot_;
};

} // namespace sw
