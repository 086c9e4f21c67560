#pragma once

#include <vector>

namespace sw {

class AudioSource;
class Cable;
class Camera;
class Canvas;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class VehicleController;
class World;

// What the window shows and plays this frame, gathered in one pass over the world's active objects, so a site
// of thousands of objects is walked once a frame, not once per kind.
struct DrawList {
    std::vector<const Renderer*> renderers;
    std::vector<const Camera*> cameras;
    std::vector<const VehicleController*> vehicles;
    std::vector<Canvas*> canvases;
    std::vector<AudioSource*> sounds;
    std::vector<const ParticleSystem*> particles;
    std::vector<const TrailRenderer*> trails;
    std::vector<const Cable*> cables;

    // Enabled components of objects active in the hierarchy.
    void gather(const World& world);
};

} // namespace sw
