#pragma once

#include "app/ScenarioCommands.h"

namespace sitework {

class PlaySession;

// The scenario language played in the window: frames are drawn and shown, and the player's steps (click,
// press, release, slider, keys) go through the window's event queue as a player's mouse and keyboard would,
// at the widget's rectangle on screen (a release lets go away from it, so it is no tap). An ad-finish or
// placement-finish right after the stand-in played a video out is that end. Adds `screenshot FILE`,
// `expect-pixel X Y R G B [TOLERANCE]` and `expect-sounds COUNT` (sounds the window plays now).
ScenarioCommands windowCommands(PlaySession& session);

} // namespace sitework
