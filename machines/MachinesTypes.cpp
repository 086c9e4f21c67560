#include "machines/MachinesTypes.h"

#include "machines/SliderHandler.h"

void registerMachinesTypes(sw::TypeRegistry& registry) {
    SliderHandler::registerType(registry);
}
