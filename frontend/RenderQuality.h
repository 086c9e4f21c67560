#pragma once

namespace sw {

// What the engine's quality level buys in the window. The menu sets levels 0, 2 and 4: Low, Mid and High.
// Under a software renderer the fragments are the cost, so Low lights per vertex, Mid keeps its shadows to
// one filtered tap and leaves the antialiasing to High.
struct RenderQuality {
    const char* name = "Mid";
    int shadowSize = 1024;        // texels a side of the sun's shadow map; 0 draws no shadows
    int shadowTaps = 1;           // filtered taps a pixel: 1 (hard-ish edges) or 4 (soft)
    float shadowDistance = 50.0f; // metres from the camera the shadows reach
    int samples = 0;              // antialiasing samples a pixel; 0 draws straight to the window
    float particleDensity = 0.6f; // share of each effect's particles drawn
    bool surfaceDetail = true;    // grain, stones and slabs on the ground
    bool pixelLight = true; // light worked out per pixel under a sky; false: per vertex, over a plain haze

    static RenderQuality forLevel(int level) {
        if (level <= 1) {
            return {"Low", 0, 1, 0.0f, 0, 0.3f, false, false};
        }
        if (level <= 3) {
            return {};
        }
        return {"High", 2048, 4, 80.0f, 4, 1.0f, true, true};
    }
};

} // namespace sw
