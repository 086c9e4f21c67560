/*
 * Runs timed changes of numbers and object scales. value and scale both queue a Tween whose apply
 * function takes an eased fraction, so update and step need not know what is being moved. On each
 * update, tweens whose target or owner is gone are dropped, the others advance, and the unfinished
 * ones go back into tweens_. Targets and owners are held as Ref and looked up again at each use.
 */
#include "platform/Tweens.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace sw {

float applyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // The two halves meet at t = 0.5, where both formulas give 0.5.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OutExpo:
        // At t = 1 the formula would give 1 - 2^-10, about 0.999, so the end is returned as
        // exactly 1.
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    default:
        return t;
    }
}

void Tweens::value(Component& owner, float from, float to, float seconds, Ease ease,
                   std::function<void(float)> step, std::function<void()> done) {
    tweens_.push_back(
        {Ref<GameObject>(owner.gameObject()), Ref<Component>(owner), true, seconds, 0.0f, ease,
         [from, to, step = std::move(step)](float t) { step(t >= 1.0f ? to : from + (to - from) * t); },
         std::move(done)});
}

void Tweens::scale(GameObject& target, Vec3 from, Vec3 to, float seconds, Ease ease,
                   std::function<void()> done) {
    Ref<GameObject> ref(target);
    tweens_.push_back({ref,
                       {},
                       false,
                       seconds,
                       0.0f,
                       ease,
                       [ref, from, to](float t) {
                           // Looked up at each step, since the closure does not rely on the object
                           // still being there.
                           if (GameObject* object = ref.get()) {
                               object->transform().setLocalScale(t >= 1.0f ? to : from + (to - from) * t);
                           }
                       },
                       std::move(done)});
}

// Counts live tweens rather than the list's size, because dead ones stay in tweens_ until the next
// update.
std::size_t Tweens::running() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.live(); }));
}

bool Tweens::Tween::live() const {
    const GameObject* object = target.get();
    if (!object || object->destroying()) {
        return false;
    }
    const Component* component = owner.get();
    return !ownedByComponent || (component && !component->silenced());
}

bool Tweens::step(Tween& tween, float deltaTime) {
    tween.elapsed += deltaTime;
    // A duration of zero or less finishes on the first step and avoids the division. After 0.5 of
    // 2 seconds the fraction is 0.25, which OutQuad turns into 0.25 * 1.75 = 0.4375.
    const float fraction = tween.seconds <= 0.0f ? 1.0f : std::min(tween.elapsed / tween.seconds, 1.0f);
    try {
        // The end skips the easing, so apply receives exactly 1 and delivers the end value without
        // rounding.
        tween.apply(fraction >= 1.0f ? 1.0f : applyEase(tween.ease, fraction));
        if (fraction >= 1.0f && tween.done) {
            tween.done();
        }
    } catch (const std::exception& e) {
        const Component* owner = tween.owner.get();
        log_.error((owner ? owner->typeName() + " " : std::string()) + "tween: " + e.what());
        return false;
    }
    return fraction < 1.0f;
}

void Tweens::update(float deltaTime) {
    // Steps may start new tweens; those begin on the next frame.
    std::vector<Tween> stepping;
    // Swapping leaves tweens_ empty, so a tween started by a handler goes into a list that is not
    // being iterated.
    stepping.swap(tweens_);
    for (Tween& tween : stepping) {
        // Checked before each step: an earlier step may have destroyed this one's owner.
        if (tween.live() && step(tween, deltaTime)) {
            tweens_.push_back(std::move(tween));
        }
    }
}

} // namespace sw
