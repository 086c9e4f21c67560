#include "progress/CoinScript.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "progress/CoinManagerScript.h"

namespace sitework {

namespace {

constexpr float removalDelay = 1.0f; // scaled seconds, so a paused game keeps the coin's effect

void switchOff(sw::Component* component) {
    if (component) {
        component->setEnabled(false);
    }
}

} // namespace

void CoinScript::registerType(sw::TypeRegistry& registry) {
    registry.add<CoinScript>("CoinScript");
}

// Switching the coin's collider off at pickup ends its other contacts at once, so a second collider of the
// machine touching it in the same step finds nothing to pay. Without a coin manager the coin stays for later
// rather than vanish unpaid.
void CoinScript::onTriggerEnter(sw::Collider& other) {
    sw::GameObject& coin = other.gameObject();
    if (!coin.compareTag("coin")) {
        return;
    }
    CoinManagerScript* manager = CoinManagerScript::instance.get();
    if (!manager) {
        world().log().error(coin.path() + ": no CoinManagerScript in the scene to credit the coin; it stays");
        return;
    }
    if (sw::Transform* effect = coin.transform().child(0)) {
        effect->gameObject().setActive(true);
    }
    manager->AddCoins(1);
    switchOff(coin.getComponent<sw::Renderer>());
    switchOff(coin.getComponent<sw::BoxCollider>());
    world().destroy(coin, removalDelay);
}

} // namespace sitework
