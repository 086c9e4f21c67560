/*
 * Runs a demolition from the machine's arrival to the completed mission. The player's trigger
 * swaps the guide for the drill prompt, then blows come in through UpdateHealth() until takeHit()
 * reports a collapse. Completion is a delayed call by name, so the strings given to invoke() must
 * match the operations registered here.
 */
#include "missions/crane/BuildingHealth.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/World.h"

namespace sitework {

// GameCompete() is registered under two spellings because DestroyBuilding() invokes it as
// "GameCoplete"; dropping either name would break one of the delayed calls.
void BuildingHealth::registerType(sw::TypeRegistry& registry) {
    addTargetFields(registry.add<BuildingHealth>("BuildingHealth"))
        .field("TransBuilding", &BuildingHealth::TransBuilding)
        .field("demageVal", &BuildingHealth::demageVal)
        .field("count", &BuildingHealth::count)
        .field("NextTime", &BuildingHealth::NextTime)
        .op("DestroyBuilding", &BuildingHealth::DestroyBuilding)
        .op("GameCompete", &BuildingHealth::GameCompete)
        .op("GameCoplete", &BuildingHealth::GameCompete);
}

void BuildingHealth::start() {
    Demolishsound = getComponent<sw::AudioSource>();
    // A building that falls at the first blow fills its bar at once (and divides by nothing).
    const int span = Health - MinHealth;
    // Replaces whatever step the content stored. With Health 5 and MinHealth 1 the span is 4 and
    // each blow adds 0.25.
    demageVal = span > 0 ? 1.0f / static_cast<float>(span) : 1.0f;
    NextTime = 2;
}

void BuildingHealth::onTriggerEnter(sw::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    // The arrival trigger goes, so this happens once.
    if (sw::BoxCollider* arrival = getComponent<sw::BoxCollider>()) {
        arrival->setEnabled(false);
    }
    MachinePanels::setShown(TransBuilding, false);
    if (const sw::Ref<sw::GameObject> drill = Mission::button(Mission::Button::Drill)) {
        if (sw::Animator* pulse = drill->getComponent<sw::Animator>()) {
            pulse->setEnabled(true);
        }
    }
    MachinePanels::setShown(Mission::button(Mission::Button::DrillGlow), true);
}

void BuildingHealth::UpdateHealth(sw::GameObject& Other) {
    // Blows landing on a fallen building must not move the bar or start a second collapse.
    if (Broken) {
        return;
    }
    const bool collapses = takeHit();
    Mission::damage(demageVal);
    if (!collapses) {
        return;
    }
    Demolish(Other);
    // A whole bar on top of this blow's step, so the bar ends full however many steps came before.
    Mission::damage(1.0f);
}

void BuildingHealth::Demolish(sw::GameObject&) {
    collapse({.effect = false, .minDelay = 2.5f, .maxDelay = 4.0f, .dust = true});
    disableFirstCollider();
    invoke("GameCompete", completeDelay);
}

void BuildingHealth::DestroyBuilding() {
    collapse({.effect = true, .minDelay = 4.0f, .maxDelay = 8.0f, .dust = false});
    invoke("GameCoplete", slowCompleteDelay);
}

void BuildingHealth::GameCompete() {
    completeMission();
}

} // namespace sitework
