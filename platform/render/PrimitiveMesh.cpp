/*
 * Maps the built-in shapes to their scene names and back. read compares the text with the name of
 * each entry in `meshes`, so a shape absent from that array cannot be read.
 */
#include "platform/render/PrimitiveMesh.h"

namespace sw {

namespace {
constexpr PrimitiveMesh meshes[] = {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                                    PrimitiveMesh::Cylinder, PrimitiveMesh::Plane};
}

const char* primitiveMeshName(PrimitiveMesh mesh) {
    switch (mesh) {
    case PrimitiveMesh::Sphere:
        return "Sphere";
    case PrimitiveMesh::Capsule:
        return "Capsule";
    case PrimitiveMesh::Cylinder:
        return "Cylinder";
    case PrimitiveMesh::Plane:
        return "Plane";
    // Box shares the default, so a new shape without its own case would also be named "Box".
    default:
        return "Box";
    }
}

void FieldCodec<PrimitiveMesh>::read(const nlohmann::json& v, PrimitiveMesh& out, const RefResolver&) {
    for (PrimitiveMesh mesh : meshes) {
        // The is_string test comes first because get would throw the JSON library's own error on
        // other types; this way they reach the FieldError below.
        if (v.is_string() && v.get<std::string>() == primitiveMeshName(mesh)) {
            out = mesh;
            return;
        }
    }
    throw FieldError("expected \"Box\", \"Sphere\", \"Capsule\", \"Cylinder\" or \"Plane\", found " +
                     v.dump());
}

} // namespace sw
