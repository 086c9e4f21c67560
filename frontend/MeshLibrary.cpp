/*
 * Generates the primitive shapes in code and keeps each on the GPU for instanced drawing. A
 * builder gives a plain list of triangles, which is reduced to distinct vertices and indices and
 * uploaded to a vertex array of its own. Flat shapes get their normals from their triangles, round
 * ones bring their own. The vertex arrays share one instance buffer, which is created but not
 * filled here, so a draw uses whatever that buffer holds at the time. Construction, drawing and
 * destruction all need a current OpenGL context.
 */
#include "frontend/MeshLibrary.h"

#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <epoxy/gl.h>
#include <iterator>
#include <map>
#include <vector>

namespace sw {

namespace {

constexpr float pi = 3.14159265f;
// Slices round the axis of a turned shape, and also the steps round the torus's tube.
constexpr int segments = 24;

// Must stay eight floats without padding: the search for equal vertices copies its bytes into a
// key of that size, and the attribute offsets are taken from it.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

using Vertices = std::vector<Vertex>;

// One flat triangle, its normal turned away from the shape's centre (the flat shapes are convex).
void triangle(Vertices& out, Vertex a, Vertex b, Vertex c) {
    Vec3 normal = cross(b.position - a.position, c.position - a.position);
    // The cross product's length is twice the triangle's area; one that has collapsed to a line or
    // point has no direction to normalise and is dropped.
    if (dot(normal, normal) < 1e-12f) {
        return;
    }
    normal = normal.normalized();
    // The origin is taken as the centre: on a box's face at x = -0.5 the centroid has x = -0.5, so
    // the normal ends up as (-1, 0, 0). Only the normal is turned; the order of the vertices
    // stays.
    const Vec3 centroid = (a.position + b.position + c.position) * (1.0f / 3.0f);
    if (dot(normal, centroid) < 0.0f) {
        normal = normal * -1.0f;
    }
    a.normal = b.normal = c.normal = normal;
    out.insert(out.end(), {a, b, c});
}

// The corners must follow one another round the edge, since the quad is split along the diagonal
// from a to c.
void quad(Vertices& out, Vertex a, Vertex b, Vertex c, Vertex d) {
    triangle(out, a, b, c);
    triangle(out, a, c, d);
}

// Two triangles keeping the vertices' own normals: a piece of a round surface.
void smoothQuad(Vertices& out, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

Vertices box() {
    Vertices out;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            // The other two axes in cyclic order: for axis 1, u is 2 and v is 0.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto corner = [&](float a, float b) {
                Vec3 p;
                p[axis] = side;
                p[u] = a;
                p[v] = b;
                return Vertex{p, {}, {a + 0.5f, b + 0.5f}};
            };
            quad(out, corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f));
        }
    }
    return out;
}

// A point of a shape's outline, (radius, height), with its outward normal in the same plane.
struct OutlinePoint {
    Vec2 at;
    Vec2 normal;
};

// A shape turned about y from its outline, bottom to top; a hard edge is the same point twice with two
// normals.
Vertices revolve(const std::vector<OutlinePoint>& outline) {
    Vertices out;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vec2 step = outline[i + 1].at - outline[i].at;
        // The repeated point of a hard edge would make a band without area. A cylinder's six
        // points thus give three bands: cap, side and cap. A cone's top cap has no radius and is
        // skipped the same way, leaving two.
        if (std::hypot(step.x, step.y) < 1e-6f) {
            continue;
        }
        for (int s = 0; s < segments; ++s) {
            // Turns outline point k to slice `around`. The last slice lies where slice 0 does but
            // has u = 1 instead of 0, so the texture closes without running backwards. v follows
            // the point's index, not the length along the outline.
            auto at = [&](std::size_t k, int around) {
                const float angle = 2.0f * pi * static_cast<float>(around) / segments;
                const float c = std::cos(angle), sn = std::sin(angle);
                const OutlinePoint& p = outline[k];
                return Vertex{{p.at.x * c, p.at.y, p.at.x * sn},
                              Vec3{p.normal.x * c, p.normal.y, p.normal.x * sn}.normalized(),
                              {static_cast<float>(around) / segments,
                               static_cast<float>(k) / static_cast<float>(outline.size() - 1)}};
            };
            // Wound so the front faces outwards, though nothing culls faces.
            smoothQuad(out, at(i, s), at(i, s + 1), at(i + 1, s + 1), at(i + 1, s));
        }
    }
    return out;
}

// Gives steps + 1 points, both ends included; 0 degrees points away from the axis and 90 up. For
// the sphere, i = 6 of 12 is angle 0, the point (0.5, 0) on the equator.
std::vector<OutlinePoint> arc(float fromDegrees, float toDegrees, float radius, float centreY, int steps) {
    std::vector<OutlinePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * pi / 180.0f;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        points.push_back({{radius * direction.x, centreY + radius * direction.y}, direction});
    }
    return points;
}

