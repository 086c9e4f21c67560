/*
 * Turns scenario text into typed steps, or throws one error with the problems of the whole text.
 * Blocks are unrolled first; then the first word of each line picks a command, and that command's
 * parameters decide how the remaining words are read. A bad line throws ScenarioSyntaxError, which
 * parse catches and files under the line's number before it goes on with the next line. A single
 * problem is enough for no scenario to be returned.
 */
#include "app/ScenarioParser.h"

#include "app/ScenarioBlocks.h"
#include "platform/JsonText.h"
#include "platform/TypeRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sitework {

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

template <class T>
bool readNumber(const std::string& text, T& out) {
    // The whole word must be used up: 12 is read, but 12abc stops at the a and is refused. An
    // empty word, a leading plus and a value out of range for T fail too. After a refusal such as
    // 12abc, out may already have changed.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

bool readFloat(const std::string& text, float& out) {
    // from_chars also reads inf and nan, which JSON numbers cannot express, so they are refused
    // here.
    return readNumber(text, out) && std::isfinite(out);
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// "a, b or c"
std::string choiceList(const std::vector<std::string>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    }
    return text;
}

// Text goes into JSON values and messages, which take UTF-8 only; the library's dump is the check.
void requireUtf8(std::string_view raw) {
    try {
        nlohmann::json(std::string(raw)).dump();
    } catch (const nlohmann::json::type_error&) {
        throw ScenarioSyntaxError("the line is not UTF-8 text");
    }
}

// An argument word: a whole number, a number or quoted text (and true or false where `flags`).
nlohmann::json readValue(const ScenarioWord& word, const std::string& name, bool flags) {
    // Quotes force text: "5" stays a string, while a bare 5 becomes a number.
    if (word.quoted) {
        return word.text;
    }
    int n = 0;
    float x = 0.0f;
    // Whole numbers are tried first so that 3 stays an integer. 3.5 fails here and becomes a
    // float, and so does a whole number too large for int.
    if (readNumber(word.text, n)) {
        return n;
    }
    if (readFloat(word.text, x)) {
        return x;
    }
    if (flags && (word.text == "true" || word.text == "false")) {
        return word.text == "true";
    }
    throw ScenarioSyntaxError(name + " must be a number" + std::string(flags ? ", true, false" : "") +
                              " or a quoted string, found " + word.text);
}

} // namespace

// The base class is built before the member, so joined reads the messages before they are moved
// away.
ScenarioError::ScenarioError(std::vector<std::string> messages)
    : std::runtime_error(joined(messages))
    , messages_(std::move(messages)) {}

Scenario ScenarioParser::parseFile(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    // On some platforms a directory can be opened as a stream, so the kind of file is checked as
    // well.
    if (!in || !std::filesystem::is_regular_file(file)) {
        throw ScenarioError({file.string() + ": cannot read the scenario file"});
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file);
}

Scenario ScenarioParser::parse(std::string_view text, const std::filesystem::path& file) const {
    Scenario scenario{file, {}};
    ScenarioBlocks::Unrolled unrolled = ScenarioBlocks::unroll(text);
    std::vector<ScenarioBlocks::Problem> problems = std::move(unrolled.problems);
    for (const ScenarioSourceLine& source : unrolled.lines) {
        try {
            // Comes before any reading, so that the words, JSON values and error texts made from
            // this line are valid UTF-8.
            requireUtf8(source.text);
            ScenarioLine line(source.text);
            // Lines that are blank or hold only a comment give no step.
            if (line.atEnd()) {
                continue;
            }
            ScenarioStep step = parseLine(line);
            step.line = source.number;
            // The first reader is at its end by now, so a fresh one supplies the text without its
            // comment. It is copied because rest returns only a view.
            step.source = std::string(ScenarioLine(source.text).rest());
            step.context = source.context;
            scenario.steps.push_back(std::move(step));
        } catch (const ScenarioSyntaxError& e) {
            problems.push_back({source.number, e.what()});
        }
    }
    if (problems.empty()) {
        return scenario;
    }
    // A malformed line inside a block is reported once, not once per round.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const auto& a, const auto& b) { return a.number < b.number; });
    std::vector<std::string> errors;
    for (const auto& problem : problems) {
        std::string error = file.string() + ":" + std::to_string(problem.number) + ": " + problem.message;
        // Compares complete messages, so two different problems on the same line are both kept.
        if (std::find(errors.begin(), errors.end(), error) == errors.end()) {
            errors.push_back(std::move(error));
        }
    }
    throw ScenarioError(std::move(errors));
}

ScenarioStep ScenarioParser::parseLine(ScenarioLine& line) const {
    const ScenarioWord name = line.next();
    // A quoted first word is never taken as a command, even if its text matches one.
    const ScenarioCommand* command = name.quoted ? nullptr : commands_.find(name.text);
    if (!command) {
        throw ScenarioSyntaxError("unknown command " + quoted(name.text));
    }
    ScenarioStep step;
    step.command = command->name;
    const auto& params = command->params;
    // Each parameter gets exactly one argument, empty if an optional one is left out, so handlers
    // can rely on fixed positions.
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Whatever follows a Json parameter is read as a number, without a look at its declared
        // kind, and the loop then skips it.
        if (params[i].kind == ScenarioParam::Kind::Json && i + 1 < params.size()) {
            // A JSON value ends the line but may carry a trailing TOLERANCE.
            auto [value, tolerance] = parseJsonAndNumber(line, params[i], params[i + 1], *command);
            step.args.push_back(std::move(value));
            step.args.push_back(std::move(tolerance));
            ++i;
            continue;
        }
        step.args.push_back(parseArg(line, params[i], *command));
    }
    if (!line.atEnd()) {
        throw ScenarioSyntaxError("too many arguments (usage: " + command->usage() + ")");
    }
    return step;
}

