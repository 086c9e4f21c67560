/*
 * Assembles the GLSL sources by joining shared chunks in front of each shader's own text. The
 * order of the chunks matters, as GLSL needs a name declared before its use: the version line
 * leads, and sunLight follows fog because it reads `eye`. A vertex and a fragment source pair up
 * through the names and types of their `out` and `in` variables, so both sides change together.
 * The exported strings are built during static initialization, so initializers in other source
 * files must not count on them being filled.
 */
#include "frontend/Shaders.h"

#include <initializer_list>
#include <string_view>

namespace sw::shaders {

namespace {

// Joins the parts in the order given and puts nothing between them, so each chunk has to end in
// its own line break.
std::string glsl(std::initializer_list<std::string_view> parts) {
    std::string source;
    for (const std::string_view part : parts) {
        source += part;
    }
    return source;
}

// The first line of every shader; the browser build swaps it for its own.
constexpr std::string_view vertexHead = "#version 330 core\n";
// GLSL ES has no default float precision in fragment shaders, so it is stated here; desktop GLSL
// accepts the statement without effect.
constexpr std::string_view fragmentHead = "#version 330 core\nprecision highp float;\n";

// A mesh instance: its vertex, its pose and its material.
constexpr std::string_view meshInputs = R"(layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in mat4 model;
layout(location = 7) in vec4 color;
layout(location = 8) in vec3 textureOffset;
layout(location = 9) in vec4 emissionRoughness;
)";

// Colours in the data are sRGB; light adds up in linear light.
constexpr std::string_view colourSpace =
    R"(vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 toDisplay(vec3 c) { return pow(c, vec3(1.0 / 2.2)); }
)";

// Distance haze, exponential-squared: thin near, closing in towards the horizon.
constexpr std::string_view fog = R"(uniform vec3 eye;
uniform vec3 fogColor;
uniform float fogDensity;
float hazeAt(vec3 position) {
    float distance = length(eye - position) * fogDensity;
    return 1.0 - exp(-distance * distance);
}
)";

// The sun (diffuse, and a Blinn highlight by roughness) over the sky's and the ground's ambient, in linear
// light; `shadow` is the share of the sun that reaches the point. Uses the fog's `eye`.
constexpr std::string_view sunLight = R"(uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 skyLight;
uniform vec3 groundLight;
vec3 sunLit(vec3 albedo, vec3 n, vec3 position, float roughness, float shadow) {
    float facing = max(dot(n, sunDirection), 0.0);
    vec3 toEye = normalize(eye - position);
    float shininess = exp2(10.0 * (1.0 - roughness) + 1.0);
    float gloss = (1.0 - roughness) * (1.0 - roughness);
    float specular = facing > 0.0 ? pow(max(dot(n, normalize(sunDirection + toEye)), 0.0), shininess) * gloss : 0.0;
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5);
    return albedo * (ambient + sunColor * facing * shadow) + sunColor * specular * shadow;
}
)";

// Procedural detail of asphalt, dirt, sand, gravel, grass and concrete, filtered by the pixel's footprint.
constexpr std::string_view surfaceDetail = R"(float hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0)), u.x),
               u.y);
}

// Detail of `scale` cycles a metre, -0.5..0.5, faded out where a pixel spans a cycle: far ground stays calm.
float octave(vec2 p, float scale, float footprint) {
    return (noise(p * scale) - 0.5) * (1.0 - smoothstep(0.3, 1.0, footprint * scale));
}

// How much lighter or darker the ground is here, by its kind.
float surfaceDetail(int kind, vec2 p, float footprint) {
    if (kind == 1) { // asphalt: fine dark grain with lighter stones
        return 1.0 + 0.35 * octave(p, 9.0, footprint) + 0.25 * octave(p, 31.0, footprint) + 0.12 * octave(p, 0.8, footprint);
    }
    if (kind == 2) { // dirt: broad patches of damp and dry
        return 1.0 + 0.45 * octave(p, 0.6, footprint) + 0.3 * octave(p, 2.7, footprint) + 0.2 * octave(p, 11.0, footprint);
    }
    if (kind == 3) { // sand: wind ripples and fine grain
        float ripple = sin(p.x * 5.0 + noise(p * 0.7) * 6.0) * (1.0 - smoothstep(0.3, 1.0, footprint * 0.8));
        return 1.0 + 0.07 * ripple + 0.16 * octave(p, 24.0, footprint) + 0.15 * octave(p, 1.2, footprint);
    }
    if (kind == 4) { // gravel: stones of a few centimetres
        float stones = octave(p, 7.0, footprint) + octave(p, 15.0, footprint);
        return 1.0 + 0.7 * stones + 0.15 * octave(p, 1.5, footprint);
    }
    if (kind == 5) { // grass: tufts and streaks
        return 1.0 + 0.4 * octave(p, 1.3, footprint) + 0.35 * octave(vec2(p.x * 3.0, p.y), 9.0, footprint)
               + 0.2 * octave(p, 27.0, footprint);
    }
    if (kind == 6) { // concrete: slabs with joints, faintly mottled
        vec2 slab = abs(fract(p / 3.0) - 0.5) * 3.0;
        float joint = 1.0 - smoothstep(0.02, 0.05, 1.5 - max(slab.x, slab.y));
        joint *= 1.0 - smoothstep(0.02, 0.08, footprint);
        return 1.0 - 0.3 * joint + 0.12 * octave(p, 3.0, footprint) + 0.08 * octave(p, 23.0, footprint);
    }
    return 1.0;
}

)";

} // namespace

