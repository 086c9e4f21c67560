/*
 * Draws the frame's renderers with OpenGL, once per camera. Collect runs first and flattens each
 * renderer into a run of floats in the batch of its shape, with its layer number alongside. Draw
 * then clears one camera's rectangle, filters each batch by that camera's layers, uploads what is
 * left to the shared instance buffer and issues one instanced call per shape, with the ground
 * last. The batches stay untouched by draw, so several cameras can follow one collect.
 */
#include "frontend/SceneRenderer.h"

#include "frontend/DrawnPose.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace sw {

namespace {

// The input locations must agree with those MeshLibrary sets up, and the outputs with the fragment
// shader's inputs in name, type and flatness.
const char* const vertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in mat4 model;
layout(location = 7) in vec4 color;
layout(location = 8) in vec3 texture;
uniform mat4 viewProjection;
flat out vec3 faceNormal;
flat out vec4 faceColor;
flat out float striped;
out vec2 surface;
void main() {
    gl_Position = viewProjection * model * vec4(position, 1.0);
    faceNormal = normalize(mat3(model) * normal);
    faceColor = color;
    striped = texture.z;
    surface = uv + texture.xy;
}
)";

// Light runs from 0.45 facing away from the sun to 1.0 facing it. Stripes repeat four times per
// unit of the second texture coordinate: 0.1 gives fract(0.4), a dark band at 0.7, and 0.2 gives
// fract(0.8), full brightness.
const char* const fragmentShader = R"(#version 330 core
flat in vec3 faceNormal;
flat in vec4 faceColor;
flat in float striped;
in vec2 surface;
uniform vec3 sun;
out vec4 fragment;
void main() {
    float light = 0.45 + 0.55 * max(dot(faceNormal, sun), 0.0);
    float stripe = striped > 0.5 ? (fract(surface.y * 4.0) < 0.5 ? 0.7 : 1.0) : 1.0;
    fragment = vec4(faceColor.rgb * light * stripe, faceColor.a);
}
)";

void append(std::vector<float>& out, const Renderer& renderer) {
    const Transform& t = renderer.gameObject().transform();
    const Pose drawn = drawnPose(t);
    const Matrix4 pose = Matrix4::pose(drawn.position, drawn.rotation, t.lossyScale());
    out.insert(out.end(), pose.m.begin(), pose.m.end());
    const Material& material = renderer.material();
    const Color c = material.color();
    const Vec2 offset = material.mainTextureOffset();
    // A material whose texture has moved is a crawler track: it shows the stripes that make it run.
    const bool striped = offset.x != 0.0f || offset.y != 0.0f;
    // Completes the instance: 16 matrix floats, 4 of colour, 2 of offset and the stripe flag make
    // the 23 of MeshLibrary::instanceFloats. A change of order or count must be made there, in its
    // attributes and in the ground data below too.
    out.insert(out.end(), {c.r, c.g, c.b, c.a, offset.x, offset.y, striped ? 1.0f : 0.0f});
}

} // namespace

SceneRenderer::SceneRenderer()
    : program_(vertexShader, fragmentShader) {}

void SceneRenderer::collect(const std::vector<const Renderer*>& renderers, const LayerTable& layers) {
    // Only the address is kept, so the table must outlive the draws that follow.
    layerNames_ = &layers;
    for (Batch& batch : batches_) {
        batch.data.clear();
        batch.layers.clear();
    }
    for (const Renderer* renderer : renderers) {
        Batch& batch = batches_[static_cast<std::size_t>(renderer->mesh())];
        append(batch.data, *renderer);
        // Pushed in step with the data, so entry i here belongs to the floats starting at i *
        // instanceFloats.
        batch.layers.push_back(renderer->gameObject().layer());
    }
}

std::size_t SceneRenderer::instances() const {
    std::size_t count = 0;
    for (const Batch& batch : batches_) {
        count += batch.layers.size();
    }
    return count;
}

