#include "app/ScenarioParser.h"

#include "platform/JsonText.h"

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
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

bool readFloat(const std::string& text, float& out) {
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

} // namespace

ScenarioError::ScenarioError(std::vector<std::string> messages)
    : std::runtime_error(joined(messages))
    , messages_(std::move(messages)) {}

Scenario ScenarioParser::parseFile(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in || !std::filesystem::is_regular_file(file)) {
        throw ScenarioError({file.string() + ": cannot read the scenario file"});
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file);
}

Scenario ScenarioParser::parse(std::string_view text, const std::filesystem::path& file) const {
    Scenario scenario{file, {}};
    std::vector<std::string> errors;
    int number = 0;
    while (!text.empty() || number == 0) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        try {
            requireUtf8(raw);
            ScenarioLine line(raw);
            if (line.atEnd()) {
                continue;
            }
            ScenarioStep step = parseLine(line);
            step.line = number;
            step.source = std::string(ScenarioLine(raw).rest());
            scenario.steps.push_back(std::move(step));
        } catch (const ScenarioSyntaxError& e) {
            errors.push_back(file.string() + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    if (!errors.empty()) {
        throw ScenarioError(std::move(errors));
    }
    return scenario;
}

ScenarioStep ScenarioParser::parseLine(ScenarioLine& line) const {
    const ScenarioWord name = line.next();
    const ScenarioCommand* command = name.quoted ? nullptr : commands_.find(name.text);
    if (!command) {
        throw ScenarioSyntaxError("unknown command " + quoted(name.text));
    }
    ScenarioStep step{command->name, 0, {}, {}};
    for (const ScenarioParam& param : command->params) {
        step.args.push_back(parseArg(line, param, *command));
    }
    if (!line.atEnd()) {
        throw ScenarioSyntaxError("too many arguments (usage: " + command->usage() + ")");
    }
    return step;
}

ScenarioValue ScenarioParser::parseArg(ScenarioLine& line, const ScenarioParam& param,
                                       const ScenarioCommand& command) const {
    using Kind = ScenarioParam::Kind;
    if (param.kind == Kind::Keyword) {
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
    const ScenarioWord word = line.next();
    const std::string found = ", found " + (word.quoted ? quoted(word.text) : word.text);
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
        if (word.quoted) {
            return word.text;
        }
        int n = 0;
        float x = 0.0f;
        if (readNumber(word.text, n)) {
            return n;
        }
        if (readFloat(word.text, x)) {
            return x;
        }
        throw ScenarioSyntaxError(param.name + " must be a number or a quoted string" + found);
    }
    case Kind::Choice:
        for (const std::string& choice : param.choices) {
            if (!word.quoted && word.text == choice) {
                return word.text;
            }
        }
        throw ScenarioSyntaxError(param.name + " must be one of " + choiceList(param.choices) + found);
    default:
        throw ScenarioSyntaxError("unreadable " + param.name);
    }
}

} // namespace sitework
