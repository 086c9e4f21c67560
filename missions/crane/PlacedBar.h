#pragma once

#include "career/Mission.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace sw {
class GameObject;
} // namespace sw

namespace sitework {

// A bar the crane lowers into a slot tagged "barPos": while it touches a slot the placement bar fills, and on
// the first touch with the bar full it locks into that slot and counts. The steel, roof and train bars differ
// in their count, the pose they take in the slot and how the slot's marker goes.
class PlacedBar : public sw::Component {
public:
    struct BarRule {
        const char* total;      // beside the counter: "/ 8"
        Mission::Counter count; // the controller's counter, which completes the mission at its total
        float pitch;            // the bar's local pitch in the slot
        bool markerObjectGoes;  // the slot's whole marker goes, else only its renderer
    };

    sw::Ref<sw::Image> filler; // the controller's placement bar, taken at start
    bool ispark = false;       // touching a slot since the first contact
    sw::Ref<sw::GameObject> Pickpoint;

    void start() override;
    void update() override;
    void onTriggerStay(sw::Collider& other) override;

protected:
    explicit PlacedBar(BarRule rule)
        : rule_(rule) {}

    template <class T>
    static sw::TypeBuilder<T> addBarFields(sw::TypeBuilder<T> type) {
        type.template field<sw::Ref<sw::Image>>("filler", &T::filler)
            .template field<bool>("ispark", &T::ispark)
            .template field<sw::Ref<sw::GameObject>>("Pickpoint", &T::Pickpoint);
        return type;
    }

private:
    static constexpr float fillRate = 0.7f; // placement bar per second while touching

    void place(sw::GameObject& slot);

    BarRule rule_;
};

} // namespace sitework
