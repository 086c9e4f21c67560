/*
 * Generates the built-in shapes as plain triangle lists, uploads them once and draws them
 * instanced. The constructor gives each shape a vertex array that reads its own vertices from one
 * buffer and the per-instance values from a second buffer shared by all shapes. A caller therefore
 * fills the shared buffer first and then calls a draw method, which reads whatever the buffer
 * holds at that moment. Construction, drawing and destruction all need the OpenGL context to be
 * current.
 */
#include "frontend/MeshLibrary.h"

#include "platform/Math.h"

#include <cmath>
#include <epoxy/gl.h>
#include <vector>

namespace sw {

namespace {

constexpr float pi = 3.14159265f;
constexpr int segments = 20;

// Uploaded byte for byte; the constructor passes the offsets of these fields to OpenGL.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

using Vertices = std::vector<Vertex>;

// One flat triangle, its normal turned away from the shape's centre (the shapes are convex).
void triangle(Vertices& out, Vertex a, Vertex b, Vertex c) {
    Vec3 normal = cross(b.position - a.position, c.position - a.position);
    // Drops triangles without area, which have no normal to compute. They arise where an outline
    // touches the y axis and a quad's two corners there coincide.
    if (dot(normal, normal) < 1e-12f) {
        return;
    }
    normal = normal.normalized();
    // The centroid serves as the outward direction, which works only for shapes centred on the
    // origin. Just the normal is flipped, not the order of the corners, so the winding does not
    // tell front from back.
    const Vec3 centroid = (a.position + b.position + c.position) * (1.0f / 3.0f);
    if (dot(normal, centroid) < 0.0f) {
        normal = normal * -1.0f;
    }
    a.normal = b.normal = c.normal = normal;
    out.insert(out.end(), {a, b, c});
}

// The corners must follow each other round the edge, as the quad is split along the diagonal from
// a to c.
void quad(Vertices& out, Vertex a, Vertex b, Vertex c, Vertex d) {
    triangle(out, a, b, c);
    triangle(out, a, c, d);
}

Vertices box() {
    Vertices out;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            // The two axes that span the face: for axis 1 (y) they are 2 (z) and 0 (x).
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

// A shape turned about y from its outline: points of (radius, height) from bottom to top.
Vertices revolve(const std::vector<Vec2>& outline) {
    Vertices out;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        for (int s = 0; s < segments; ++s) {
            const float a0 = 2.0f * pi * static_cast<float>(s) / segments;
            const float a1 = 2.0f * pi * static_cast<float>(s + 1) / segments;
            auto at = [&](std::size_t k, float angle, float u) {
                const Vec2 p = outline[k];
                return Vertex{{p.x * std::cos(angle), p.y, p.x * std::sin(angle)},
                              {},
                              {u, static_cast<float>(k) / static_cast<float>(outline.size() - 1)}};
            };
            // The last slice ends at u = 1 instead of wrapping to 0, so the texture coordinate
            // does not run backwards across the seam.
            const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
            quad(out, at(i, a0, u0), at(i + 1, a0, u0), at(i + 1, a1, u1), at(i, a1, u1));
        }
    }
    return out;
}

// Yields steps + 1 points, both ends included. Going from -90 to 90 degrees climbs from the bottom
// pole to the top, the order revolve expects.
std::vector<Vec2> arc(float fromDegrees, float toDegrees, float radius, float centreY, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * pi / 180.0f;
        points.push_back({radius * std::cos(angle), centreY + radius * std::sin(angle)});
    }
    return points;
}

Vertices sphere() {
    return revolve(arc(-90.0f, 90.0f, 0.5f, 0.0f, 10));
}

// The lower arc ends at height -0.5 and the upper one starts at 0.5, both at radius 0.5; revolve
// joins these two points into the straight side.
Vertices capsule() {
    std::vector<Vec2> outline = arc(-90.0f, 0.0f, 0.5f, -0.5f, 5);
    const std::vector<Vec2> top = arc(0.0f, 90.0f, 0.5f, 0.5f, 5);
    outline.insert(outline.end(), top.begin(), top.end());
    return revolve(outline);
}

// The first and last points lie on the axis, so the outer two of the three bands become the flat
// caps.
Vertices cylinder() {
    return revolve({{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
}

// Sets its normals itself: the plane passes through the origin, so the centroid test in triangle
// could not tell up from down.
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

// Lines every metre over 200 m, the site's ground grid.
Vertices grid() {
    Vertices out;
    const float half = 100.0f;
    // Each pass adds two lines as vertex pairs, one along z and one along x, so the result fits
    // GL_LINES and not GL_TRIANGLES.
    for (int i = -100; i <= 100; ++i) {
        const float at = static_cast<float>(i);
        out.push_back({{at, 0.0f, -half}, {0, 1, 0}, {}});
        out.push_back({{at, 0.0f, half}, {0, 1, 0}, {}});
        out.push_back({{-half, 0.0f, at}, {0, 1, 0}, {}});
        out.push_back({{half, 0.0f, at}, {0, 1, 0}, {}});
    }
    return out;
}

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
    // Advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(index, 1);
}

} // namespace

MeshLibrary::MeshLibrary() {
    glGenBuffers(1, &instanceBuffer_);
    // The order must match the values of PrimitiveMesh, which draw uses as the index; the grid has
    // to stay last for drawGrid.
    const Vertices shapes[] = {box(), sphere(), capsule(), cylinder(), plane(), grid()};
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        Gpu& gpu = meshes_[i];
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shapes[i].size() * sizeof(Vertex)),
                     shapes[i].data(), GL_STATIC_DRAW);
        gpu.vertices = static_cast<int>(shapes[i].size());
        vertexAttribute(0, 3, offsetof(Vertex, position));
        vertexAttribute(1, 3, offsetof(Vertex, normal));
        vertexAttribute(2, 2, offsetof(Vertex, uv));
        // A vertex array remembers the buffer bound at the time of each glVertexAttribPointer
        // call, so this switch must come after the vertex attributes and before the instance ones.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // A mat4 input takes four consecutive locations, one per column: here 3 to 6, reading
        // floats 0 to 15.
        for (unsigned column = 0; column < 4; ++column) {
            instanceAttribute(3 + column, 4, static_cast<int>(column) * 4);
        }
        instanceAttribute(7, 4, 16);
        instanceAttribute(8, 3, 20);
    }
    glBindVertexArray(0);
}

MeshLibrary::~MeshLibrary() {
    for (Gpu& gpu : meshes_) {
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteVertexArrays(1, &gpu.vertexArray);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshLibrary::draw(PrimitiveMesh mesh, int count) const {
    const Gpu& gpu = meshes_[static_cast<std::size_t>(mesh)];
    glBindVertexArray(gpu.vertexArray);
    glDrawArraysInstanced(GL_TRIANGLES, 0, gpu.vertices, count);
}

void MeshLibrary::drawGrid() const {
    const Gpu& gpu = meshes_.back();
    glBindVertexArray(gpu.vertexArray);
    // Although there is only one grid, it reads its matrix and colour from the instance buffer
    // like the shapes do.
    glDrawArraysInstanced(GL_LINES, 0, gpu.vertices, 1);
}

} // namespace sw