void SceneRenderer::draw(const CameraView& view, int windowHeight) {
    if (view.width <= 0 || view.height <= 0) {
        return;
    }
    // The view counts y from the top, OpenGL from the bottom: in a window 720 high, a view at y 0
    // with height 360 starts at 360.
    const int bottom = windowHeight - view.y - view.height;
    // glClear ignores the viewport but obeys the scissor; without it one camera would wipe the
    // pictures of the others.
    glEnable(GL_SCISSOR_TEST);
    glViewport(view.x, bottom, view.width, view.height);
    glScissor(view.x, bottom, view.width, view.height);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    // With a background alpha of 0 only the depth is cleared, so this camera draws on top of the
    // colours already there.
    if (view.background.a > 0.0f) {
        glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    program_.use();
    const Matrix4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program_.uniform("viewProjection"), 1, GL_FALSE, viewProjection.m.data());
    const Vec3 sun = Vec3{0.4f, 0.8f, -0.45f}.normalized();
    glUniform3f(program_.uniform("sun"), sun.x, sun.y, sun.z);
    // Binding a vertex array does not change this binding, so it holds for every glBufferData
    // below.
    glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());

    // An empty culling mask means no restriction, and so does a view without a camera; the batches
    // then go up whole, without the copy into visible_.
    const bool everyLayer = !view.camera || view.camera->cullingMask().empty();
    std::vector<int> drawn; // by layer number: -1 not looked up yet, else whether the camera draws it
    for (std::size_t mesh = 0; mesh < batches_.size(); ++mesh) {
        const Batch& batch = batches_[mesh];
        const std::vector<float>* instances = &batch.data;
        if (!everyLayer) {
            visible_.clear();
            for (std::size_t i = 0; i < batch.layers.size(); ++i) {
                // A negative layer number would turn into a huge index here.
                const auto layer = static_cast<std::size_t>(std::max(batch.layers[i], 0));
                if (layer >= drawn.size()) {
                    drawn.resize(layer + 1, -1);
                }
                // The name is looked up once per layer number and draw, not once per instance.
                if (drawn[layer] < 0) {
                    drawn[layer] = view.drawsLayer(layerNames_->name(batch.layers[i])) ? 1 : 0;
                }
                if (drawn[layer]) {
                    const auto from =
                        batch.data.begin() + static_cast<std::ptrdiff_t>(i * MeshLibrary::instanceFloats);
                    visible_.insert(visible_.end(), from, from + MeshLibrary::instanceFloats);
                }
            }
            instances = &visible_;
        }
        if (instances->empty()) {
            continue;
        }
        // Replaces the previous shape's instances. Draw calls already issued still use the data
        // they were issued with, so one buffer serves all shapes.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances->size() * sizeof(float)),
                     instances->data(), GL_STREAM_DRAW);
        meshes_.draw(static_cast<PrimitiveMesh>(mesh),
                     static_cast<int>(instances->size() / MeshLibrary::instanceFloats));
    }
    // After the shapes, so the depth test spares the ground where they stand.
    if (view.drawsLayer("Default")) {
        // The open ground, a little below the site's own floor, and its grid of metres.
        const float ground[MeshLibrary::instanceFloats] = {
            20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 20, 0, 0, -0.02f, 0, 1, 0.47f, 0.44f, 0.38f, 1, 0, 0, 0};
        // The 10 m plane scaled by 20 spans 200 m, as wide as the grid. It lies at y = -0.02, so
        // the grid's lines at y = 0 pass the depth test against it.
        glBufferData(GL_ARRAY_BUFFER, sizeof(ground), ground, GL_STREAM_DRAW);
        meshes_.draw(PrimitiveMesh::Plane, 1);
        const float grid[MeshLibrary::instanceFloats] = {1, 0, 0, 0, 0,     1,     0,    0, 0, 0, 1, 0,
                                                         0, 0, 0, 1, 0.36f, 0.34f, 0.3f, 1, 0, 0, 0};
        glBufferData(GL_ARRAY_BUFFER, sizeof(grid), grid, GL_STREAM_DRAW);
        meshes_.drawGrid();
    }
    glBindVertexArray(0);
    // Left on, the scissor would clip whatever is drawn or cleared next to this camera's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace sw
