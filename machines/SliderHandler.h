#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace sw {
class Slider;
class TypeRegistry;
} // namespace sw

namespace sitework {

// The machine controls' thirteen sliders: each publishes its value for the machines to read every frame.
class SliderHandler : public sw::Component {
public:
    static constexpr int sliderCount = 13;

    // Class-wide: they keep their last value across scene loads; only a program restart puts them back to 0.
    static float Slider1Val, Slider2Val, Slider3Val, Slider4Val, Slider5Val, Slider6Val, Slider7Val,
        Slider8Val, Slider9Val, Slider10Val, Slider11Val, Slider12Val, Slider13Val;

    sw::Ref<sw::Slider> slider1, slider2, slider3, slider4, slider5, slider6, slider7, slider8, slider9,
        slider10, slider11, slider12, slider13;

    static void registerType(sw::TypeRegistry& registry);

    // The published value of slider 1..13; 0 for any other number.
    static float value(int slider);

    // Bound to each slider's value-changed event: copy that slider's value into its static.
    void Slider1Value();
    void Slider2Value();
    void Slider3Value();
    void Slider4Value();
    void Slider5Value();
    void Slider6Value();
    void Slider7Value();
    void Slider8Value();
    void Slider9Value();
    void Slider10Value();
    void Slider11Value();
    void Slider12Value();
    void Slider13Value();

private:
    static float* published(int slider);
    void publish(int slider);
};

} // namespace sitework
