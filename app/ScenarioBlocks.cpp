/*
 * Turns the text of a scenario into the flat list of lines to run. unroll reads the text line by
 * line and keeps the blocks not yet ended on a stack, so a finished block lands in the body of the
 * one around it and a tree of Node grows. Unroller then walks that tree, repeating bodies and
 * putting the current values into the text. A malformed block line doesn't stop the reading; it is
 * noted as a problem, so one pass can report several mistakes.
 */
#include "app/ScenarioBlocks.h"

#include "app/ScenarioLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <utility>

namespace sitework {

namespace {

// A plain line, or a block with the lines inside it.
struct Node {
    enum class Kind { Line, Repeat, Each };
    Kind kind = Kind::Line;
    int number = 0;
    std::string text;
    // Stays 1 for a block whose header was malformed, so its body still unrolls once.
    int rounds = 1;
    std::vector<std::string> names;  // each: the variables
    std::vector<std::string> values; // each: one value per variable per round
    std::vector<Node> body;
};

bool isNameChar(char c) {
    // std::isalnum needs a value that an unsigned char can hold, and a char outside ASCII may be
    // negative.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isName(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isNameChar) &&
           !std::isdigit(static_cast<unsigned char>(text.front()));
}

// The bare words of a block line; throws ScenarioSyntaxError for a quoted one.
std::vector<std::string> bareWords(ScenarioLine& line, const std::string& command) {
    std::vector<std::string> words;
    while (!line.atEnd()) {
        ScenarioWord word = line.next();
        if (word.quoted) {
            throw ScenarioSyntaxError(command + " takes bare words, found \"" + word.text + "\"");
        }
        words.push_back(std::move(word.text));
    }
    return words;
}

void readRepeat(Node& block, const std::vector<std::string>& words) {
    int rounds = 0;
    const std::string& n = words.empty() ? std::string() : words.front();
    const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), rounds);
    // from_chars stops at the first character it can't use, so the end is compared too: "5x"
    // parses as 5 but leaves the x over. A number too large for int comes back as an error.
    if (words.size() != 1 || error != std::errc() || end != n.data() + n.size() || rounds < 1 ||
        rounds > ScenarioBlocks::maxRounds) {
        throw ScenarioSyntaxError(fmt::format(
            "usage: repeat N, with N from 1 to {} (then the lines, then end)", ScenarioBlocks::maxRounds));
    }
    block.rounds = rounds;
}

void readEach(Node& block, const std::vector<std::string>& words) {
    // The first "in" divides the words, so a later one is an ordinary value. For "each I KEY in 0
    // A 1 B" names is 2, values is 7 - 2 - 1 = 4 and the rounds are 4 / 2 = 2. Without an "in",
    // values is 0 and the usage error follows.
    const auto in = std::find(words.begin(), words.end(), "in");
    const auto names = static_cast<std::size_t>(in - words.begin());
    const std::size_t values = in == words.end() ? 0 : words.size() - names - 1;
    // names is tested for 0 before the modulo, which would otherwise divide by zero.
    if (names == 0 || values == 0 || !std::all_of(words.begin(), in, isName) || values % names != 0) {
        throw ScenarioSyntaxError("usage: each NAME... in VALUE... with a value for every NAME in each round "
                                  "(then the lines, then end)");
    }
    if (values / names > static_cast<std::size_t>(ScenarioBlocks::maxRounds)) {
        throw ScenarioSyntaxError(fmt::format("each takes at most {} rounds", ScenarioBlocks::maxRounds));
    }
    block.names.assign(words.begin(), in);
    block.values.assign(in + 1, words.end());
    block.rounds = static_cast<int>(values / names);
}

