#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class Image;
class TypeRegistry;
} // namespace sw

namespace sitework {

// A crate drop zone: a crate tagged "crate1", "crate2" or "crate3" resting in it fills the zone's bar, and at
// a full bar the crate is delivered and the zone goes. A crate pulled out takes 0.1 off the bar.
class CrateScript : public sw::Component {
public:
    sw::Ref<sw::Image> filler; // the zone's own progress bar
    bool complete1 = false;
    bool complete2 = false;
    bool complete3 = false;

    static void registerType(sw::TypeRegistry& registry);

    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;

private:
    static constexpr float fillPerStep = 0.005f; // per physics step, not per second
    static constexpr float lossOnLeaving = 0.1f;

    void rest(sw::GameObject& crate, const char* tag, bool& delivered);
    void Fun(sw::GameObject& crate);
};

} // namespace sitework
