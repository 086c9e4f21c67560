/*
 * Splits one scenario line into words and writes text back in the same quoting. The constructor
 * cuts off the comment and checks that quotes are closed; after that each read moves one shared
 * position forward and never back.
 */
#include "app/ScenarioLine.h"

namespace sitework {

namespace {

// The carriage return counts as blank, so a line ending in "\r\n" reads like one ending in "\n".
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Where the comment starts (or the line's length), skipping quoted text the way the words are read.
std::size_t commentStart(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\') {
                // Steps over the escaped character, so \" does not close the string.
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == '#' && (i == 0 || isBlank(line[i - 1]))) {
            // Only a '#' that begins a word gets here: "a #b" is cut after the blank, while "a#b"
            // stays whole.
            return i;
        }
    }
    if (quoted) {
        throw ScenarioSyntaxError("a quoted string is not closed");
    }
    return line.size();
}

char unescape(char c) {
    switch (c) {
    case '"':
    case '\\':
        return c;
    case 'n':
        return '\n';
    case 't':
        return '\t';
    default:
        throw ScenarioSyntaxError(std::string("unknown escape \\") + c +
                                  " in a quoted string (use \\\" or \\\\)");
    }
}

} // namespace

// Keeps a view, not a copy: the line's text must outlive this object and whatever rest() returned.
ScenarioLine::ScenarioLine(std::string_view line)
    : code_(line.substr(0, commentStart(line))) {}

void ScenarioLine::skipBlanks() {
    while (pos_ < code_.size() && isBlank(code_[pos_])) {
        ++pos_;
    }
}

bool ScenarioLine::atEnd() {
    skipBlanks();
    return pos_ >= code_.size();
}

// At the end of the line this gives an empty, unquoted word; a written "" is empty too but has
// `quoted` set.
ScenarioWord ScenarioLine::next() {
    skipBlanks();
    ScenarioWord word;
    if (pos_ < code_.size() && code_[pos_] == '"') {
        word.quoted = true;
        // Needs no bounds check, because commentStart has already refused a line whose quote stays
        // open, a trailing backslash included.
        for (++pos_; code_[pos_] != '"'; ++pos_) {
            word.text += code_[pos_] == '\\' ? unescape(code_[++pos_]) : code_[pos_];
        }
        ++pos_;
        if (pos_ < code_.size() && !isBlank(code_[pos_])) {
            throw ScenarioSyntaxError("a closing quote must end its word");
        }
        return word;
    }
    while (pos_ < code_.size() && !isBlank(code_[pos_])) {
        if (code_[pos_] == '"') {
            throw ScenarioSyntaxError("a quote inside a word; quote the whole word");
        }
        word.text += code_[pos_++];
    }
    return word;
}

std::string_view ScenarioLine::rest() {
    skipBlanks();
    std::string_view text = code_.substr(pos_);
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    pos_ = code_.size();
    return text;
}

std::string scenarioText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    return quoted + "\"";
}

std::string scenarioWord(std::string_view text) {
    // Quotes are needed where the bare text would read back differently: empty text would vanish,
    // a leading '#' would start a comment, and a blank would split the word. A backslash may stay
    // bare, since escapes are decoded only inside quotes.
    const bool bare =
        !text.empty() && text.front() != '#' && text.find_first_of(" \t\r\n\"") == std::string_view::npos;
    return bare ? std::string(text) : scenarioText(text);
}

} // namespace sitework
