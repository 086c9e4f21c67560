#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class GameObject;
class Image;
class Renderer;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The bucket of the loading machine: fills with sand at a pile and empties into the truck in two pours that
// fill the material bar half and then whole.
class SandScript : public sw::Component {
public:
    sw::Ref<sw::Image> filler; // replaced at start by the mission controller's material bar
    bool halfFill = false;
    bool completeFill = false;
    sw::Ref<sw::GameObject> sandParticles; // the pouring effect
    sw::Ref<sw::GameObject> SandObject;    // the heap in the truck
    sw::Ref<sw::Renderer> sandrendrer;     // the sand in the bucket, on this object

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void onTriggerEnter(sw::Collider& other) override;

    void HideSand();
    void fillar(float val);

private:
    void fillBucket();
    void pour(float bucketSeconds, float heapHeight, float barFrom, float barTo, bool hideAfter);
    float fill() const;
    void setParticles(bool active);
};

} // namespace sitework
