/*
 * Adds picked-up coins to the stored cash and refreshes the display; the settings store holds the
 * balance, and cointCount is a copy of the last result.
 */
#include "progress/CoinManagerScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"
#include "progress/ProgressKeys.h"

#include <string>

namespace sitework {

sw::Ref<CoinManagerScript> CoinManagerScript::instance;
int CoinManagerScript::cointCount = 0;

void CoinManagerScript::registerType(sw::TypeRegistry& registry) {
    registry.add<CoinManagerScript>("CoinManagerScript")
        .staticVar("instance", &instance)
        .staticVar("cointCount", &cointCount)
        .field("coinText", &CoinManagerScript::coinText)
        .field("audioSource", &CoinManagerScript::audioSource)
        .field("coinSound", &CoinManagerScript::coinSound)
        .op("AddCoins", &CoinManagerScript::AddCoins);
}

void CoinManagerScript::start() {
    // CoinScript reaches the manager through this reference; when another manager starts, it takes
    // the earlier one's place.
    instance = this;
    if (coinText) {
        coinText->setText(std::to_string(world().settings().getInt(ProgressKeys::Cash)));
    }
}

// The cash is stored at once, so a coin picked up before the mission fails still counts.
void CoinManagerScript::AddCoins(int amount) {
    // Starts from the store, not from the old cointCount, because rewards write the cash too: with
    // 500 stored and cointCount at 3, one coin gives 501.
    cointCount = world().settings().getInt(ProgressKeys::Cash) + amount;
    if (coinText) {
        coinText->setText(std::to_string(cointCount));
    }
    world().settings().setInt(ProgressKeys::Cash, cointCount);
    if (audioSource) {
        audioSource->playOneShot(coinSound);
    }
}

} // namespace sitework
