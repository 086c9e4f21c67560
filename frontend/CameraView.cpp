/*
 * Works out, for one window size, the pixel rectangle, view matrix and projection of each camera.
 * collect() sorts the cameras, picks a pose for each one, either its drawn pose or the driving
 * view, and passes it to makeView(). project() later uses the finished matrices and rectangle to
 * turn a world point into a window pixel.
 */
#include "frontend/CameraView.h"

#include "frontend/DrawList.h"
#include "frontend/DrawnPose.h"
#include "platform/GameObject.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/services/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sw {

namespace {

// Behind and above the target where it is drawn, looking at it: the driving view of a camera the engine does
// not place itself.
Pose followPose(const GameObject& target) {
    const Pose t = drawnPose(target.transform());
    // The heading is flattened so that a target pitching or rolling does not swing the camera up
    // or down. A target pointing straight up or down has no heading left to normalise, so world
    // forward stands in.
    Vec3 back = t.rotation * Vec3::forward();
    back.y = 0.0f;
    if (dot(back, back) < 1e-6f) {
        back = Vec3::forward();
    }
    back = back.normalized();
    // 9 m behind and 4.5 m up.
    const Vec3 position = t.position - back * 9.0f + Vec3::up() * 4.5f;
    return {position, Quat::lookRotation(t.position + Vec3::up() - position)};
}

std::optional<Pose> followTarget(const DrawList& scene) {
    for (const VehicleController* vehicle : scene.vehicles) {
        if (vehicle->followCameraTarget) {
            return followPose(vehicle->cameraTarget());
        }
    }
    return std::nullopt;
}

// A camera the engine itself points at a machine keeps the engine's pose.
bool followsInEngine(const Camera& camera) {
    const FollowCamera* follow = camera.getComponent<FollowCamera>();
    return follow && follow->enabled() && follow->target;
}

// A rectangle reaching past the window's edges counts as filling it too.
bool fillsWindow(const Camera& camera) {
    const ViewRect& r = camera.rect();
    return r.x <= 0.0f && r.y <= 0.0f && r.width >= 1.0f && r.height >= 1.0f;
}

CameraView makeView(const Camera* camera, Pose pose, int windowWidth, int windowHeight) {
    CameraView view;
    view.camera = camera;
    const ViewRect rect = camera ? camera->rect() : ViewRect{};
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f),
                y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    view.x = static_cast<int>(std::lround(x0 * static_cast<float>(windowWidth)));
    // Both edges are rounded and then subtracted, so neighbouring views meet without a gap or
    // overlap: halves of a 1281 pixel window are 641 and 640 wide.
    view.width = static_cast<int>(std::lround(x1 * static_cast<float>(windowWidth))) - view.x;
    const int bottom = static_cast<int>(std::lround(y0 * static_cast<float>(windowHeight)));
    view.height = static_cast<int>(std::lround(y1 * static_cast<float>(windowHeight))) - bottom;
    // The camera's rectangle counts from the bottom, the view from the top: in a 720 pixel high
    // window, the upper half has bottom 360 and height 360, which gives y 0.
    view.y = windowHeight - bottom - view.height;
    const float aspect =
        view.height > 0 ? static_cast<float>(view.width) / static_cast<float>(view.height) : 1.0f;
    view.view = viewMatrix(pose.position, pose.rotation);
    view.eye = pose.position;
    if (!camera) {
        view.projection =
            glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, view.nearPlane, 1000.0f);
        view.background = Color{0.55f, 0.7f, 0.85f, 1.0f};
        return view;
    }
    // Far is kept beyond near, as an empty depth range would make the projection divide by zero.
    const float near = camera->nearClipPlane(), far = std::max(camera->farClipPlane(), near + 0.01f);
    view.perspective = !camera->orthographic();
    view.fieldOfView = camera->fieldOfView();
    view.nearPlane = near;
    if (view.perspective) {
        view.projection = glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, near, far);
    } else {
        // The size is half the visible height: size 5 at aspect 2 shows 20 by 10 units.
        const float h = camera->orthographicSize(), w = h * aspect;
        view.projection = glm::orthoLH_NO(-w, w, -h, h, near, far);
    }
    view.background = camera->backgroundColor();
    return view;
}

} // namespace

std::optional<Vec2> CameraView::project(Vec3 world) const {
    const glm::vec4 clip = projection * view * glm::vec4(toGlm(world), 1.0f);
    // In perspective w is the depth in front of the eye, so dividing by zero or less would give a
    // meaningless or mirrored pixel. A point in front but outside the view still gets a pixel,
    // outside the rectangle.
    if (clip.w <= 1e-6f) {
        return std::nullopt;
    }
    const float ndcX = clip.x / clip.w, ndcY = clip.y / clip.w;
    return Vec2{static_cast<float>(x) + (ndcX + 1.0f) * 0.5f * static_cast<float>(width),
                static_cast<float>(y) + (1.0f - ndcY) * 0.5f * static_cast<float>(height)};
}

bool CameraView::drawsLayer(const std::string& layer) const {
    return !camera || camera->drawsLayer(layer);
}

std::vector<CameraView> CameraView::collect(const DrawList& scene, int windowWidth, int windowHeight) {
    std::vector<const Camera*> cameras = scene.cameras;
    // Stable, so cameras of equal depth keep the scene's order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    std::vector<CameraView> views;
    if (cameras.empty()) {
        const Pose overview{{0.0f, 8.0f, -14.0f}, Quat::lookRotation(Vec3{0.0f, -8.0f, 14.0f})};
        views.push_back(makeView(nullptr, followTarget(scene).value_or(overview), windowWidth, windowHeight));
        return views;
    }
    std::optional<Pose> follow = followTarget(scene);
    for (const Camera* camera : cameras) {
        Pose pose = drawnPose(camera->gameObject().transform());
        if (follow && fillsWindow(*camera) && !followsInEngine(*camera)) {
            // Taking the pose empties it, so only one camera gets the driving view and later ones
            // keep their own.
            pose = *std::exchange(follow, std::nullopt);
            // The follow view replaces the camera's own turn, so it carries the shake itself.
            if (const auto* shake = camera->gameObject().getComponent<CameraShake>();
                shake && shake->isActiveAndEnabled()) {
                pose.rotation = pose.rotation * shake->tilt();
            }
        }
        views.push_back(makeView(camera, pose, windowWidth, windowHeight));
    }
    return views;
}

} // namespace sw
