/*
 * Translates SDL's input codes into names, and gamepad names back into codes. Keyboard keys go one
 * way, through three runs of scancodes and then a switch. Gamepad buttons and axes have a table
 * each, which both directions search, so a name and its code cannot drift apart. A code or name
 * that is not listed gives an empty string or nullopt rather than an error.
 */
#include "frontend/KeyNames.h"

#include <utility>

namespace sw {

// The range tests rely on SDL numbering A to Z, 1 to 9 and F1 to F12 without gaps: SDL_SCANCODE_C
// is two past A, and 'A' + 2 is "C".
std::string engineKeyName(SDL_Scancode key) {
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) {
        return std::string(1, static_cast<char>('A' + (key - SDL_SCANCODE_A)));
    }
    // SDL puts the scancode of 0 after 9, not before 1, so 0 has its own case in the switch.
    // SDL_SCANCODE_3 gives 1 + 2, "Alpha3".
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
    default:
        return {};
    }
}

} // namespace sw

namespace sw {

namespace {

// Both searches stop at the first match, so a code or a name should stand here once.
const std::pair<SDL_GameControllerButton, const char*> padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "Guide"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LeftStick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RightStick"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LeftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RightShoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "DPadUp"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DPadDown"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "DPadLeft"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "DPadRight"},
};

// SDL reports the triggers as axes, not buttons, so they are looked up here with the sticks.
const std::pair<SDL_GameControllerAxis, const char*> padAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "LeftStickX"},        {SDL_CONTROLLER_AXIS_LEFTY, "LeftStickY"},
    {SDL_CONTROLLER_AXIS_RIGHTX, "RightStickX"},      {SDL_CONTROLLER_AXIS_RIGHTY, "RightStickY"},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "LeftTrigger"}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "RightTrigger"},
};

// Taking the array by reference lets N be deduced, so the loop knows the length and one template
// serves both tables.
template <class Code, std::size_t N>
std::string nameOf(const std::pair<Code, const char*> (&table)[N], Code code) {
    for (const auto& [c, name] : table) {
        if (c == code) {
            return name;
        }
    }
    return {};
}

// The comparison is by content and exact in case: "Start" finds its button, "start" gives nullopt.
template <class Code, std::size_t N>
std::optional<Code> codeOf(const std::pair<Code, const char*> (&table)[N], const std::string& name) {
    for (const auto& [code, n] : table) {
        if (name == n) {
            return code;
        }
    }
    return std::nullopt;
}

} // namespace

std::string padButtonName(SDL_GameControllerButton button) {
    return nameOf(padButtons, button);
}

std::string padAxisName(SDL_GameControllerAxis axis) {
    return nameOf(padAxes, axis);
}

std::optional<SDL_GameControllerButton> padButton(const std::string& name) {
    return codeOf(padButtons, name);
}

std::optional<SDL_GameControllerAxis> padAxis(const std::string& name) {
    return codeOf(padAxes, name);
}

} // namespace sw
