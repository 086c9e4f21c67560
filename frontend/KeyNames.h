#pragma once

#include <optional>
#include <SDL.h>
#include <string>

namespace sw {

// The engine's name of a keyboard key ("A", "Space", "LeftArrow", "Alpha1"), by where it sits on the
// keyboard; empty for keys the engine has no name for.
std::string engineKeyName(SDL_Scancode key);

// The names the table of bindings gives a gamepad's buttons ("A", "Start", "LeftShoulder", "DPadUp") and axes
// ("LeftStickX", "RightStickY", "LeftTrigger"); empty, or nothing, for what it does not name.
std::string padButtonName(SDL_GameControllerButton button);
std::string padAxisName(SDL_GameControllerAxis axis);
std::optional<SDL_GameControllerButton> padButton(const std::string& name);
std::optional<SDL_GameControllerAxis> padAxis(const std::string& name);

} // namespace sw
