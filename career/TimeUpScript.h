#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The time-up dialog's offer: 600 more seconds for cash from mission 9 on when the player can pay, otherwise
// for a video.
class TimeUpScript : public sw::Component {
public:
    static constexpr int price = 500;
    static constexpr float extraSeconds = 600.0f;
    static constexpr int firstCashLevel = 9;

    sw::Ref<sw::GameObject> CashBtn;
    sw::Ref<sw::GameObject> VideoBtn;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;
};

} // namespace sitework
