/*
 * Simulates particles on the CPU and draws them, together with the trails, as blended shapes
 * through one shader program. update carries each listed system's emitter over from the last call
 * and hands it to step, which moves, retires and gives off particles. draw flattens the living
 * particles into one sorted instance list and has drawTrails build the ribbons, which rely on the
 * program, uniforms and blend state that draw has set. The constructor fixes two vertex layouts
 * feeding the same three attributes, so sprites and ribbons can share that program. A GL context
 * must be current from construction to destruction.
 */
#include "frontend/ParticleEffects.h"

#include "frontend/DrawnPose.h"
#include "frontend/LayerFilter.h"
#include "frontend/Shaders.h"
#include "platform/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

namespace sw {

namespace {

constexpr std::size_t mostParticles = 1500; // a system's own, so one effect cannot flood the frame
constexpr int spriteFloats = 8;             // centre and size, colour

// Maps the generator's whole range onto 0 to 1, both ends included, so callers must cope with an
// exact 1.
float uniform01(std::minstd_rand& random) {
    return static_cast<float>(random() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

// A direction within `spreadDegrees` of `axis`.
glm::vec3 within(glm::vec3 axis, float spreadDegrees, std::minstd_rand& random) {
    // Height along the axis is picked evenly between the cosine and 1, which spreads directions
    // evenly over the cap instead of crowding them at its middle. A spread of 0 gives the axis
    // itself, 90 a half sphere (z from 0 to 1), 180 the whole sphere. The axis must have unit
    // length.
    const float cosine = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
    const float z = 1.0f - uniform01(random) * (1.0f - cosine);
    const float around = uniform01(random) * 6.2831853f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    // The helper must not be parallel to the axis, or the cross product would be zero and
    // normalizing it would give NaN. An upright axis (0, 1, 0) therefore takes x as its helper.
    const glm::vec3 side = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, side)), v = glm::cross(axis, u);
    return axis * z + (u * std::cos(around) + v * std::sin(around)) * r;
}

// Stride and offset are counted in floats. The attribute is recorded in the bound vertex array and
// reads from whichever buffer is bound to GL_ARRAY_BUFFER at this moment, so both must be bound
// first. A divisor of 0 steps per vertex, 1 per instance.
void floatAttribute(unsigned index, int size, int stride, int offset, unsigned divisor) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride * static_cast<int>(sizeof(float)),
                          reinterpret_cast<const void*>(static_cast<std::size_t>(offset) * sizeof(float)));
    glVertexAttribDivisor(index, divisor);
}

} // namespace

