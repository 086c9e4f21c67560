#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class AudioSource;
class TypeRegistry;
class World;
} // namespace sw

namespace sitework {

// The game's one audio object: the music through menus and missions, the drill and cutter loops, and the
// short effects. The first one to wake stays for the whole run.
class SoundManager : public sw::Component {
public:
    sw::Ref<sw::AudioSource> audioSource;
    sw::Ref<sw::AudioSource> MainMenuSound;
    sw::Ref<sw::AudioSource> DrillSound;
    sw::Ref<sw::AudioSource> CutterSound;
    sw::AudioClip failedClip;
    sw::AudioClip pausedClip;
    sw::AudioClip completeClip;
    sw::AudioClip PlantsClip;
    sw::AudioClip CounterClip;

    // The registered sound manager, looked up in the loaded scenes the first time; null when there is none.
    static SoundManager* Instance(sw::World& world);

    static void registerType(sw::TypeRegistry& registry);

    void awake() override;
    void start() override;

    void PlaySfx(const sw::AudioClip& adclip);
    void PlayCounter();
    void PlantsSound();

private:
    static sw::Ref<SoundManager> _instance;
};

} // namespace sitework