// `$NAME` for every variable of the enclosing blocks, innermost first; other `$` words (template references
// such as "$Cone") stay.
std::string substitute(const std::string& text,
                       const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '$') {
            std::size_t end = i + 1;
            while (end < text.size() && isNameChar(text[end])) {
                ++end;
            }
            // The longest run of name characters is the name, so "$Index" isn't "$I" followed by
            // "ndex". An inserted value isn't scanned again, since i moves on in the source text
            // and not in out.
            const std::string name = text.substr(i + 1, end - i - 1);
            const auto it = std::find_if(values.rbegin(), values.rend(),
                                         [&](const auto& value) { return value.first == name; });
            if (it != values.rend()) {
                out += it->second;
                i = end;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

class Unroller {
public:
    explicit Unroller(ScenarioBlocks::Unrolled& out)
        : out_(out) {}

    // The size checks let the list reach maxLines + 1 and no further; unroll reads that one extra
    // line as the sign of an overflow.
    void emit(const std::vector<Node>& nodes, const std::string& context) {
        for (const Node& node : nodes) {
            if (out_.lines.size() > ScenarioBlocks::maxLines) {
                return;
            }
            if (node.kind == Node::Kind::Line) {
                out_.lines.push_back({node.number, substitute(node.text, values_), context});
                continue;
            }
            for (int round = 0; round < node.rounds && out_.lines.size() <= ScenarioBlocks::maxLines;
                 ++round) {
                const std::string here = node.kind == Node::Kind::Repeat
                                             ? fmt::format("round {} of {}", round + 1, node.rounds)
                                             : bindRound(node, static_cast<std::size_t>(round));
                emit(node.body, context.empty() ? here : context + ", " + here);
                // Drops the bindings that bindRound pushed, so the next round or the next block
                // starts with the enclosing values alone.
                if (node.kind == Node::Kind::Each) {
                    values_.resize(values_.size() - node.names.size());
                }
            }
        }
    }

private:
    // Gives each variable of the block its value of the round; "I = 0, KEY = Vehicle1Pro".
    std::string bindRound(const Node& node, std::size_t round) {
        std::string bound;
        for (std::size_t i = 0; i < node.names.size(); ++i) {
            // Values lie row after row: with two names, round 1 and i 1 give index 1 * 2 + 1 = 3.
            // Pushing at the back lets an inner variable hide an outer one of the same name, as
            // substitute searches from the back.
            values_.emplace_back(node.names[i], node.values[round * node.names.size() + i]);
            bound += (bound.empty() ? "" : ", ") + node.names[i] + " = " + values_.back().second;
        }
        return bound;
    }

    ScenarioBlocks::Unrolled& out_;
    std::vector<std::pair<std::string, std::string>> values_;
};

} // namespace

ScenarioBlocks::Unrolled ScenarioBlocks::unroll(std::string_view text) {
    Unrolled out;
    std::vector<Node> top;
    std::vector<Node> open; // the blocks not yet ended, outermost first
    auto body = [&]() -> std::vector<Node>& { return open.empty() ? top : open.back().body; };
    int number = 0;
    // The test on number makes an empty text yield one empty line.
    while (!text.empty() || number == 0) {
        const auto cut = text.find('\n');
        const std::string raw(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        ++number;
        Node node;
        node.number = number;
        node.text = raw;
        try {
            ScenarioLine line(raw);
            const ScenarioWord first = line.atEnd() ? ScenarioWord{} : line.next();
            const std::string command = first.quoted ? "" : first.text;
            if (command == "repeat" || command == "each") {
                // A malformed block still opens, so that its lines and its end are checked.
                open.emplace_back();
                open.back().kind = command == "repeat" ? Node::Kind::Repeat : Node::Kind::Each;
                open.back().number = number;
                const std::vector<std::string> words = bareWords(line, command);
                command == "repeat" ? readRepeat(open.back(), words) : readEach(open.back(), words);
                continue;
            }
            if (command == "end") {
                if (open.empty()) {
                    throw ScenarioSyntaxError("end without a repeat or each");
                }
                // Popped before body() is called, so the block goes to its parent and not into
                // itself, and before the check for extra words, so "end x" still closes the block.
                Node block = std::move(open.back());
                open.pop_back();
                body().push_back(std::move(block));
                if (!line.atEnd()) {
                    throw ScenarioSyntaxError("end takes nothing");
                }
                continue;
            }
        } catch (const ScenarioSyntaxError& e) {
            out.problems.push_back({number, e.what()});
            continue;
        }
        body().push_back(std::move(node));
    }
    // A block still open was never added to its parent, so its lines aren't unrolled; this problem
    // is what tells of it.
    for (const Node& block : open) {
        out.problems.push_back({block.number, (block.kind == Node::Kind::Repeat ? "repeat" : "each") +
                                                  std::string(" has no end")});
    }
    Unroller(out).emit(top, "");
    if (out.lines.size() > maxLines) {
        out.lines.clear(); // too many to be worth checking
        out.problems.push_back({1, fmt::format("the blocks unroll to more than {} lines", maxLines)});
    }
    return out;
}

} // namespace sitework