std::pair<ScenarioValue, ScenarioValue>
ScenarioParser::parseJsonAndNumber(ScenarioLine& line, const ScenarioParam& json, const ScenarioParam& number,
                                   const ScenarioCommand& command) const {
    // Reads from a copy, so line still stands before the value if parseArg has to read it below.
    ScenarioLine whole = line;
    const std::string text(whole.rest());
    // Text such as [1, 2] is JSON as a whole, so it is not split and the tolerance stays empty.
    if (nlohmann::json::accept(text)) {
        return {parseArg(line, json, command), {}};
    }
    // Two JSON values never stand side by side, so a value followed by a number is unambiguous.
    const auto blank = text.find_last_of(" \t");
    float tolerance = 0.0f;
    // For [1, 2] 0.5 the whole text is not JSON. The last blank splits it into [1, 2] and 0.5, and
    // both halves are readable, so the value is [1, 2] with a tolerance of 0.5.
    if (blank == std::string::npos || !readFloat(text.substr(blank + 1), tolerance) ||
        !nlohmann::json::accept(text.substr(0, blank))) {
        return {parseArg(line, json, command), {}}; // reports the JSON problem
    }
    // The copy has been read to its end, so this marks the line as used up. Without it, parseLine
    // would report too many arguments.
    line = whole;
    if (tolerance < 0.0f) {
        throw ScenarioSyntaxError(number.name + " cannot be negative, found " + text.substr(blank + 1));
    }
    return {nlohmann::json::parse(text.substr(0, blank)), tolerance};
}

ScenarioValue ScenarioParser::parseArg(ScenarioLine& line, const ScenarioParam& param,
                                       const ScenarioCommand& command) const {
    using Kind = ScenarioParam::Kind;
    if (param.kind == Kind::Keyword) {
        // Looks ahead on a copy and moves line only on a match. Any other word stays unread for
        // the next parameter, and the keyword's argument is empty.
        ScenarioLine ahead = line;
        if (ahead.atEnd()) {
            return {};
        }
        const ScenarioWord word = ahead.next();
        if (word.quoted || word.text != param.name) {
            return {};
        }
        line = ahead;
        return true;
    }
    // An optional parameter may be left out only at the end of the line; a word that is there but
    // does not fit is an error, not a skip.
    if (line.atEnd()) {
        if (param.optional) {
            return {};
        }
        throw ScenarioSyntaxError("missing " + param.name + " (usage: " + command.usage() + ")");
    }
    if (param.kind == Kind::Json) {
        const std::string text(line.rest());
        try {
            return sw::parseJson(text);
        } catch (const sw::JsonTextError& e) {
            throw ScenarioSyntaxError(param.name + " is not JSON: " + e.what());
        }
    }
    // Takes all the remaining words, so a parameter after this one would find the line at its end.
    if (param.kind == Kind::Values) {
        nlohmann::json values = nlohmann::json::array();
        while (!line.atEnd()) {
            values.push_back(readValue(line.next(), param.name, true));
        }
        return values;
    }
    const ScenarioWord word = line.next();
    const std::string found = ", found " + (word.quoted ? quoted(word.text) : word.text);
    // Quotes mark text, so "5" is refused where a number is wanted and "true" where a flag is.
    auto expectBare = [&](const std::string& what) {
        if (word.quoted) {
            throw ScenarioSyntaxError(param.name + " must be " + what + found);
        }
    };
    switch (param.kind) {
    case Kind::Word:
        return word.text;
    case Kind::Text:
        if (!word.quoted) {
            throw ScenarioSyntaxError(param.name + " must be in quotes" + found);
        }
        return word.text;
    case Kind::Int: {
        int n = 0;
        expectBare("a whole number");
        if (!readNumber(word.text, n)) {
            throw ScenarioSyntaxError(param.name + " must be a whole number" + found);
        }
        return n;
    }
    case Kind::Float: {
        float x = 0.0f;
        expectBare("a number");
        if (!readFloat(word.text, x)) {
            throw ScenarioSyntaxError(param.name + " must be a number" + found);
        }
        return x;
    }
    case Kind::Bool:
        expectBare("true or false");
        if (word.text != "true" && word.text != "false") {
            throw ScenarioSyntaxError(param.name + " must be true or false" + found);
        }
        return word.text == "true";
    case Kind::Value: {
        // Bare true and false are not accepted here, unlike in a Values list. The result is then
        // stored by its own type: 3 as int, 3.5 as float and "3" as text.
        const nlohmann::json value = readValue(word, param.name, false);
        if (value.is_string()) {
            return value.get<std::string>();
        }
        if (value.is_number_integer()) {
            return value.get<int>();
        }
        return value.get<float>();
    }
    case Kind::Choice:
        for (const std::string& choice : param.choices) {
            if (!word.quoted && word.text == choice) {
                return word.text;
            }
        }
        throw ScenarioSyntaxError(param.name + " must be one of " + choiceList(param.choices) + found);
    // Keyword, Json and Values have returned above, so only a kind without a case of its own gets
    // here.
    default:
        throw ScenarioSyntaxError("unreadable " + param.name);
    }
}

} // namespace sitework
