#include "platform/PlatformTypes.h"

namespace sw {

void registerPlatformTypes(TypeRegistry&) {}

} // namespace sw
