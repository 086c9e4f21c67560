/*
 * Copies thirteen slider widgets into thirteen static floats, which the joints read by number
 * through value(). Two tables of member pointers, indexed by slider number minus one, let
 * registration, the content check and publish() treat the separate members as a list. A slider's
 * operation calls publish() with its number; until that happens its static holds the starting 0 or
 * whatever an earlier handler left in it.
 */
#include "machines/SliderHandler.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Slider.h"

#include <array>
#include <string>
#include <vector>

namespace sitework {

// Zero does not exceed a dead zone of 0 or more, so such joints rest until a slider is published.
float SliderHandler::Slider1Val = 0.0f;
float SliderHandler::Slider2Val = 0.0f;
float SliderHandler::Slider3Val = 0.0f;
float SliderHandler::Slider4Val = 0.0f;
float SliderHandler::Slider5Val = 0.0f;
float SliderHandler::Slider6Val = 0.0f;
float SliderHandler::Slider7Val = 0.0f;
float SliderHandler::Slider8Val = 0.0f;
float SliderHandler::Slider9Val = 0.0f;
float SliderHandler::Slider10Val = 0.0f;
float SliderHandler::Slider11Val = 0.0f;
float SliderHandler::Slider12Val = 0.0f;
float SliderHandler::Slider13Val = 0.0f;

namespace {

using Widget = sw::Ref<sw::Slider> SliderHandler::*;
// The order matters: entry n - 1 must be slider n. Two swapped entries would still compile, but
// would cross two controls.
constexpr std::array<Widget, SliderHandler::sliderCount> widgets = {
    &SliderHandler::slider1, &SliderHandler::slider2,  &SliderHandler::slider3,  &SliderHandler::slider4,
    &SliderHandler::slider5, &SliderHandler::slider6,  &SliderHandler::slider7,  &SliderHandler::slider8,
    &SliderHandler::slider9, &SliderHandler::slider10, &SliderHandler::slider11, &SliderHandler::slider12,
    &SliderHandler::slider13};

using Publish = void (SliderHandler::*)();
// Same order as the widgets. A further slider needs an entry here, in the widgets and in
// published(); a list that is too short still compiles and is filled up with null pointers.
constexpr std::array<Publish, SliderHandler::sliderCount> publishers = {
    &SliderHandler::Slider1Value,  &SliderHandler::Slider2Value,  &SliderHandler::Slider3Value,
    &SliderHandler::Slider4Value,  &SliderHandler::Slider5Value,  &SliderHandler::Slider6Value,
    &SliderHandler::Slider7Value,  &SliderHandler::Slider8Value,  &SliderHandler::Slider9Value,
    &SliderHandler::Slider10Value, &SliderHandler::Slider11Value, &SliderHandler::Slider12Value,
    &SliderHandler::Slider13Value};

} // namespace

void SliderHandler::registerType(sw::TypeRegistry& registry) {
    auto type = registry.add<SliderHandler>("SliderHandler");
    // Counts from 1 because the number becomes part of the names: n = 1 registers slider1,
    // Slider1Value and Slider1Val.
    for (int n = 1; n <= sliderCount; ++n) {
        const std::string number = std::to_string(n);
        type.field("slider" + number, widgets[n - 1]);
        type.op("Slider" + number + "Value", publishers[n - 1]);
        type.staticVar("Slider" + number + "Val", published(n));
    }
    // A missing slider leaves its joints without a control.
    type.validate([](const SliderHandler& handler) {
        // All gaps are gathered into one problem line: with sliders 2 and 5 unset it begins: not
        // set: "slider2", "slider5".
        std::string unset;
        for (int n = 1; n <= sliderCount; ++n) {
            if (!(handler.*widgets[n - 1])) {
                unset += (unset.empty() ? "\"slider" : ", \"slider") + std::to_string(n) + "\"";
            }
        }
        if (unset.empty()) {
            return std::vector<std::string>{};
        }
        return std::vector<std::string>{"not set: " + unset + "; the controls need all " +
                                        std::to_string(sliderCount) + " sliders"};
    });
}

float SliderHandler::value(int slider) {
    const float* variable = published(slider);
    // A number out of range reads like a slider at rest.
    return variable ? *variable : 0.0f;
}

float* SliderHandler::published(int slider) {
    static const std::array<float*, sliderCount> statics = {
        &Slider1Val, &Slider2Val, &Slider3Val,  &Slider4Val,  &Slider5Val,  &Slider6Val, &Slider7Val,
        &Slider8Val, &Slider9Val, &Slider10Val, &Slider11Val, &Slider12Val, &Slider13Val};
    // The range is tested before indexing: 1 gives the first entry, 13 the last, and 0 or 14 gives
    // null.
    return slider >= 1 && slider <= sliderCount ? statics[slider - 1] : nullptr;
}

void SliderHandler::publish(int slider) {
    // The number is not checked here and must be 1..13, which the fixed numbers passed below
    // ensure. An unset slider leaves its static at the old value rather than at 0.
    if (const sw::Slider* widget = (this->*widgets[slider - 1]).get()) {
        *published(slider) = widget->value();
    }
}

// Each slider has its own function because the operations take no argument, so the number has to
// be fixed in the body.
void SliderHandler::Slider1Value() {
    publish(1);
}
void SliderHandler::Slider2Value() {
    publish(2);
}
void SliderHandler::Slider3Value() {
    publish(3);
}
void SliderHandler::Slider4Value() {
    publish(4);
}
void SliderHandler::Slider5Value() {
    publish(5);
}
void SliderHandler::Slider6Value() {
    publish(6);
}
void SliderHandler::Slider7Value() {
    publish(7);
}
void SliderHandler::Slider8Value() {
    publish(8);
}
void SliderHandler::Slider9Value() {
    publish(9);
}
void SliderHandler::Slider10Value() {
    publish(10);
}
void SliderHandler::Slider11Value() {
    publish(11);
}
void SliderHandler::Slider12Value() {
    publish(12);
}
void SliderHandler::Slider13Value() {
    publish(13);
}

} // namespace sitework
