/*
 * Gives the program's version text, taken from the SITEWORK_VERSION macro at compile time.
 */
#include "app/Version.h"

namespace sitework {

const char* version() {
    return SITEWORK_VERSION;
}

} // namespace sitework