Vertices sphere() {
    return revolve(arc(-90.0f, 90.0f, 0.5f, 0.0f, 12));
}

// Two half circles centred at y = -0.5 and 0.5. The straight side is the band between the end of
// the lower and the start of the upper; both normals there are horizontal, so the shading runs on
// without an edge. The whole is 2 high.
Vertices capsule() {
    std::vector<OutlinePoint> outline = arc(-90.0f, 0.0f, 0.5f, -0.5f, 6);
    const std::vector<OutlinePoint> top = arc(0.0f, 90.0f, 0.5f, 0.5f, 6);
    outline.insert(outline.end(), top.begin(), top.end());
    return revolve(outline);
}

// Sides of radius `bottom` at y = -1 and `top` at y = 1, with flat caps.
Vertices taperedCylinder(float bottom, float top) {
    // The side runs (top - bottom, 2) in the outline's plane, and its normal is that turned a
    // quarter and divided by its length. For the cone, 0.5 to 0, the length is about 2.06 and the
    // normal about (0.97, 0.24).
    const float slope = std::hypot(2.0f, bottom - top);
    const Vec2 side{2.0f / slope, (bottom - top) / slope};
    return revolve({{{0.0f, -1.0f}, {0, -1}},
                    {{bottom, -1.0f}, {0, -1}},
                    {{bottom, -1.0f}, side},
                    {{top, 1.0f}, side},
                    {{top, 1.0f}, {0, 1}},
                    {{0.0f, 1.0f}, {0, 1}}});
}

// A ring about y: its centre line 0.4 from the axis, its tube 0.1 thick.
Vertices torus() {
    std::vector<OutlinePoint> tube;
    // Starts at the bottom of the tube and goes once round; the last step repeats the first point,
    // which closes it. The outermost point is 0.4 + 0.1 = 0.5 from the axis.
    for (int i = 0; i <= segments; ++i) {
        const float angle = -pi / 2.0f + 2.0f * pi * static_cast<float>(i) / segments;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        tube.push_back({{0.4f + 0.1f * direction.x, 0.1f * direction.y}, direction});
    }
    return revolve(tube);
}

// A square of 10 by 10 in the x-z plane, with the texture laid over it once.
Vertices plane() {
    Vertices out;
    auto corner = [](float x, float z) {
        return Vertex{{x, 0.0f, z}, {0, 1, 0}, {x / 10 + 0.5f, z / 10 + 0.5f}};
    };
    // Flat on the ground: the normal is up whatever the winding.
    for (Vertex v :
         {corner(-5, -5), corner(5, -5), corner(5, 5), corner(-5, -5), corner(5, 5), corner(-5, 5)}) {
        out.push_back(v);
    }
    return out;
}

// A unit box whose top slopes from its back edge down to its front (+z) edge: a ramp, a blade, a nose.
Vertices wedge() {
    Vertices out;
    // The top falls from y = 0.5 at the back to y = -0.5 at the front, so the front face has no
    // height and is left out, and the two sides are triangles.
    const float l = -0.5f, h = 0.5f;
    auto v = [](float x, float y, float z, float u, float w) { return Vertex{{x, y, z}, {}, {u, w}}; };
    quad(out, v(l, l, l, 0, 0), v(h, l, l, 1, 0), v(h, l, h, 1, 1), v(l, l, h, 0, 1)); // bottom
    quad(out, v(l, l, l, 0, 0), v(h, l, l, 1, 0), v(h, h, l, 1, 1), v(l, h, l, 0, 1)); // back
    quad(out, v(l, h, l, 0, 0), v(h, h, l, 1, 0), v(h, l, h, 1, 1), v(l, l, h, 0, 1)); // slope
    triangle(out, v(l, l, l, 0, 0), v(l, h, l, 0, 1), v(l, l, h, 1, 0));               // left
    triangle(out, v(h, l, l, 0, 0), v(h, h, l, 0, 1), v(h, l, h, 1, 0));               // right
    return out;
}