// Hands litFragment the point, normal and light-space position. Normals go through the inverse
// transpose of the model's 3x3 part, so they stay perpendicular under uneven scale: with x scaled
// by 2, a normal's x is halved before normalizing. The push off the surface is 0.06 world units,
// applied before lightMatrix. textureOffset carries two things: xy shifts the uv, z is the stripe
// flag. A mat4 attribute fills four locations, so `model` takes 3 to 6 and `color` starts at 7.
const std::string litVertex = glsl({vertexHead, meshInputs, R"(layout(location = 10) in float surfaceKind;
uniform mat4 viewProjection;
uniform mat4 lightMatrix;
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 lightPosition;
out vec2 surfaceUv;
flat out vec4 baseColor;
flat out vec4 emission;
flat out float striped;
flat out float surface;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(transpose(inverse(mat3(model))) * normal);
    // Pushed off the surface along its normal, so a face does not shadow itself.
    lightPosition = lightMatrix * vec4(world.xyz + worldNormal * 0.06, 1.0);
    surfaceUv = uv + textureOffset.xy;
    baseColor = color;
    emission = emissionRoughness;
    striped = textureOffset.z;
    surface = surfaceKind;
    gl_Position = viewProjection * world;
}
)"});

// Works in linear light until toDisplay at the end; fogColor is mixed in unconverted, so it has to
// be linear already. Points outside the shadow map count as sunlit, and shadows fade over its
// outer 6%: at p.x = 0.03 a full shadow still lets half the sun through. Detail is laid on the
// plane the surface faces most, and `footprint` is the size of a pixel there: at 0.1, an octave of
// scale 9 keeps about a twentieth of its strength. The shadow sampler's precision is stated
// because GLSL ES has no default for it.
const std::string litFragment = glsl({fragmentHead, "precision highp sampler2DShadow;\n", colourSpace, fog,
                                      sunLight, surfaceDetail, R"(in vec3 worldPosition;
in vec3 worldNormal;
in vec4 lightPosition;
in vec2 surfaceUv;
flat in vec4 baseColor;
flat in vec4 emission;
flat in float striped;
flat in float surface;
uniform int shadows; // 0 none, else the filtered taps a pixel: 1 or 4
uniform float shadowTexel;
uniform sampler2DShadow shadowMap;
uniform int detail;
out vec4 fragment;

float sunShadow() {
    if (shadows == 0) {
        return 1.0;
    }
    vec3 p = lightPosition.xyz / lightPosition.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) {
        return 1.0;
    }
    // Each tap compares the four nearest texels and blends them; four taps a texel and a half apart soften more.
    float depth = p.z - 0.0015;
    float lit;
    if (shadows == 1) {
        lit = texture(shadowMap, vec3(p.xy, depth));
    } else {
        float d = 0.75 * shadowTexel;
        lit = 0.25 * (texture(shadowMap, vec3(p.xy + vec2(-d, -d), depth)) + texture(shadowMap, vec3(p.xy + vec2(d, -d), depth)) +
                      texture(shadowMap, vec3(p.xy + vec2(-d, d), depth)) + texture(shadowMap, vec3(p.xy + vec2(d, d), depth)));
    }
    // Fades out towards the edge of the sun's view.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    return mix(1.0, lit, smoothstep(0.0, 0.06, min(edge.x, edge.y)));
}

void main() {
    vec3 n = normalize(worldNormal);
    vec3 albedo = toLinear(baseColor.rgb);
    int kind = int(surface + 0.5);
    if (detail != 0 && kind != 0) {
        vec2 p = abs(n.y) > 0.7 ? worldPosition.xz : (abs(n.x) > abs(n.z) ? worldPosition.zy : worldPosition.xy);
        float footprint = max(length(dFdx(p)), length(dFdy(p)));
        albedo *= max(surfaceDetail(kind, p, footprint), 0.2);
    }
    if (striped > 0.5 && fract(surfaceUv.x * 4.0) < 0.5) {
        albedo *= 0.45;
    }
    vec3 color = sunLit(albedo, n, worldPosition, emission.a, sunShadow()) + toLinear(emission.rgb);
    color = mix(color, fogColor, hazeAt(worldPosition));
    fragment = vec4(toDisplay(color), baseColor.a);
}
)"});

