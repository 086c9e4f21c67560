#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class AudioSource;
class GameObject;
class Image;
class TypeRegistry;
} // namespace sw

namespace sitework {

class GamePlayScript;

// A checkpoint: its finish trigger fails the mission, and hitting a hurdle stops the clock.
class pointScript : public sw::Component {
public:
    // One latch for every checkpoint: the mission fails here once. A mission that starts clears it.
    static bool over;
    static bool timlimit;

    sw::Ref<sw::AudioSource> ad1;
    sw::Ref<sw::AudioSource> ad2;
    sw::Ref<sw::AudioSource> ad3;
    int nextPoint = 0;
    sw::Ref<GamePlayScript> gm;
    sw::Ref<sw::GameObject> StuntFailedDialouge;
    sw::Ref<sw::Image> videoBar;
    sw::Ref<sw::GameObject> VideoBTN;
    sw::Ref<sw::GameObject> final;
    sw::Ref<sw::GameObject> character;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
    void onTriggerEnter(sw::Collider& other) override;
    void onCollisionEnter(const sw::Collision& collision) override;

    void GameOverCall();

private:
    sw::Ref<sw::AudioSource> soundOf(const char* objectName) const;
};

} // namespace sitework