// A unit box with its edges rounded (radius 0.08): cabs, tanks, bonnets. Each face is a grid on the box whose
// outer band is bent onto the round edge, so neighbouring faces meet on it.
Vertices roundedBox() {
    constexpr float radius = 0.08f, inner = 0.5f - radius;
    // Three narrow steps over the rounded band at each edge and one wide step over the flat
    // middle, where more vertices would add nothing.
    const float grid[] = {-0.5f, -0.5f + radius / 3.0f, -0.5f + radius * 2.0f / 3.0f, -inner,
                          inner, inner + radius / 3.0f, inner + radius * 2.0f / 3.0f, 0.5f};
    constexpr int steps = static_cast<int>(std::size(grid)) - 1;
    Vertices out;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            auto at = [&](int i, int j) {
                Vec3 p;
                p[axis] = side;
                p[u] = grid[i];
                p[w] = grid[j];
                // The nearest point of the inner box. One coordinate of p is always at 0.5, beyond
                // inner = 0.42, so p - core is never zero. On the flat the vertex stays where it
                // was; at an edge (0.5, 0.5, 0) the core is (0.42, 0.42, 0), the normal about
                // (0.71, 0.71, 0) and the vertex moves in to about 0.477 on both axes.
                const Vec3 core{std::clamp(p.x, -inner, inner), std::clamp(p.y, -inner, inner),
                                std::clamp(p.z, -inner, inner)};
                const Vec3 normal = (p - core).normalized();
                return Vertex{core + normal * radius, normal, {grid[i] + 0.5f, grid[j] + 0.5f}};
            };
            for (int i = 0; i < steps; ++i) {
                for (int j = 0; j < steps; ++j) {
                    smoothQuad(out, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                }
            }
        }
    }
    return out;
}

// A crawler's track: a band round a stadium in the y-z plane, 1 long (z), 1 high (y) and 1 wide (x), its
// round ends a sixth of its length each and its band 0.12 thick. The texture's u runs along the band, so the
// rigs' scrolled x offset makes the track run.
Vertices trackLoop() {
    constexpr int endSteps = 10;
    constexpr float end = 1.0f / 6.0f, half = 0.5f, thickness = 0.12f;
    struct Step {
        Vec2 at; // (z, y)
        Vec2 normal;
    };
    std::vector<Step> loop;
    for (int side = 0; side < 2; ++side) {
        const float centreZ = side == 0 ? half - end : -(half - end);
        for (int i = 0; i <= endSteps; ++i) {
            // The first end goes from the bottom over the front (+z) to the top; the second, half
            // a turn on, goes from the top over the back to the bottom. Joining them in this order
            // makes the straight upper run.
            const float angle = -pi / 2.0f + pi * static_cast<float>(i) / endSteps + (side ? pi : 0.0f);
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            loop.push_back({{centreZ + end * direction.x, half * direction.y}, direction});
        }
    }
    // Closes the band with the lower run. The repeated point has its own place in `along`, so the
    // texture runs on to the full length instead of jumping back to 0.
    loop.push_back(loop.front());
    // The length of the band up to each point of the loop, so the texture is spread evenly over
    // short curved steps and long straight ones.
    std::vector<float> along{0.0f};
    for (std::size_t i = 1; i < loop.size(); ++i) {
        along.push_back(along.back() +
                        std::hypot(loop[i].at.x - loop[i - 1].at.x, loop[i].at.y - loop[i - 1].at.y));
    }
    Vertices out;
    auto vertex = [&](std::size_t i, float x, float inset, Vec3 normal) {
        const Step& s = loop[i];
        // Moves inwards against the normal by `inset`. The loop's points are (z, y), which is why
        // p.y and p.x go to y and z below.
        const Vec2 p = s.at - s.normal * inset;
        return Vertex{{x, p.y, p.x}, normal, {along[i] * 3.0f, x + 0.5f}};
    };
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
        const Vec3 n0{0, loop[i].normal.y, loop[i].normal.x},
            n1{0, loop[i + 1].normal.y, loop[i + 1].normal.x};
        // Each step of the loop makes four quads: the outer face, the inner face with its normals
        // reversed, and the two rims that close the thickness between them.
        smoothQuad(out, vertex(i, -half, 0, n0), vertex(i, half, 0, n0), vertex(i + 1, half, 0, n1),
                   vertex(i + 1, -half, 0, n1));
        smoothQuad(out, vertex(i, -half, thickness, n0 * -1.0f), vertex(i + 1, -half, thickness, n1 * -1.0f),
                   vertex(i + 1, half, thickness, n1 * -1.0f), vertex(i, half, thickness, n0 * -1.0f));
        for (float x : {-half, half}) {
            const Vec3 side{x > 0 ? 1.0f : -1.0f, 0, 0};
            smoothQuad(out, vertex(i, x, 0, side), vertex(i + 1, x, 0, side),
                       vertex(i + 1, x, thickness, side), vertex(i, x, thickness, side));
        }
    }
    return out;
}

