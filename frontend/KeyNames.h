#pragma once

#include <SDL.h>
#include <string>

namespace sw {

// The engine's name of a keyboard key ("A", "Space", "LeftArrow", "Alpha1"), by where it sits on the
// keyboard; empty for keys the engine has no name for.
std::string engineKeyName(SDL_Scancode key);

} // namespace sw
