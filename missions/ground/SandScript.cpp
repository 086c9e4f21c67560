/*
 * Moves sand from a pile to the truck by starting tweens from trigger contacts. Touching sand
 * shows and grows the bucket's load; touching the truck body starts a pour that shrinks the load,
 * grows the heap and raises the material bar together. The bar tween feeds fillar, which sets
 * halfFill and then completeFill, and those flags decide which pour a later contact may start.
 */
#include "missions/ground/SandScript.h"

#include "career/Mission.h"
#include "missions/ground/GroundCheck.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/World.h"

namespace sitework {

namespace {

// Local scale of the bucket's sand when full; a pour shrinks it to zero.
constexpr sw::Vec3 fullBucket{0.02560378f, 0.03797122f, 0.03797122f};
constexpr float fillSeconds = 2.0f;
constexpr float firstPourSeconds = 3.0f;
constexpr float secondPourSeconds = 10.0f;
constexpr float heapSeconds = 3.0f;
constexpr float barSeconds = 2.0f;
// Width and depth are the same for both pours; the height differs, 3 for the first and 4 for the
// second.
constexpr float heapWidth = 5.3f;
constexpr float heapDepth = 2.72f;

} // namespace

void SandScript::registerType(sw::TypeRegistry& registry) {
    registry.add<SandScript>("SandScript")
        .field("filler", &SandScript::filler)
        .field("halfFill", &SandScript::halfFill)
        .field("completeFill", &SandScript::completeFill)
        .field("sandParticles", &SandScript::sandParticles)
        .field("SandObject", &SandScript::SandObject)
        .field("sandrendrer", &SandScript::sandrendrer)
        .op("HideSand", &SandScript::HideSand)
        .op("fillar", &SandScript::fillar)
        .validate([](const SandScript& bucket) {
            return GroundCheck::unset(
                {{"sandrendrer", bool(bucket.sandrendrer), "the bucket has no sand to show"},
                 {"SandObject", bool(bucket.SandObject), "the truck has no heap to grow"}});
        });
}

void SandScript::start() {
    Mission::useBar(Mission::Bar::Material, filler);
}

// The first pour starts whether or not the bucket was filled; the second needs sand in the bucket again.
void SandScript::onTriggerEnter(sw::Collider& other) {
    const sw::GameObject& touched = other.gameObject();
    if (touched.compareTag("sand")) {
        fillBucket();
    } else if (touched.compareTag("truckbody") && !halfFill) {
        // Read once so that both ends of the bar tween share a base: an empty bar runs from 0 to
        // 0.5, the exact value fillar tests for.
        const float f = fill();
        pour(firstPourSeconds, 3.0f, f, f + 0.5f, true);
    } else if (touched.compareTag("truckbody") && !completeFill && sandrendrer && sandrendrer->enabled()) {
        // From a half bar the tween runs from 0.5 to 1.5, so its linear value passes 1.0 after one
        // of its two seconds. The renderer test is what demands a refill: HideSand switched it off
        // after the first pour and fillBucket switches it on.
        pour(secondPourSeconds, 4.0f, 0.5f, fill() + 1.0f, false);
    }
}

void SandScript::HideSand() {
    if (sandrendrer) {
        sandrendrer->setEnabled(false);
    }
}

void SandScript::fillar(float val) {
    if (sw::Image* bar = filler.get()) {
        bar->setFillAmount(val);
    }
    // The fill is read back from the bar, so without a bar it is 0 and neither stage is reached.
    // Each flag is set inside its own branch, so later tween values cannot repeat the message or
    // the completion.
    if (fill() == 0.5f && !halfFill) {
        world().log().info("Half Filled Here");
        halfFill = true;
        setParticles(false);
        Mission::say("Fill Again...");
    }
    if (fill() == 1.0f && !completeFill) {
        world().log().info("Complete  Filled Here");
        completeFill = true;
        Mission::complete(Mission::Completion::EveryCall);
    }
}

void SandScript::fillBucket() {
    if (sandrendrer) {
        sandrendrer->setEnabled(true);
    }
    sw::Transform& sand = sandrendrer ? sandrendrer->transform() : transform();
    // Growth starts from the present scale, so a partly emptied bucket carries on from the size it
    // has.
    world().tweens().scale(sand.gameObject(), sand.localScale(), fullBucket, fillSeconds);
}

// The bucket empties, the heap in the truck grows and the bar rises; only the first pour hides the bucket's
// sand when it is empty.
void SandScript::pour(float bucketSeconds, float heapHeight, float barFrom, float barTo, bool hideAfter) {
    setParticles(true);
    sw::Tweens& tweens = world().tweens();
    // The callbacks run after this method has returned, so they hold a ref and look the bucket up
    // each time, doing nothing if it is gone.
    const sw::Ref<SandScript> self(*this);
    sw::Transform& sand = sandrendrer ? sandrendrer->transform() : transform();
    // Left empty for the second pour, whose sand shrinks to zero but keeps its renderer enabled.
    std::function<void()> emptied;
    if (hideAfter) {
        emptied = [self] {
            if (SandScript* bucket = self.get()) {
                bucket->HideSand();
            }
        };
    }
    tweens.scale(sand.gameObject(), sand.localScale(), sw::Vec3{}, bucketSeconds, sw::Tweens::defaultEase,
                 std::move(emptied));
    if (sw::GameObject* heap = SandObject.get()) {
        tweens.scale(*heap, heap->transform().localScale(), {heapWidth, heapHeight, heapDepth}, heapSeconds);
    }
    tweens.value(*this, barFrom, barTo, barSeconds, sw::Ease::Linear, [self](float value) {
        if (SandScript* bucket = self.get()) {
            bucket->fillar(value);
        }
    });
}

float SandScript::fill() const {
    const sw::Image* bar = filler.get();
    return bar ? bar->fillAmount() : 0.0f;
}

void SandScript::setParticles(bool active) {
    if (sandParticles) {
        sandParticles->setActive(active);
    }
}

} // namespace sitework
