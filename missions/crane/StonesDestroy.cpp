#include "missions/crane/StonesDestroy.h"

#include "career/GamePlayScript.h"
#include "machines/MachinePanels.h"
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
    size = world().random().range(MinSize, MaxSize);
    PlacementCounter::show("/ 2");
}

void StonesDestroy::UpdateHealth(sw::GameObject& Other) {
    if (takeHit()) {
        Demolish(Other);
    }
}

void StonesDestroy::Demolish(sw::GameObject&) {
    MachinePanels::setShown(DestroyParti, true);
    playSound();
    releasePieces(2.0f, 3.5f, false);
    Broken = true;
    ++RotateCutter::StonesCount;
    if (GamePlayScript* controller = GamePlayScript::instance.get();
        controller && controller->objectsCounter) {
        controller->objectsCounter->setText(std::to_string(RotateCutter::StonesCount));
    }
    if (RotateCutter::StonesCount == rocks) {
        completeMission();
    }
}
