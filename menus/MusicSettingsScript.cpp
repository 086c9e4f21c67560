/*
 * Switches the menu music on or off from the settings panel. Both button handlers go through one
 * step that swaps the two buttons, stores the choice and then has the stored value applied to the
 * audio sources. Because the applying part is static and reads the choice from the settings, a
 * scene can call it without a panel.
 */
#include "menus/MusicSettingsScript.h"

#include "menus/musicScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"
#include "progress/SoundManager.h"

namespace sitework {

void MusicSettingsScript::registerType(sw::TypeRegistry& registry) {
    registry.add<MusicSettingsScript>("MusicSettingsScript")
        .field("musicOn", &MusicSettingsScript::musicOn)
        .field("musicOFF", &MusicSettingsScript::musicOFF)
        .op("MusicClicked_ON", &MusicSettingsScript::MusicClicked_ON)
        .op("MusicClicked_OFF", &MusicSettingsScript::MusicClicked_OFF);
}

// The "on" button is the one shown while the music plays: pressing it silences the music.
void MusicSettingsScript::MusicClicked_ON() {
    choose(true);
}

void MusicSettingsScript::MusicClicked_OFF() {
    choose(false);
}

void MusicSettingsScript::choose(bool silenced) {
    if (musicOFF) {
        musicOFF->setActive(silenced);
    }
    if (musicOn) {
        musicOn->setActive(!silenced);
    }
    // Must be written before the call below, which is not told the choice and reads it back from
    // the settings.
    world().settings().setInt(ProgressKeys::Music, silenced ? 1 : 0);
    applyStoredMusic(world());
}

void MusicSettingsScript::applyStoredMusic(sw::World& world) {
    const bool silenced = world.settings().getInt(ProgressKeys::Music) == 1;
    if (SoundManager* sound = SoundManager::Instance(world); sound && sound->MainMenuSound) {
        sound->MainMenuSound->setMute(silenced);
    }
    if (musicScript* holder = musicScript::Instance()) {
        // The holder's object may carry several audio sources, so each one gets the same mute
        // state.
        for (sw::AudioSource* source : holder->gameObject().getComponents<sw::AudioSource>()) {
            source->setMute(silenced);
        }
    }
}

} // namespace sitework
