/*
 * Fills a bar while a tagged crate rests in the trigger and hands the full bar on as a delivery.
 * onTriggerStay tries the three tags in turn through rest, which adds to the bar and calls Fun
 * when it is full. Fun retires the crate, tells CrateManager and destroys the zone.
 */
#include "missions/crane/CrateScript.h"

#include "machines/SliderHandler.h"
#include "missions/crane/CrateManager.h"
#include "platform/physics/Collider.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

namespace {

bool isCrate(const sw::GameObject& object) {
    return object.compareTag("crate1") || object.compareTag("crate2") || object.compareTag("crate3");
}

} // namespace

void CrateScript::registerType(sw::TypeRegistry& registry) {
    registry.add<CrateScript>("CrateScript")
        .field("filler", &CrateScript::filler)
        .field("complete1", &CrateScript::complete1)
        .field("complete2", &CrateScript::complete2)
        .field("complete3", &CrateScript::complete3)
        .validate([](const CrateScript& zone) {
            return zone.filler
                       ? std::vector<std::string>{}
                       : std::vector<std::string>{"\"filler\" is not set; the zone has no bar to fill"};
        });
}

void CrateScript::onTriggerStay(sw::Collider& other) {
    sw::GameObject& crate = other.gameObject();
    rest(crate, "crate1", complete1);
    rest(crate, "crate2", complete2);
    rest(crate, "crate3", complete3);
}

void CrateScript::onTriggerExit(sw::Collider& other) {
    // A delivered crate has lost its tag by now, so its leaving costs nothing.
    if (filler && isCrate(other.gameObject())) {
        filler->setFillAmount(filler->fillAmount() - lossOnLeaving);
    }
}

void CrateScript::rest(sw::GameObject& crate, const char* tag, bool& delivered) {
    // A flag already set, by a delivery or in content, keeps its tag from filling the bar.
    if (!crate.compareTag(tag) || delivered || !filler) {
        return;
    }
    // From empty this takes about 200 steps; two crates inside each add their own 0.005.
    filler->setFillAmount(filler->fillAmount() + fillPerStep);
    if (filler->fillAmount() == 1.0f) {
        delivered = true;
        Fun(crate);
    }
}

void CrateScript::Fun(sw::GameObject& crate) {
    // The forks go down until the player touches their slider again.
    SliderHandler::Slider7Val = -1.0f;
    // Without its tag the crate no longer counts here or in another zone.
    crate.setTag("Untagged");
    filler->setFillAmount(0.0f);
    if (CrateManager* manager = CrateManager::instance.get()) {
        manager->ShowText();
    }
    world().destroy(gameObject());
}

} // namespace sitework
