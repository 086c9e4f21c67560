#pragma once

#include <iosfwd>

namespace sitework {

// The `sitework` command line: `run`, `check`, `--help`, `--version`. Returns the exit code.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace sitework
