#pragma once

namespace sw {

// What the engine's quality level buys in the window. The menu sets levels 0, 2 and 4: Low, Mid and High.
struct RenderQuality {
    const char* name = "Mid";
    int shadowSize = 1024;          // texels a side of the sun's shadow map; 0 draws no shadows
    int samples = 4;                // antialiasing samples a pixel; 0 draws straight to the window
    float particleDensity = 0.6f;   // share of each effect's particles drawn
    bool surfaceDetail = true;      // grain, stones and slabs on the ground
    float shadowDistance = 60.0f;   // metres from the camera the shadows reach

    static RenderQuality forLevel(int level) {
        if (level <= 1) {
            return {"Low", 0, 0, 0.3f, false, 0.0f};
        }
        if (level <= 3) {
            return {};
        }
        return {"High", 2048, 4, 1.0f, true, 90.0f};
    }
};

} // namespace sw