Vertices shape(PrimitiveMesh mesh) {
    switch (mesh) {
    case PrimitiveMesh::Box:
        return box();
    case PrimitiveMesh::Sphere:
        return sphere();
    case PrimitiveMesh::Capsule:
        return capsule();
    case PrimitiveMesh::Cylinder:
        return taperedCylinder(0.5f, 0.5f);
    case PrimitiveMesh::Plane:
        return plane();
    case PrimitiveMesh::Wedge:
        return wedge();
    case PrimitiveMesh::Cone:
        return taperedCylinder(0.5f, 0.0f);
    case PrimitiveMesh::Torus:
        return torus();
    case PrimitiveMesh::RoundedBox:
        return roundedBox();
    case PrimitiveMesh::TrackLoop:
        return trackLoop();
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new shape lacks its case.
    return box();
}

// OpenGL records the buffer bound to GL_ARRAY_BUFFER at this call in the bound vertex array, so
// both must be bound beforehand.
void vertexAttribute(unsigned index, int size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

void instanceAttribute(unsigned index, int size, int floatOffset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(
        index, size, GL_FLOAT, GL_FALSE, MeshLibrary::instanceFloats * sizeof(float),
        reinterpret_cast<const void*>(static_cast<std::size_t>(floatOffset) * sizeof(float)));
    // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
    glVertexAttribDivisor(index, 1);
}

// The shape as its distinct vertices and the triangles' indices into them: shared corners are shaded once.
std::pair<Vertices, std::vector<unsigned>> indexed(const Vertices& triangles) {
    using Key = std::array<float, 8>;
    // Vertices are merged only if position, normal and uv are all equal. A box's corner thus stays
    // three vertices, one for each face: 24 vertices and 36 indices in all.
    std::map<Key, unsigned> seen;
    Vertices vertices;
    std::vector<unsigned> indices;
    for (const Vertex& v : triangles) {
        Key key;
        std::memcpy(key.data(), &v, sizeof(Key));
        // An equal vertex seen before keeps its entry, and `at` leads to its index. A new one gets
        // the current size, which is its index once it is pushed.
        const auto [at, added] = seen.emplace(key, static_cast<unsigned>(vertices.size()));
        if (added) {
            vertices.push_back(v);
        }
        indices.push_back(at->second);
    }
    return {vertices, indices};
}

} // namespace

MeshLibrary::MeshLibrary() {
    glGenBuffers(1, &instanceBuffer_);
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        // The shape's enumeration value is its place in meshes_, here and when drawing, so the
        // values must run from 0 without gaps.
        const auto [vertices, indices] = indexed(shape(static_cast<PrimitiveMesh>(i)));
        Gpu& gpu = meshes_[i];
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        // Must come before the index buffer is bound, as that binding is stored in the vertex
        // array.
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                     indices.data(), GL_STATIC_DRAW);
        gpu.indices = static_cast<int>(indices.size());
        vertexAttribute(0, 3, offsetof(Vertex, position));
        vertexAttribute(1, 3, offsetof(Vertex, normal));
        vertexAttribute(2, 2, offsetof(Vertex, uv));
        // From here the attributes read the shared buffer; the three set above keep the shape's
        // own.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // A matrix attribute takes one location per column: 3 to 6, floats 0 to 15. The rest
        // follow without gaps up to float 27, so an instance is at least 28 floats. Whatever fills
        // the buffer and the shaders' locations must agree with this layout.
        for (unsigned column = 0; column < 4; ++column) {
            instanceAttribute(3 + column, 4, static_cast<int>(column) * 4);
        }
        instanceAttribute(7, 4, 16);
        instanceAttribute(8, 3, 20);
        instanceAttribute(9, 4, 23);
        instanceAttribute(10, 1, 27);
    }
    // Unbinds the last shape, so that a later index buffer binding does not change it.
    glBindVertexArray(0);
}

MeshLibrary::~MeshLibrary() {
    for (Gpu& gpu : meshes_) {
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
        glDeleteVertexArrays(1, &gpu.vertexArray);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshLibrary::draw(PrimitiveMesh mesh, int count) const {
    const Gpu& gpu = meshes_[static_cast<std::size_t>(mesh)];
    glBindVertexArray(gpu.vertexArray);
    // The null pointer is an offset of 0 into the vertex array's index buffer. The vertex array
    // stays bound afterwards.
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indices, GL_UNSIGNED_INT, nullptr, count);
}

// The distance from the origin to the farthest point of the unscaled shape, rounded up so that
// nothing sticks out. A cylinder's rim is at sqrt(0.25 + 1), about 1.118, and the plane's corner
// at sqrt(50), about 7.071.
float MeshLibrary::boundingRadius(PrimitiveMesh mesh) {
    switch (mesh) {
    case PrimitiveMesh::Sphere:
    case PrimitiveMesh::Torus:
        return 0.5f;
    case PrimitiveMesh::Capsule:
        return 1.0f;
    case PrimitiveMesh::Cylinder:
    case PrimitiveMesh::Cone:
        return 1.12f;
    case PrimitiveMesh::Plane:
        return 7.08f;
    default:
        // Covers the shapes that fit in a unit box, whose corner is at sqrt(0.75), about 0.866. A
        // new shape larger than that needs its own case.
        return 0.87f;
    }
}

} // namespace sw