// Lights each vertex with the same sunLit as litFragment, passing 1.0 for shadow so the sun
// arrives in full. In sunLit the highlight's exponent runs from 2 at roughness 1 to 2048 at
// roughness 0, while its strength falls to 0 at roughness 1. Ambient follows n.y: all sky at 1,
// all ground at -1, half of each on a vertical wall. Shade and haze leave here as display values,
// which spares the fragment stage the pow calls.
const std::string vertexLitVertex = glsl({vertexHead, meshInputs, colourSpace, fog, sunLight,
                                          R"(uniform mat4 viewProjection;
out vec3 shade;
out vec3 worldPosition;
out vec2 surfaceUv;
flat out float striped;
flat out float alpha;
flat out vec3 haze;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(model))) * normal);
    vec3 lit = sunLit(toLinear(color.rgb), n, world.xyz, emissionRoughness.a, 1.0) + toLinear(emissionRoughness.rgb);
    shade = toDisplay(lit);
    haze = toDisplay(fogColor);
    worldPosition = world.xyz;
    surfaceUv = uv + textureOffset.xy;
    striped = textureOffset.z;
    alpha = color.a;
    gl_Position = viewProjection * world;
}
)"});

const std::string vertexLitFragment = glsl({fragmentHead, fog, R"(in vec3 shade;
in vec3 worldPosition;
in vec2 surfaceUv;
flat in float striped;
flat in float alpha;
flat in vec3 haze;
out vec4 fragment;
void main() {
    float stripe = striped > 0.5 && fract(surfaceUv.x * 4.0) < 0.5 ? 0.7 : 1.0;
    // The haze per pixel, as a big plane's corners are far; mixed in the output's colours, which is near enough.
    fragment = vec4(mix(shade * stripe, haze, hazeAt(worldPosition)), alpha);
}
)"});

// Reads the same locations 0 and 3 as meshInputs, so one vertex layout can feed both passes.
// lightMatrix has to be the one litVertex gets, or the stored depths and the compared ones would
// not match. The push along the normal belongs to the lookup and is left out here.
const std::string shadowVertex = glsl({vertexHead, R"(layout(location = 0) in vec3 position;
layout(location = 3) in mat4 model;
uniform mat4 lightMatrix;
void main() {
    gl_Position = lightMatrix * model * vec4(position, 1.0);
}
)"});

// In a framebuffer without a colour buffer, such as ShadowMap's, this output is dropped and only
// the depth is kept.
const std::string shadowFragment = glsl({fragmentHead, R"(out vec4 fragment;
void main() {
    fragment = vec4(1.0);
}
)"});

const std::string skyVertex = glsl({vertexHead, R"(out vec2 ndc;
void main() {
    // One triangle over the whole view.
    ndc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(ndc, 0.999, 1.0);
}
)"});

// Unprojects the pixel on the far and near planes and subtracts, so the camera's position cancels
// out and only the view ray's direction is left. Below the horizon `up` is clamped to 0, which
// gives the plain horizon colour. The exponent 0.55 brings the zenith in early: at up = 0.25 the
// mix is already about 0.47. horizon and zenith are taken as linear, and sunDirection has to be a
// unit vector towards the sun.
const std::string skyFragment = glsl({fragmentHead, colourSpace, R"(in vec2 ndc;
uniform mat4 inverseViewProjection;
uniform vec3 horizon;
uniform vec3 zenith;
uniform vec3 sunDirection;
out vec4 fragment;
void main() {
    vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec4 near = inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 color = mix(horizon, zenith, pow(up, 0.55));
    // A glow round the sun.
    color += vec3(1.0, 0.9, 0.7) * pow(max(dot(direction, sunDirection), 0.0), 64.0) * 0.6;
    fragment = vec4(toDisplay(color), 1.0);
}
)"});

// centreSize holds the centre in xyz and the full size in w. Corners are expected in -1..1, hence
// the half: with size 2, corner (1, 0) lands one unit along cameraRight. The two camera axes have
// to be unit vectors for the size to hold.
const std::string spriteVertex = glsl({vertexHead, R"(layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centreSize;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 local;
out vec4 tint;
out vec3 worldPosition;
void main() {
    vec3 world = centreSize.xyz + (cameraRight * corner.x + cameraUp * corner.y) * centreSize.w * 0.5;
    local = corner;
    tint = color;
    worldPosition = world;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)"});

// `r` is the squared distance from the centre, so full opacity lasts to 0.15, about 0.39 of the
// radius, and the square's corners at r = 2 vanish. The discard limit of 0.004 is about one step
// of an 8-bit channel. The colour is not multiplied by alpha, which is left to the blending.
const std::string spriteFragment = glsl({fragmentHead, colourSpace, fog, R"(in vec2 local;
in vec4 tint;
in vec3 worldPosition;
uniform vec3 light;
out vec4 fragment;
void main() {
    // Round and soft: thickest at the centre, nothing at the rim.
    float r = dot(local, local);
    float alpha = tint.a * (1.0 - smoothstep(0.15, 1.0, r));
    if (alpha < 0.004) {
        discard;
    }
    vec3 color = toLinear(tint.rgb) * light;
    color = mix(color, fogColor, hazeAt(worldPosition));
    fragment = vec4(toDisplay(color), alpha);
}
)"});

} // namespace sw::shaders
