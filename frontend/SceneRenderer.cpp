/*
 * Turns a frame's renderers and cables into one instance list per shape, then draws those lists
 * through each camera. collect fills the batches and steps the effects, and beginFrame readies the
 * target and shadow map; both must come before draw, which runs once per camera, and endFrame
 * resolves the picture. Inside draw the order is shadows, clear, sky, shapes, ground, effects,
 * since later passes rely on the depth and colour already there. Shadow and colour passes share
 * one instance buffer and scratch_, refilled before each mesh draw.
 */
#include "frontend/SceneRenderer.h"

#include "frontend/DrawList.h"
#include "frontend/DrawnPose.h"
#include "frontend/LayerFilter.h"
#include "frontend/Lighting.h"
#include "frontend/Shaders.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/render/Cable.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <optional>

namespace sw {

namespace {

// The open ground round the site, a little below its own floor: 400 m of dirt.
constexpr float groundSize = 40.0f;

// Flatter than this (in metres, its thinnest side) a thing is a layer of ground: it throws no shadow.
constexpr float flatLayer = 0.05f;

// Appends the 28 floats of one instance: 16 for the pose by columns, 4 colour, 3 offset and
// stripes, 4 emission and roughness, 1 surface. Count and order must agree with
// MeshLibrary::instanceFloats, because add and upload copy and step by that number.
void appendInstance(std::vector<float>& out, const glm::mat4& pose, const Material& material,
                    PrimitiveMesh mesh) {
    const float* m = glm::value_ptr(pose);
    out.insert(out.end(), m, m + 16);
    const Color c = material.color();
    const Vec2 offset = material.mainTextureOffset();
    // A track shows its links standing still as well; on another shape a texture that has moved is a track.
    const bool striped = mesh == PrimitiveMesh::TrackLoop || offset.x != 0.0f || offset.y != 0.0f;
    const Color e = material.emission();
    out.insert(out.end(), {c.r, c.g, c.b, c.a, offset.x, offset.y, striped ? 1.0f : 0.0f, e.r, e.g, e.b,
                           material.roughness(), static_cast<float>(material.surface())});
}

// The lengths of the first three columns are the scales along the axes, and the largest one scales
// the radius. A shape scaled 1, 2 and 3 gets three times its radius: loose for long thin things,
// but it never cuts off a part that could throw a shadow.
glm::vec4 boundsOf(const glm::mat4& pose, PrimitiveMesh mesh) {
    const float scale = std::max(
        {glm::length(glm::vec3(pose[0])), glm::length(glm::vec3(pose[1])), glm::length(glm::vec3(pose[2]))});
    return {glm::vec3(pose[3]), scale * MeshLibrary::boundingRadius(mesh)};
}

// Absolute values let a mirrored shape count by its real thickness. A plane has none whatever its
// scale says, so it is tested by shape; a box of 4 by 0.03 by 4 is flat by its thinnest side.
bool isFlat(Vec3 scale, PrimitiveMesh mesh) {
    const float thinnest = std::min({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return mesh == PrimitiveMesh::Plane || thinnest < flatLayer;
}

// A cylinder from the cable's end to its other.
std::optional<glm::mat4> cablePose(const Cable& cable) {
    const GameObject* to = cable.to.get();
    if (!to) {
        return std::nullopt;
    }
    const Vec3 from = drawnPose(cable.gameObject().transform()).position;
    const Vec3 end = drawnPose(to->transform()).position;
    const Vec3 along = end - from;
    const float length = along.length();
    // Ends that meet leave no direction to turn the cylinder to, so there is nothing to draw, just
    // as when the far end is gone.
    if (length < 1e-4f) {
        return std::nullopt;
    }
    const Quat turn = Quat::fromToRotation(Vec3::up(), along);
    // The cylinder is 2 m tall at scale 1 and centred on its middle, so half the length is the
    // right scale: a 6 m cable gets 3, placed midway between its ends.
    return poseMatrix((from + end) * 0.5f, turn, {cable.width, length * 0.5f, cable.width});
}

} // namespace

SceneRenderer::SceneRenderer()
    : lit_(shaders::litVertex, shaders::litFragment)
    , vertexLit_(shaders::vertexLitVertex, shaders::vertexLitFragment)
    , shadow_(shaders::shadowVertex, shaders::shadowFragment)
    , sky_(shaders::skyVertex, shaders::skyFragment) {
    // The sky reads no vertex buffers, yet a core profile still demands a bound vertex array for a
    // draw call, so this one stays empty.
    glGenVertexArrays(1, &skyArray_);
}

// Appends to four parallel lists, so index i means the same instance in each; an entry added to
// one must be added to all. The shape's enum value picks the batch and must stay below meshCount.
// The bounds come from the pose at the front of the instance data.
void SceneRenderer::add(PrimitiveMesh mesh, const float* instance, int layer, bool casts) {
    Batch& batch = batches_[static_cast<std::size_t>(mesh)];
    batch.data.insert(batch.data.end(), instance, instance + MeshLibrary::instanceFloats);
    batch.layers.push_back(layer);
    glm::mat4 pose;
    std::copy(instance, instance + 16, glm::value_ptr(pose));
    batch.bounds.push_back(boundsOf(pose, mesh));
    batch.casts.push_back(casts ? 1 : 0);
}

void SceneRenderer::collect(const DrawList& scene, const LayerTable& layers, float seconds) {
    // Only the address is kept, so the table must outlive the draw calls that follow. draw reads
    // through it, which is why a collect has to come first.
    layerNames_ = &layers;
    // Clearing keeps the memory of the lists, so a steady scene soon stops allocating.
    for (Batch& batch : batches_) {
        batch.data.clear();
        batch.layers.clear();
        batch.bounds.clear();
        batch.casts.clear();
    }
    for (const Renderer* renderer : scene.renderers) {
        const Transform& t = renderer->gameObject().transform();
        const Pose drawn = drawnPose(t);
        const Vec3 scale = t.lossyScale();
        scratch_.clear();
        appendInstance(scratch_, poseMatrix(drawn.position, drawn.rotation, scale), renderer->material(),
                       renderer->mesh());
        add(renderer->mesh(), scratch_.data(), renderer->gameObject().layer(),
            !isFlat(scale, renderer->mesh()));
    }
    for (const Cable* cable : scene.cables) {
        if (const auto pose = cablePose(*cable)) {
            scratch_.clear();
            appendInstance(scratch_, *pose, cable->material, PrimitiveMesh::Cylinder);
            add(PrimitiveMesh::Cylinder, scratch_.data(), cable->gameObject().layer(), true);
        }
    }
    // Stepped here and not in draw, so particles advance once a frame however many cameras look at
    // them.
    effects_.update(scene.particles, seconds, quality_.particleDensity);
    effects_.setTrails(scene.trails);
}

std::size_t SceneRenderer::instances() const {
    std::size_t count = 0;
    for (const Batch& batch : batches_) {
        count += batch.layers.size();
    }
    return count;
}

void SceneRenderer::beginFrame(int windowWidth, int windowHeight) {
    drawCalls_ = 0;
    shadowMap_.resize(quality_.shadowSize);
    target_.begin(windowWidth, windowHeight, quality_.samples);
}

void SceneRenderer::endFrame() {
    target_.resolve();
}

// Packs the chosen instances without gaps, so that the draw can count from 0: indices 0 and 2 copy
// floats 0 to 27 and 56 to 83. It writes to whatever is bound to GL_ARRAY_BUFFER, so the caller
// must have bound the instance buffer. scratch_ is overwritten.
void SceneRenderer::upload(const Batch& batch, const std::vector<std::size_t>& which) {
    scratch_.clear();
    for (std::size_t i : which) {
        const auto from = batch.data.begin() + static_cast<std::ptrdiff_t>(i * MeshLibrary::instanceFloats);
        scratch_.insert(scratch_.end(), from, from + MeshLibrary::instanceFloats);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STREAM_DRAW);
}

// Starts from what the camera's layers let through, so a thing hidden from this camera throws no
// shadow in it either. Nothing is dropped for being out of the camera's sight, since its shadow
// may still fall into view; only the sun's own bounds test cuts the list.
void SceneRenderer::drawShadows(const std::vector<std::vector<std::size_t>>& visible) {
    shadowMap_.begin();
    shadow_.use();
    glUniformMatrix4fv(shadow_.uniform("lightMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMap_.lightMatrix()));
    glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());
    std::vector<std::size_t> casting;
    for (std::size_t mesh = 0; mesh < batches_.size(); ++mesh) {
        const Batch& batch = batches_[mesh];
        casting.clear();
        for (std::size_t i : visible[mesh]) {
            const glm::vec4 b = batch.bounds[i];
            if (batch.casts[i] && shadowMap_.sees(glm::vec3(b), b.w)) {
                casting.push_back(i);
            }
        }
        if (casting.empty()) {
            continue;
        }
        upload(batch, casting);
        meshes_.draw(static_cast<PrimitiveMesh>(mesh), static_cast<int>(casting.size()));
        ++drawCalls_;
    }
}

void SceneRenderer::drawSky(const glm::mat4& viewProjection, const Lighting& light) {
    // With the test off no depth is written either, so the sky lies behind all that follows. draw
    // switches the test on again afterwards.
    glDisable(GL_DEPTH_TEST);
    sky_.use();
    const glm::mat4 back = glm::inverse(viewProjection);
    glUniformMatrix4fv(sky_.uniform("inverseViewProjection"), 1, GL_FALSE, glm::value_ptr(back));
    glUniform3fv(sky_.uniform("horizon"), 1, glm::value_ptr(light.horizon));
    glUniform3fv(sky_.uniform("zenith"), 1, glm::value_ptr(light.zenith));
    glUniform3fv(sky_.uniform("sunDirection"), 1, glm::value_ptr(light.towardsSun));
    glBindVertexArray(skyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

const ShaderProgram& SceneRenderer::useLight(const CameraView& view, const Lighting& light, bool shadows) {
    const ShaderProgram& program = quality_.pixelLight ? lit_ : vertexLit_;
    program.use();
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("sunDirection"), 1, glm::value_ptr(light.towardsSun));
    glUniform3fv(program.uniform("sunColor"), 1, glm::value_ptr(light.sunColor));
    glUniform3fv(program.uniform("skyLight"), 1, glm::value_ptr(light.skyLight));
    glUniform3fv(program.uniform("groundLight"), 1, glm::value_ptr(light.groundLight));
    glUniform3fv(program.uniform("eye"), 1, glm::value_ptr(toGlm(view.eye)));
    glUniform3fv(program.uniform("fogColor"), 1, glm::value_ptr(light.horizon));
    glUniform1f(program.uniform("fogDensity"), light.fogDensity);
    // The uniforms below are for the per-pixel program alone.
    if (!quality_.pixelLight) {
        return program;
    }
    glUniformMatrix4fv(program.uniform("lightMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMap_.lightMatrix()));
    // A tap count of 0 tells the shader there are no shadows.
    glUniform1i(program.uniform("shadows"), shadows ? quality_.shadowTaps : 0);
    // A map of size 0 would divide by zero, hence the floor of 1; at 1024 texels the step is about
    // 0.00098.
    glUniform1f(program.uniform("shadowTexel"), 1.0f / static_cast<float>(std::max(shadowMap_.size(), 1)));
    glUniform1i(program.uniform("detail"), quality_.surfaceDetail ? 1 : 0);
    glUniform1i(program.uniform("shadowMap"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.texture() : 0);
    return program;
}

void SceneRenderer::draw(const CameraView& view, int windowHeight) {
    if (view.width <= 0 || view.height <= 0) {
        return;
    }
    LayerFilter layers(view, *layerNames_);
    std::vector<std::vector<std::size_t>> visible(batches_.size());
    for (std::size_t mesh = 0; mesh < batches_.size(); ++mesh) {
        const Batch& batch = batches_[mesh];
        for (std::size_t i = 0; i < batch.layers.size(); ++i) {
            if (layers.draws(batch.layers[i])) {
                visible[mesh].push_back(i);
            }
        }
    }
    const Lighting light = Lighting::forBackground(view.background, view.perspective);
    const bool shadows = view.perspective && shadowMap_.size() > 0;
    GLint target = 0;
    // The shadow pass binds a framebuffer of its own. The one in use is remembered and put back,
    // as it may be the window or an antialiased target.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (shadows) {
        shadowMap_.fit(view, light.towardsSun, quality_.shadowDistance);
        glEnable(GL_DEPTH_TEST);
        drawShadows(visible);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(target));
    }

    // The view counts y from the top, GL from the bottom. In a window 720 high, a view at y 20
    // with height 200 starts at 500.
    const int bottom = windowHeight - view.y - view.height;
    // glClear ignores the viewport but obeys the scissor, so without it one camera would wipe the
    // rectangles of the others.
    glEnable(GL_SCISSOR_TEST);
    glViewport(view.x, bottom, view.width, view.height);
    glScissor(view.x, bottom, view.width, view.height);
    // A background with alpha 0 marks a camera that draws over the earlier picture: its colour
    // stays and depth alone is cleared.
    const bool opaque = view.background.a > 0.0f;
    const bool sky = opaque && view.perspective;
    if (sky && !quality_.pixelLight) {
        // The haze of the horizon, as the fog fades into it.
        const glm::vec3 haze = glm::pow(light.horizon, glm::vec3(1.0f / 2.2f));
        glClearColor(haze.r, haze.g, haze.b, 1.0f);
    } else if (opaque) {
        glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (opaque ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_BLEND);
    const glm::mat4 viewProjection = view.projection * view.view;
    if (sky && quality_.pixelLight) {
        drawSky(viewProjection, light);
    }
    glEnable(GL_DEPTH_TEST);
    useLight(view, light, shadows);
    // Bound again because the effects of an earlier camera leave their own buffer bound. The
    // ground below relies on this binding too.
    glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());
    for (std::size_t mesh = 0; mesh < batches_.size(); ++mesh) {
        if (visible[mesh].empty()) {
            continue;
        }
        upload(batches_[mesh], visible[mesh]);
        meshes_.draw(static_cast<PrimitiveMesh>(mesh), static_cast<int>(visible[mesh].size()));
        ++drawCalls_;
    }
    // After the shapes, so the depth test spares the ground where they stand.
    if (view.drawsLayer("Default")) {
        // Built anew for each camera outside the batches, so the ground neither throws a shadow
        // nor counts in instances(). A 10 m plane scaled by 40 gives the 400 m, 2 cm below zero.
        scratch_.clear();
        Material earth("Ground", Color{0.47f, 0.44f, 0.38f, 1.0f});
        earth.setRoughness(1.0f);
        earth.setSurface(Surface::Dirt);
        appendInstance(scratch_,
                       poseMatrix({0.0f, -0.02f, 0.0f}, Quat::identity(), {groundSize, 1, groundSize}), earth,
                       PrimitiveMesh::Plane);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                     scratch_.data(), GL_STREAM_DRAW);
        meshes_.draw(PrimitiveMesh::Plane, 1);
        ++drawCalls_;
    }
    // Last, since effects blend over finished colours and are tested against the depth of shapes
    // and ground without writing any.
    drawCalls_ += effects_.draw(view, light, layers);
    glBindVertexArray(0);
    // Left on, the scissor would also clip later clears and framebuffer blits to this camera's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace sw
