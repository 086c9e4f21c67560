#pragma once

#include "career/Mission.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace sw {
class GameObject;
} // namespace sw

namespace sitework {

// A wall slot: while the crane's hand (tagged "bucket") stays in it, its wall piece rises out of the ground,
// and once the piece stands within 0.1 of its place the slot closes and counts.
class WallSlot : public sw::Component {
public:
    struct SlotRule {
        const char* total;      // beside the counter: "/ 8"
        Mission::Counter count; // the controller's counter, which completes the mission at its total
    };

    sw::Ref<sw::GameObject> child; // the wall piece, below its final height
    sw::Ref<sw::Image> filler;
    sw::Ref<sw::GameObject> ConcreteParticles;

    void start() override;
    void onTriggerStay(sw::Collider& other) override;

    // For the content check: what keeps the slot from working.
    std::vector<std::string> check() const;

protected:
    explicit WallSlot(SlotRule rule)
        : rule_(rule) {}

    template <class T>
    static sw::TypeBuilder<T> addSlotFields(sw::TypeBuilder<T> type) {
        type.template field<sw::Ref<sw::GameObject>>("child", &T::child)
            .template field<sw::Ref<sw::Image>>("filler", &T::filler)
            .template field<sw::Ref<sw::GameObject>>("ConcreteParticles", &T::ConcreteParticles)
            .validate([](const T& slot) { return slot.check(); });
        return type;
    }

private:
    static constexpr float riseRate = 0.7f; // times the frame time, every physics step the hand stays
    static constexpr float inPlace = -0.1f; // the piece is in place from this local height

    void finish(sw::GameObject& hand);

    SlotRule rule_;
};

} // namespace sitework
