/*
 * Keeps one sound object across scene changes and plays short effects through its audio source.
 * The static reference is filled either by awake or by an earlier Instance call, and start then
 * fetches the source that PlaySfx needs.
 */
#include "progress/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

sw::Ref<SoundManager> SoundManager::_instance;

void SoundManager::registerType(sw::TypeRegistry& registry) {
    registry.add<SoundManager>("SoundManager")
        .field("audioSource", &SoundManager::audioSource)
        .field("MainMenuSound", &SoundManager::MainMenuSound)
        .field("DrillSound", &SoundManager::DrillSound)
        .field("CutterSound", &SoundManager::CutterSound)
        .field("failedClip", &SoundManager::failedClip)
        .field("pausedClip", &SoundManager::pausedClip)
        .field("completeClip", &SoundManager::completeClip)
        .field("PlantsClip", &SoundManager::PlantsClip)
        .field("CounterClip", &SoundManager::CounterClip)
        .op("PlayCounter", &SoundManager::PlayCounter)
        .op("PlantsSound", &SoundManager::PlantsSound)
        .staticVar("_instance", &_instance);
}

SoundManager* SoundManager::Instance(sw::World& world) {
    if (!_instance) {
        _instance = world.findObjectOfType<SoundManager>();
    }
    return _instance.get();
}

void SoundManager::awake() {
    // Instance may have stored this very object before it woke, so only a different one counts as
    // a duplicate and is destroyed.
    if (_instance && _instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    _instance = this;
    world().dontDestroyOnLoad(gameObject());
}

void SoundManager::start() {
    // Replaces whatever the registered field held with the source found on this object; without
    // one, PlaySfx stays silent.
    audioSource = getComponent<sw::AudioSource>();
    if (MainMenuSound) {
        MainMenuSound->play();
    }
}

void SoundManager::PlaySfx(const sw::AudioClip& adclip) {
    if (audioSource) {
        audioSource->playOneShot(adclip);
    }
}

void SoundManager::PlayCounter() {
    PlaySfx(CounterClip);
}

void SoundManager::PlantsSound() {
    PlaySfx(PlantsClip);
}

} // namespace sitework
