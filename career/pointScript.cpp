/*
 * Turns contact with tagged objects into the end of a mission. Entering a trigger tagged "Finish"
 * reports a failure to the controller, while hitting a "hurdle" plays a sound and sets the
 * controller's GameComplete flag. Both paths share one static latch, so the first contact counts
 * and later ones are ignored; GameOverCall acts only while the latch is set, and then releases it.
 */
#include "career/pointScript.h"

#include "career/GamePlayScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

bool pointScript::over = false;
bool pointScript::timlimit = false;

void pointScript::registerType(sw::TypeRegistry& registry) {
    registry.add<pointScript>("pointScript")
        .field("ad1", &pointScript::ad1)
        .field("ad2", &pointScript::ad2)
        .field("ad3", &pointScript::ad3)
        .field("nextPoint", &pointScript::nextPoint)
        .field("gm", &pointScript::gm)
        .field("StuntFailedDialouge", &pointScript::StuntFailedDialouge)
        .field("videoBar", &pointScript::videoBar)
        .field("VideoBTN", &pointScript::VideoBTN)
        .field("final", &pointScript::final)
        .field("character", &pointScript::character)
        .op("GameOverCall", &pointScript::GameOverCall)
        .staticVar("over", &over)
        .staticVar("timlimit", &timlimit);
}

void pointScript::onEnable() {
    // Sounds are looked up by object name at each enable, replacing whatever the fields held; a
    // name not found leaves its field empty.
    ad1 = soundOf("checkPointSoundEffect");
    ad2 = soundOf("winerSoundEffect");
    ad3 = soundOf("LoseAudioEffect");
}

void pointScript::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Finish") || over) {
        return;
    }
    // Set before the controller is called, so a contact arriving during that call is already
    // ignored.
    over = true;
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        controller->FailMission(GamePlayScript::FailCause::FinishLine);
    }
}

void pointScript::onCollisionEnter(const sw::Collision& collision) {
    if (!collision.gameObject().compareTag("hurdle") || over) {
        return;
    }
    over = true;
    if (ad3) {
        ad3->play();
    }
    // The flag is static, so it is set even when no controller instance exists.
    GamePlayScript::GameComplete = true;
}

void pointScript::GameOverCall() {
    if (!over) {
        return;
    }
    if (GamePlayScript* controller = GamePlayScript::instance.get()) {
        controller->ShowGameOver();
    }
    // Released even without a controller, so the next contact counts again.
    over = false;
}

sw::Ref<sw::AudioSource> pointScript::soundOf(const char* objectName) const {
    sw::GameObject* object = world().find(objectName);
    return object ? object->getComponent<sw::AudioSource>() : nullptr;
}

} // namespace sitework
