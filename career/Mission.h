#pragma once

#include "platform/Ref.h"

#include <string>

namespace sw {
class GameObject;
class Image;
} // namespace sw

namespace sitework {

// The career controller as a mission's components see it: completing the mission, its counters, its bars, the
// machine's panels and the few signals a mission gives the player. Every call does nothing, and every
// question answers empty, while no career mission is loaded.
class Mission {
public:
    // What a second completion does, chosen at each call.
    enum class Completion {
        // Nothing once the mission is complete, whoever completed it.
        Once,
        // Pays again, as the controller's ShowGameComplete does on every call; for callers that guard
        // themselves or are reached only once.
        EveryCall,
    };
    // The controller's counters a placed or cleared piece advances.
    enum class Counter { SteelBars, RoofBars, TrainBars, Trees, Plants, Sand };
    // The park bar (`filler`) and the material bar (`Stonefiller`).
    enum class Bar { Park, Material };
    // The machines' control panels, of which one shows at a time.
    enum class Controls { Truck, Crane, Lifter, Digger, PendulumCrane };
    // Buttons and markers a machine shows on its panel when its work allows.
    enum class Button { Drill, Cutter, Hammer, HookSlider, DrillGlow, CutterGlow };

    // Whether a career mission is loaded at all.
    static bool inCareer();

    static void complete(Completion completion);
    static bool completed();

    static void count(Counter counter);
    // The pieces counter under the clock, shown with its total ("/ 8").
    static void showCounter(const std::string& total);
    static void showCount(int count);

    static sw::Ref<sw::Image> bar(Bar bar);
    // Points `filler` at the controller's bar in a career mission; elsewhere it stays as the designer set it.
    static void useBar(Bar bar, sw::Ref<sw::Image>& filler);
    // The damage bar, at `value` of the target's health left.
    static void damage(float value);

    // Hides the other panels and shows this one.
    static void showControls(Controls controls);
    static void hideControls();
    static void hideCarControls();
    static sw::Ref<sw::GameObject> button(Button button);

    // The message line under the clock, for a moment.
    static void say(const std::string& text);
    static void shakeCamera();

    // The hook crane's hook holds a bar; it takes no other until the bar is placed.
    static bool hookBusy();
    static void setHookBusy(bool busy);
};

} // namespace sitework
