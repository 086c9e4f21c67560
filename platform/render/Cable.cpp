/*
 * Registers the cable's far end, width and material as fields under the type name "Cable".
 */
#include "platform/render/Cable.h"

#include "platform/TypeRegistry.h"

namespace sw {

void Cable::registerType(TypeRegistry& registry) {
    registry.add<Cable>("Cable")
        .field("to", &Cable::to)
        .field("width", &Cable::width)
        .field("material", &Cable::material);
}

} // namespace sw
