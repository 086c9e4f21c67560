#pragma once

#include "frontend/CameraView.h"
#include "frontend/Lighting.h"
#include "frontend/ShaderProgram.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <random>
#include <unordered_map>
#include <vector>

namespace sw {

class LayerFilter;
class ParticleSystem;
class TrailRenderer;

// What the window makes of particle systems and trails: each playing system gives off particles by its look,
// which fly, grow and fade in game time (so a paused game holds them still) and go once their life is over;
// trails are soft ribbons along their points. Drawn as camera-facing soft sprites, far ones first, over the
// meshes. The particles are the window's own: game rules never see them.
class ParticleEffects {
public:
    ParticleEffects();
    ParticleEffects(const ParticleEffects&) = delete;
    ParticleEffects& operator=(const ParticleEffects&) = delete;
    ~ParticleEffects();

    // Steps every system by `seconds`; `density` (0..1) is the share of particles given off. A system no
    // longer in the list is forgotten with its particles.
    void update(const std::vector<const ParticleSystem*>& systems, float seconds, float density);
    void setTrails(const std::vector<const TrailRenderer*>& trails) { trails_ = trails; }
    // Draws the effects over what the view has drawn; returns the draw calls made.
    int draw(const CameraView& view, const Lighting& light, LayerFilter& layers);

    std::size_t particles() const;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    struct Emitter {
        std::vector<Particle> particles;
        glm::vec3 last{0.0f};
        float owed = 0.0f;
        bool placed = false;
        std::minstd_rand random;
    };

    void step(const ParticleSystem& system, Emitter& emitter, float seconds, float density);
    void drawTrails(LayerFilter& layers);

    ShaderProgram program_;
    unsigned spriteArray_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    unsigned ribbonArray_ = 0, ribbonBuffer_ = 0;
    std::unordered_map<const ParticleSystem*, Emitter> emitters_;
    std::vector<const TrailRenderer*> trails_;
    unsigned nextSeed_ = 1;
    std::vector<float> scratch_;
};

} // namespace sw
