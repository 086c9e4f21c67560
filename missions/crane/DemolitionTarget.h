#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TypeRegistry.h"

#include <string>
#include <vector>

namespace sw {
class AudioSource;
class GameObject;
} // namespace sw

namespace sitework {

// What a building, a rock and a temple share: hit points that every blow of a tool lowers, and a collapse
// below `MinHealth` that lets all its pieces (its children tagged "drop") fall and go.
class DemolitionTarget : public sw::Component {
public:
    int Health = 0;
    bool Broken = false; // collapsed; a collapsed target ignores further hits
    sw::Ref<sw::AudioSource> Demolishsound;
    int MinHealth = 0;
    sw::Ref<sw::GameObject> DestroyParti; // the collapse effect

    // One blow of the machine whose root object is `Other`: below `MinHealth` it collapses.
    virtual void UpdateHealth(sw::GameObject& Other);
    // Collapses now.
    virtual void Demolish(sw::GameObject& Other) = 0;

    // For the content check: a target no tool can break.
    std::vector<std::string> check() const;

protected:
    template <class T>
    static sw::TypeBuilder<T> addTargetFields(sw::TypeBuilder<T> type) {
        type.template field<int>("Health", &T::Health)
            .template field<bool>("Broken", &T::Broken)
            .template field<sw::Ref<sw::AudioSource>>("Demolishsound", &T::Demolishsound)
            .template field<int>("MinHealth", &T::MinHealth)
            .template field<sw::Ref<sw::GameObject>>("DestroyParti", &T::DestroyParti)
            .validate([](const T& target) { return target.check(); });
        return type;
    }

    // The blow: the sound, one hit point less. True when the target must collapse now; false for a target
    // that has already collapsed, so that a late blow neither collapses nor counts it again.
    bool takeHit();
    void playSound();
    struct Fall {
        bool effect;    // `DestroyParti` shows
        float minDelay; // each piece goes after a random delay in [minDelay, maxDelay]
        float maxDelay;
        bool dust; // the particle system on each piece's first child plays
    };
    // The sound, every piece falling free and going, and the target marked collapsed.
    void collapse(const Fall& fall);
    void disableFirstCollider();
    // The mission completes, unless it has already ended (won, timed out or failed): a late collapse
    // neither pays again nor shows the result over a failed mission.
    static void completeMission();
};

} // namespace sitework