ParticleEffects::ParticleEffects()
    : program_(shaders::spriteVertex, shaders::spriteFragment) {
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &spriteArray_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(spriteArray_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    floatAttribute(0, 2, 2, 0, 0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    floatAttribute(1, 4, spriteFloats, 0, 1);
    floatAttribute(2, 4, spriteFloats, 4, 1);

    // A ribbon's vertices carry the same centre and colour, each its own, with the corner across the ribbon.
    glGenVertexArrays(1, &ribbonArray_);
    glGenBuffers(1, &ribbonBuffer_);
    glBindVertexArray(ribbonArray_);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_);
    // Ten floats a vertex: centre and size at 0, colour at 4, corner at 8. drawTrails must write
    // them in this order.
    floatAttribute(0, 2, spriteFloats + 2, 8, 0);
    floatAttribute(1, 4, spriteFloats + 2, 0, 0);
    floatAttribute(2, 4, spriteFloats + 2, 4, 0);
    glBindVertexArray(0);
}

ParticleEffects::~ParticleEffects() {
    const unsigned buffers[] = {cornerBuffer_, instanceBuffer_, ribbonBuffer_};
    glDeleteBuffers(3, buffers);
    const unsigned arrays[] = {spriteArray_, ribbonArray_};
    glDeleteVertexArrays(2, arrays);
}

std::size_t ParticleEffects::particles() const {
    std::size_t count = 0;
    for (const auto& [system, emitter] : emitters_) {
        count += emitter.particles.size();
    }
    return count;
}

void ParticleEffects::update(const std::vector<const ParticleSystem*>& systems, float seconds,
                             float density) {
    std::unordered_map<const ParticleSystem*, Emitter> kept;
    for (const ParticleSystem* system : systems) {
        // Emitters are moved into a new map, and whatever stays behind in the old one is dropped
        // by the assignment at the end. The key is the system's address, so a system that leaves
        // the list and comes back starts afresh with another seed. Were one listed twice, emplace
        // would keep the first entry.
        auto found = emitters_.find(system);
        Emitter emitter;
        if (found != emitters_.end()) {
            emitter = std::move(found->second);
        } else {
            emitter.random.seed(nextSeed_++);
        }
        step(*system, emitter, seconds, density);
        kept.emplace(system, std::move(emitter));
    }
    emitters_ = std::move(kept);
}

void ParticleEffects::step(const ParticleSystem& system, Emitter& emitter, float seconds, float density) {
    const Pose pose = drawnPose(system.gameObject().transform());
    const glm::vec3 here = toGlm(pose.position);
    // A new emitter has no earlier place, so its first step counts no distance. The place is
    // stored before the pause check, so that movement during a pause is not paid out as particles
    // afterwards.
    const float moved = emitter.placed ? glm::length(here - emitter.last) : 0.0f;
    emitter.last = here;
    emitter.placed = true;
    if (seconds <= 0.0f) {
        return; // paused: everything holds still
    }
    const glm::vec3 fall(0.0f, -9.81f * system.gravityModifier, 0.0f);
    for (Particle& p : emitter.particles) {
        p.velocity += fall * seconds;
        // The clamp matters for steps longer than 1.25 s, where the factor would turn negative and
        // throw the particles backwards.
        p.velocity *= std::max(0.0f, 1.0f - 0.8f * seconds); // the air slows them
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    // Removal runs before the emitting check, so particles of a stopped system still live out
    // their time. It also leaves age below lifetime for whatever draw reads.
    std::erase_if(emitter.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!system.isEmitting()) {
        emitter.owed = 0.0f;
        return;
    }
    // Fractions of a particle carry over between frames. At a rate of 30 a second, density 0.6 and
    // frames of 1/60 s, 0.3 is owed a frame: the fourth frame reaches 1.2, gives off one particle
    // and keeps 0.2.
    emitter.owed +=
        (std::max(system.rateOverTime, 0.0f) * seconds + std::max(system.rateOverDistance, 0.0f) * moved) *
        std::clamp(density, 0.0f, 1.0f);
    const glm::vec3 axis = toGlm(pose.rotation * Vec3::up());
    for (; emitter.owed >= 1.0f && emitter.particles.size() < mostParticles; emitter.owed -= 1.0f) {
        const glm::vec3 direction = within(axis, system.spread, emitter.random);
        const float speed = system.startSpeed * (0.6f + 0.8f * uniform01(emitter.random));
        const float lifetime =
            std::max(0.05f, system.startLifetime * (0.75f + 0.5f * uniform01(emitter.random)));
        emitter.particles.push_back({here + direction * 0.2f, direction * speed, 0.0f, lifetime});
    }
    // A system at its limit leaves the loop with debt unpaid. Capping it at one particle prevents
    // a burst once room appears.
    emitter.owed = std::min(emitter.owed, 1.0f);
}

int ParticleEffects::draw(const CameraView& view, const Lighting& light, LayerFilter& layers) {
    const glm::vec3 eye = toGlm(view.eye);
    scratch_.clear();
    // Far ones first, so the near ones blend over them.
    std::vector<std::tuple<float, const ParticleSystem*, const Particle*>> sorted;
    for (const auto& [system, emitter] : emitters_) {
        if (!layers.draws(system->gameObject().layer())) {
            continue;
        }
        for (const Particle& p : emitter.particles) {
            // Squared distance sorts the same as distance and saves the root. The pointers reach
            // into emitters_, which must not change until the list has been used.
            sorted.emplace_back(glm::dot(p.position - eye, p.position - eye), system, &p);
        }
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    for (const auto& [distance, system, p] : sorted) {
        const float t = p->age / p->lifetime;
        // Fades in over the first eighth of the life and out over all of it: 0.38 at t = 0.05, a
        // peak of 0.875 at t = 0.125, and 0.5 at t = 0.5.
        const float fade = std::min(1.0f, t * 8.0f) * (1.0f - t);
        const float size = system->startSize + (system->endSize - system->startSize) * t;
        const Color c = system->startColor;
        scratch_.insert(scratch_.end(),
                        {p->position.x, p->position.y, p->position.z, size, c.r, c.g, c.b, c.a * fade});
    }
    const bool anyTrail = std::any_of(trails_.begin(), trails_.end(),
                                      [](const TrailRenderer* trail) { return trail->positionCount() > 1; });
    if (scratch_.empty() && !anyTrail) {
        return 0;
    }
    program_.use();
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program_.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The first two columns of the inverse view matrix are the camera's right and up axes in the
    // world, which sprites need to face it.
    const glm::mat4 toWorld = glm::inverse(view.view);
    glUniform3fv(program_.uniform("cameraRight"), 1, glm::value_ptr(glm::vec3(toWorld[0])));
    glUniform3fv(program_.uniform("cameraUp"), 1, glm::value_ptr(glm::vec3(toWorld[1])));
    const glm::vec3 lit = light.skyLight + light.sunColor * 0.55f;
    glUniform3fv(program_.uniform("light"), 1, glm::value_ptr(lit));
    glUniform3fv(program_.uniform("eye"), 1, glm::value_ptr(eye));
    glUniform3fv(program_.uniform("fogColor"), 1, glm::value_ptr(light.horizon));
    glUniform1f(program_.uniform("fogDensity"), light.fogDensity);
    glEnable(GL_BLEND);
    // Alpha has its own source factor, so an opaque target stays opaque. Alpha 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the colour's factor would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Effects write no depth, so overlapping ones blend instead of cutting each other off. Writing
    // must be on again at the end, because the next camera's depth clear obeys this mask too.
    glDepthMask(GL_FALSE);
    int calls = 0;
    if (anyTrail) {
        drawTrails(layers);
        ++calls;
    }
    if (!scratch_.empty()) {
        glBindVertexArray(spriteArray_);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                     scratch_.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<int>(scratch_.size() / spriteFloats));
        ++calls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

void ParticleEffects::drawTrails(LayerFilter& layers) {
    // Flat on the ground a little above it, as wide as the trail, fading towards its oldest point.
    std::vector<float> vertices;
    for (const TrailRenderer* trail : trails_) {
        if (trail->positionCount() < 2 || !layers.draws(trail->gameObject().layer())) {
            continue;
        }
        const Color c = trail->color;
        for (std::size_t i = 0; i + 1 < trail->positionCount(); ++i) {
            const glm::vec3 a = toGlm(trail->position(i)), b = toGlm(trail->position(i + 1));
            // Horizontal and at right angles to the segment. A segment along x of width 0.4 gets
            // edges 0.2 to either side in z. Vertical segments and repeated points have no such
            // direction and are skipped before normalizing.
            glm::vec3 across = glm::cross(b - a, glm::vec3(0, 1, 0));
            if (glm::length(across) < 1e-5f) {
                continue;
            }
            across = glm::normalize(across) * trail->width * 0.5f;
            const float alphaA = c.a * (1.0f - trail->age(i)), alphaB = c.a * (1.0f - trail->age(i + 1));
            auto vertex = [&](glm::vec3 p, float alpha, float side) {
                p.y += 0.03f;
                vertices.insert(vertices.end(),
                                {p.x, p.y, p.z, 0.0f, c.r, c.g, c.b, alpha, side * 0.9f, 0.0f});
            };
            // Two triangles a segment, with alpha taken from each end's own age, so the fade runs
            // on smoothly into the next segment.
            vertex(a - across, alphaA, -1);
            vertex(a + across, alphaA, 1);
            vertex(b + across, alphaB, 1);
            vertex(a - across, alphaA, -1);
            vertex(b + across, alphaB, 1);
            vertex(b - across, alphaB, -1);
        }
    }
    glBindVertexArray(ribbonArray_);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // With every trail filtered out or skipped the count is 0 and nothing is drawn.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(vertices.size() / (spriteFloats + 2)));
}

} // namespace sw
