#pragma once

#include "frontend/GlmMath.h"
#include "platform/render/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace sw {

class Camera;
struct DrawList;

// Where on the window one camera draws and how it sees the world. Pixels count from the window's top left.
struct CameraView {
    const Camera* camera = nullptr; // null: the overview of a scene that has no camera
    int x = 0, y = 0, width = 0, height = 0;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    Color background;
    Vec3 eye;                  // where the camera stands
    bool perspective = true;   // false: an orthographic map view
    float fieldOfView = 60.0f; // vertical, degrees
    float nearPlane = 0.3f;

    // The window pixel a world point shows at, or nothing when it lies behind the camera.
    std::optional<Vec2> project(Vec3 world) const;
    bool drawsLayer(const std::string& layer) const;

    // Every enabled camera on an active object, lowest depth first. The first camera that fills the window
    // follows the vehicle controller's target when one is set; a scene without cameras gets an overview.
    static std::vector<CameraView> collect(const DrawList& scene, int windowWidth, int windowHeight);
};

} // namespace sw
