#pragma once

#include "platform/FieldCodec.h"

#include <string>

namespace sw {

// The built-in shapes a renderer draws until the site has models of its own.
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane };

const char* primitiveMeshName(PrimitiveMesh mesh);

template <>
struct FieldCodec<PrimitiveMesh> : PlainCopy<PrimitiveMesh> {
    static std::string kind() { return "mesh"; }
    static void read(const nlohmann::json& v, PrimitiveMesh& out, const RefResolver&);
    static nlohmann::json write(PrimitiveMesh mesh) { return primitiveMeshName(mesh); }
};

} // namespace sw
