#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class AudioSource;
class Text;
class TypeRegistry;
} // namespace sw

namespace sitework {

// Credits the coins picked up on the site to the player's cash at once and shows the new balance.
class CoinManagerScript : public sw::Component {
public:
    static sw::Ref<CoinManagerScript> instance;
    static int cointCount; // the balance after the last pickup

    sw::Ref<sw::Text> coinText; // the cash display
    sw::Ref<sw::AudioSource> audioSource;
    sw::AudioClip coinSound;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;

    void AddCoins(int amount);
};

} // namespace sitework
