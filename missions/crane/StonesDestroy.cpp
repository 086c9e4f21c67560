/*
 * Gives each rock a random piece size and the mission its total, then counts collapses in
 * RotateCutter's shared StonesCount and shows the new number.
 */
#include "missions/crane/StonesDestroy.h"

#include "career/GamePlayScript.h"
#include "missions/crane/PlacementCounter.h"
#include "missions/crane/RotateCutter.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

void StonesDestroy::registerType(sw::TypeRegistry& registry) {
    addTargetFields(registry.add<StonesDestroy>("StonesDestroy"))
        .field("size", &StonesDestroy::size)
        .field("MinSize", &StonesDestroy::MinSize)
        .field("MaxSize", &StonesDestroy::MaxSize);
}

void StonesDestroy::start() {
    // Drawn once per rock; RotateCutter copies it for each piece it cuts from this rock.
    size = world().random().range(MinSize, MaxSize);
    // The text must agree with `rocks`, which decides completion.
    PlacementCounter::show("/ 2");
}

void StonesDestroy::Demolish(sw::GameObject&) {
    collapse({.effect = true, .minDelay = 2.0f, .maxDelay = 3.5f, .dust = false});
    ++RotateCutter::StonesCount;
    if (GamePlayScript* controller = GamePlayScript::instance.get();
        controller && controller->objectsCounter) {
        controller->objectsCounter->setText(std::to_string(RotateCutter::StonesCount));
    }
    // Equality makes the mission complete on the second collapse only, not again on a third.
    if (RotateCutter::StonesCount == rocks) {
        completeMission();
    }
}
