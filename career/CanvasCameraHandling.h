#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace sw {
class TypeRegistry;
} // namespace sw

namespace sitework {

// Draws a panel through its own camera while the panel is open, and back over everything when it closes.
class CanvasCameraHandling : public sw::Component {
public:
    sw::Ref<sw::Camera> camera;
    sw::Ref<sw::Canvas> canvas;

    static void registerType(sw::TypeRegistry& registry);

    void onEnable() override;

    void DeActivePannel();
};

} // namespace sitework
