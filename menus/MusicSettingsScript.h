#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
class World;
} // namespace sw

namespace sitework {

// The music on/off pair of the settings panel; the choice is stored and silences or restores the music.
class MusicSettingsScript : public sw::Component {
public:
    sw::Ref<sw::GameObject> musicOn;
    sw::Ref<sw::GameObject> musicOFF;

    static void registerType(sw::TypeRegistry& registry);

    void MusicClicked_ON();
    void MusicClicked_OFF();

    // "Music" = 1 silences the menu music and the music holder; 0 or absent lets them play. Scenes apply it
    // when they start, so the choice outlives a restart.
    static void applyStoredMusic(sw::World& world);

private:
    void choose(bool silenced);
};

} // namespace sitework
