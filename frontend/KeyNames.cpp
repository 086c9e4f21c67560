/*
 * Turns an SDL scancode into the engine's key name: letters, the digits 1 to 9 and F1 to F12 are
 * computed from their offset in a run of consecutive scancodes, and the remaining named keys are
 * looked up in a switch.
 */
#include "frontend/KeyNames.h"

namespace sw {

std::string engineKeyName(SDL_Scancode key) {
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) {
        return std::string(1, static_cast<char>('A' + (key - SDL_SCANCODE_A)));
    }
    // SDL places 0 after 9, not before 1, so it has its own case below; counted from here it would
    // come out as "Alpha10".
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) {
        return "Alpha" + std::to_string(1 + (key - SDL_SCANCODE_1));
    }
    if (key >= SDL_SCANCODE_F1 && key <= SDL_SCANCODE_F12) {
        return "F" + std::to_string(1 + (key - SDL_SCANCODE_F1));
    }
    switch (key) {
    case SDL_SCANCODE_0:
        return "Alpha0";
    case SDL_SCANCODE_LEFT:
        return "LeftArrow";
    case SDL_SCANCODE_RIGHT:
        return "RightArrow";
    case SDL_SCANCODE_UP:
        return "UpArrow";
    case SDL_SCANCODE_DOWN:
        return "DownArrow";
    case SDL_SCANCODE_SPACE:
        return "Space";
    case SDL_SCANCODE_ESCAPE:
        return "Escape";
    case SDL_SCANCODE_RETURN:
        return "Return";
    case SDL_SCANCODE_TAB:
        return "Tab";
    case SDL_SCANCODE_BACKSPACE:
        return "Backspace";
    case SDL_SCANCODE_LSHIFT:
        return "LeftShift";
    case SDL_SCANCODE_RSHIFT:
        return "RightShift";
    case SDL_SCANCODE_LCTRL:
        return "LeftControl";
    case SDL_SCANCODE_RCTRL:
        return "RightControl";
    case SDL_SCANCODE_LALT:
        return "LeftAlt";
    case SDL_SCANCODE_RALT:
        return "RightAlt";
    // F13, for one, ends here.
    default:
        return {};
    }
}

} // namespace sw
