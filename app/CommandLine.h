#pragma once

#include "app/PlayOptions.h"

#include <iosfwd>

namespace sitework {

// The `sitework` command line: `run`, `check`, `play`, `--help`, `--version`. Returns the exit code. `play`
// goes to `play`, the window front end, when the program has one.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   const PlayLauncher& play = {});

} // namespace sitework
