#include "platform/PlatformTypes.h"

#include "platform/services/ServiceTypes.h"

namespace sw {

void registerPlatformTypes(TypeRegistry& registry) {
    registerServiceTypes(registry);
}

} // namespace sw
