#include "app/demo/DemoTypes.h"

namespace sitework {

void registerDemoTypes(sw::TypeRegistry&) {}

} // namespace sitework
