#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sitework {

// A scenario line that cannot be read; the parser adds the file and line.
class ScenarioSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One word of a scenario line: bare, or quoted with its escapes decoded.
struct ScenarioWord {
    std::string text;
    bool quoted = false;
};

// Reads the words of one scenario line from left to right. Words are separated by blanks; a quoted word keeps
// every character between its quotes (double spaces and trailing blanks included), with \" for a quote,
// \\ for a backslash, \n and \t. A '#' outside quotes at the start of a word begins a comment.
class ScenarioLine {
public:
    // Throws ScenarioSyntaxError for a quote that is never closed.
    explicit ScenarioLine(std::string_view line);

    bool atEnd();
    // Throws ScenarioSyntaxError for an unknown escape or a quote inside a word.
    ScenarioWord next();
    // The raw text from here to the comment, without the blanks around it; the line is read to its end.
    std::string_view rest();

private:
    void skipBlanks();

    std::string_view code_; // the line without its comment
    std::size_t pos_ = 0;
};

// Text in quotes, with the escapes a scenario line reads back as the text it was.
std::string scenarioText(std::string_view text);
// A word written so that a scenario line reads it back as it is: bare when it can be, else as scenarioText.
std::string scenarioWord(std::string_view text);

} // namespace sitework
