#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sitework {

// One line of a scenario as it will run: blocks unrolled, `$NAME` put in.
struct ScenarioSourceLine {
    int number = 0;      // in the file
    std::string text;    // the line with its block's values put in
    std::string context; // which round of which blocks, "VALUE = 5"; empty outside blocks
};

// Unrolls the blocks of a scenario before anything runs: `repeat N` ... `end` runs its lines N times, and
// `each NAME in A B C` ... `end` once per value with `$NAME` replaced by it (with several names, a row of
// values per round). Blocks nest; they are bounded so that a file cannot grow without end.
class ScenarioBlocks {
public:
    static constexpr int maxRounds = 1000;
    static constexpr std::size_t maxLines = 100000;

    struct Problem {
        int number;
        std::string message;
    };

    // The lines to parse, in order, and the block lines that are malformed.
    struct Unrolled {
        std::vector<ScenarioSourceLine> lines;
        std::vector<Problem> problems;
    };

    static Unrolled unroll(std::string_view text);
};

} // namespace sitework
