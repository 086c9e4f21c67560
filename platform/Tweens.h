#pragma once

#include "platform/Math.h"
#include "platform/Ref.h"

#include <functional>
#include <vector>

namespace sw {

class Component;
class GameObject;
class Log;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutExpo };
float applyEase(Ease ease, float t);

// Numbers and object scales moved from one value to another over scaled time. The last step delivers the
// end value exactly; a tween stops as soon as its owner is destroyed, and one whose step or done handler
// throws is logged and dropped while the others run on.
class Tweens {
public:
    static constexpr float defaultSeconds = 1.0f;
    static constexpr Ease defaultEase = Ease::OutQuad;

    explicit Tweens(Log& log)
        : log_(log) {}

    void value(Component& owner, float from, float to, float seconds, Ease ease,
               std::function<void(float)> step, std::function<void()> done = {});
    void scale(GameObject& target, Vec3 from, Vec3 to, float seconds, Ease ease = defaultEase,
               std::function<void()> done = {});

    // Frame step 6.
    void update(float deltaTime);
    std::size_t running() const;

private:
    struct Tween {
        Ref<GameObject> target;
        Ref<Component> owner; // value tweens: the component they report to
        bool ownedByComponent;
        float seconds;
        float elapsed = 0.0f;
        Ease ease;
        std::function<void(float t)> apply; // eased fraction 0..1, exactly 1 at the end
        std::function<void()> done;

        bool live() const;
    };
    // One step; false when the tween is over (finished, or threw).
    bool step(Tween& tween, float deltaTime);

    Log& log_;
    std::vector<Tween> tweens_;
};

} // namespace sw
