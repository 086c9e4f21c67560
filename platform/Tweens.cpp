#include "platform/Tweens.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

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
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    default:
        return t;
    }
}

void Tweens::value(Component& owner, float from, float to, float seconds, Ease ease,
                   std::function<void(float)> step, std::function<void()> done) {
    tweens_.push_back(
        {Ref<GameObject>(owner.gameObject()), seconds, 0.0f, ease,
         [from, to, step = std::move(step)](float t) { step(t >= 1.0f ? to : from + (to - from) * t); },
         std::move(done)});
}

void Tweens::scale(GameObject& target, Vec3 from, Vec3 to, float seconds, Ease ease,
                   std::function<void()> done) {
    Ref<GameObject> ref(target);
    tweens_.push_back({ref, seconds, 0.0f, ease,
                       [ref, from, to](float t) {
                           if (GameObject* object = ref.get()) {
                               object->transform().setLocalScale(t >= 1.0f ? to : from + (to - from) * t);
                           }
                       },
                       std::move(done)});
}

void Tweens::stop(const GameObject& owner) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.owner.get() == &owner; });
}

void Tweens::update(float deltaTime) {
    // Steps may start new tweens; those begin on the next frame.
    std::vector<Tween> stepping;
    stepping.swap(tweens_);
    for (Tween& tween : stepping) {
        if (!tween.owner) {
            continue;
        }
        tween.elapsed += deltaTime;
        const float fraction = tween.seconds <= 0.0f ? 1.0f : std::min(tween.elapsed / tween.seconds, 1.0f);
        tween.apply(fraction >= 1.0f ? 1.0f : applyEase(tween.ease, fraction));
        if (fraction >= 1.0f) {
            if (tween.done) {
                tween.done();
            }
            continue;
        }
        tweens_.push_back(std::move(tween));
    }
}

} // namespace sw
