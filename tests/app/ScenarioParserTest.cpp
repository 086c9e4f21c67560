/*
 * Pins down how scenario text becomes steps and what is reported when it cannot. The fixture
 * parses against the standard commands under the name t.scenario, which is why expected messages
 * start with that name and a line number. Good texts are checked through the steps' arguments,
 * read by position from 0 after the command word; bad ones go through errorsOf, which turns the
 * thrown ScenarioError into its messages. One test goes the other way, writing words first and
 * then reading them back.
 */
#include "app/ScenarioParser.h"

#include "app/ScenarioCommands.h"
#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

namespace sitework {
namespace {

class ScenarioParserTest : public ::testing::Test {
protected:
    Scenario parse(const std::string& text) const {
        return ScenarioParser(commands_).parse(text, "t.scenario");
    }

    // The parser's messages for a scenario that must not parse.
    std::vector<std::string> errorsOf(const std::string& text) const {
        try {
            parse(text);
        } catch (const ScenarioError& e) {
            return e.messages();
        }
        // Reached only when the text parsed; the empty list then also fails the caller's check on
        // the messages.
        ADD_FAILURE() << "parsed: " << text;
        return {};
    }

    // The one argument of `echo`, as the parser read it.
    std::string echoed(const std::string& line) const { return parse(line).steps.at(0).text(0); }

    const ScenarioCommands commands_ = ScenarioCommands::standard();
};

// One bad text and its message, without the part the test adds in front. For single lines that
// part includes the line number 3; for blocks it does not, so their messages begin with the
// number.
struct Malformed {
    std::string line;
    std::string message;
};

TEST_F(ScenarioParserTest, MalformedLineIsNamedWithItsLineNumber) {
    // Some rows go past a limit: 1e39 is too large for a float, 1e400 even for a double, and
    // 100000 brackets exceed the 512 levels allowed. The byte \xe9 is a letter in Latin-1 but an
    // unfinished sequence in UTF-8. Quotes matter too: "3" is text where 3 is a number. In [1, 2
    // 0.1 the error names column 9, the end of 0.1, so it speaks of the whole rest of the line,
    // not of a value with its tolerance taken off.
    const std::vector<Malformed> cases = {
        {"frobnicate", "unknown command \"frobnicate\""},
        {"\"frames\" 3", "unknown command \"frames\""},
        {"frames", "missing N (usage: frames N)"},
        {"frames ten", "N must be a whole number, found ten"},
        {"frames 1.5", "N must be a whole number, found 1.5"},
        {"frames \"3\"", "N must be a whole number, found \"3\""},
        {"frames 10 20", "too many arguments (usage: frames N)"},
        {"seconds nan", "SECONDS must be a number, found nan"},
        {"timescale fast", "SCALE must be a number, found fast"},
        {"expect-log hello", "TEXT must be in quotes, found hello"},
        {"expect-log contains", "missing TEXT (usage: expect-log [contains] TEXT)"},
        {"set-active Panel maybe", "ACTIVE must be true or false, found maybe"},
        {"call GamePlayScript Add word", "ARG must be a number or a quoted string, found word"},
        {"reward-claim weekly 1", "FACILITY must be one of daily or timed, found weekly"},
        {"load Menu additively", "too many arguments (usage: load SCENE [additive])"},
        {"set Panel Text text", "missing VALUE (usage: set PATH TYPE FIELD VALUE)"},
        {"echo \"never closed", "a quoted string is not closed"},
        {"echo \"bad \\q escape\"", "unknown escape \\q in a quoted string (use \\\" or \\\\)"},
        {"echo \"a\"b", "a closing quote must end its word"},
        {"echo a\"b\"", "a quote inside a word; quote the whole word"},
        {"echo \"caf\xe9\"", "the line is not UTF-8 text"},
        {"frametime 1e39", "SECONDS must be a number, found 1e39"},
        {"set A T f 1e400", "VALUE is not JSON: number overflow parsing '1e400'"},
        {"set A T f " + std::string(100000, '[') + std::string(100000, ']'),
         "VALUE is not JSON: values nest deeper than 512 levels"},
        {"expect-layer Marker", "missing LAYER (usage: expect-layer PATH LAYER)"},
        {"expect-count Radar/Blip many", "N must be a whole number, found many"},
        {"expect-rotation Marker 0 90", "missing RZ (usage: expect-rotation PATH RX RY RZ [TOLERANCE])"},
        {"expect-playing Music maybe", "PLAYING must be true or false, found maybe"},
        {"expect-one-shots Sound Counter lots", "COUNT must be a whole number, found lots"},
        {"expect-error oops", "TEXT must be in quotes, found oops"},
        {"expect-field Lamp T delay 5 -1", "TOLERANCE cannot be negative, found -1"},
        {"expect-static T n [1, 2 0.1",
         "VALUE is not JSON: parse error at line 1, column 9: syntax error while "
         "parsing array - unexpected number literal; expected ']'"},
        {"end", "end without a repeat or each"},
        {"expect-result PrefsManger GetCutterStatus",
         "missing [ARG...] VALUE (usage: expect-result TYPE OPERATION [ARG...] VALUE)"},
        {"call-static PrefsManger SetVehicleStatus 5 one",
         "ARG... must be a number, true, false or a quoted string, found one"},
    };
    for (const Malformed& c : cases) {
        const auto errors = errorsOf("# set-up\n\n" + c.line + "\nframes 1\n");
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], "t.scenario:3: " + c.message) << c.line;
    }
}

TEST_F(ScenarioParserTest, JsonValueMayCarryATrailingTolerance) {
    // Positions are 0 Truck, 1 DemoMover, 2 velocity, 3 the value, 4 the tolerance; expect-static
    // names no object, so each moves down by one. A lone 2 is the value and not the tolerance, and
    // the 1 in "a 1" belongs to the string.
    const Scenario scenario = parse("expect-field Truck DemoMover velocity [0, 0, 1] 0.5\n"
                                    "expect-static T total 2\nexpect-static T name \"a 1\" 1\n");
    EXPECT_EQ(scenario.steps[0].json(3), nlohmann::json({0, 0, 1}));
    EXPECT_FLOAT_EQ(scenario.steps[0].number(4), 0.5f);
    EXPECT_FALSE(scenario.steps[1].has(3));
    EXPECT_EQ(scenario.steps[2].json(2), nlohmann::json("a 1"));
    EXPECT_FLOAT_EQ(scenario.steps[2].number(3), 1.0f);
}

TEST_F(ScenarioParserTest, BlocksUnrollBeforeAnythingRuns) {
    const Scenario scenario = parse("each N in 1 2\n  repeat 2\n    frames $N\n  end\nend\n"
                                    "set A T refs \"$Cone\"\n");
    // Two values of N times two rounds give four frames steps, and the set line makes five.
    ASSERT_EQ(scenario.steps.size(), 5u);
    EXPECT_EQ(scenario.steps[0].source, "frames 1");
    EXPECT_EQ(scenario.steps[0].context, "N = 1, round 1 of 2");
    EXPECT_EQ(scenario.steps[3].source, "frames 2");
    // Step 3 comes from N = 2, round 2, and its line is 3 because unrolled copies keep the line
    // they were written on.
    EXPECT_EQ(scenario.steps[3].line, 3);
    EXPECT_EQ(scenario.steps[4].json(3), nlohmann::json("$Cone")); // a template reference stays
    EXPECT_EQ(scenario.steps[4].context, "");
    // Two names take two values a round, so the rounds are 0 with Vehicle1Pro and 13 with
    // Vehicle14Pro.
    const Scenario rows = parse("each I KEY in 0 Vehicle1Pro 13 Vehicle14Pro\n  setting-int $KEY $I\nend\n");
    ASSERT_EQ(rows.steps.size(), 2u);
    EXPECT_EQ(rows.steps[1].source, "setting-int Vehicle14Pro 13");
    EXPECT_EQ(rows.steps[1].context, "I = 13, KEY = Vehicle14Pro");
}

TEST_F(ScenarioParserTest, MalformedBlocksAreNamedAtTheirLines) {
    const std::vector<Malformed> cases = {
        {"repeat 0\nend", "1: usage: repeat N, with N from 1 to 1000 (then the lines, then end)"},
        {"repeat 1001\nend", "1: usage: repeat N, with N from 1 to 1000 (then the lines, then end)"},
        {"repeat two\nend", "1: usage: repeat N, with N from 1 to 1000 (then the lines, then end)"},
        {"each N 1 2\nend", "1: usage: each NAME... in VALUE... with a value for every NAME in each round "
                            "(then the lines, then end)"},
        {"each N in\nend", "1: usage: each NAME... in VALUE... with a value for every NAME in each round "
                           "(then the lines, then end)"},
        {"each 9 in 1\nend", "1: usage: each NAME... in VALUE... with a value for every NAME in each round "
                             "(then the lines, then end)"},
        {"each N KEY in 1 A 2\nend", "1: usage: each NAME... in VALUE... with a value for every NAME in each "
                                     "round (then the lines, then end)"},
        {"each N in \"a b\"\nend", "1: each takes bare words, found \"a b\""},
        {"frames 1\nrepeat 2\n  frames 1", "2: repeat has no end"},
        {"repeat 2\nend now", "2: end takes nothing"},
        {"repeat 3\n  frames x\nend", "2: N must be a whole number, found x"},
        {"each N in 1 x\n  frames $N\nend", "2: N must be a whole number, found x"},
    };
    for (const Malformed& c : cases) {
        const auto errors = errorsOf(c.line);
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], "t.scenario:" + c.message) << c.line;
    }
    EXPECT_EQ(errorsOf("repeat 1000\nrepeat 1000\nframes 1\nend\nend"),
              std::vector<std::string>{"t.scenario:1: the blocks unroll to more than 100000 lines"});
    // Deep nesting stops unrolling at the bound instead of walking every empty round.
    EXPECT_EQ(errorsOf("repeat 1000\nrepeat 1000\nrepeat 1000\nrepeat 1000\nframes 1\nend\nend\nend\nend"),
              std::vector<std::string>{"t.scenario:1: the blocks unroll to more than 100000 lines"});
}

TEST_F(ScenarioParserTest, JsonThatDoesNotParseIsMalformed) {
    const auto errors = errorsOf("set Panel Text text [1,\n");
    ASSERT_EQ(errors.size(), 1u);
    // Only the start is compared, as the rest is the JSON library's own wording.
    EXPECT_TRUE(errors[0].starts_with("t.scenario:1: VALUE is not JSON: parse error")) << errors[0];
}

TEST_F(ScenarioParserTest, EveryMalformedLineIsReportedInOrder) {
    const auto errors = errorsOf("frames 1\nbogus\nframes 2\nframes x\n");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("t.scenario:2: ")) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("t.scenario:4: ")) << errors[1];
}

// A text as written in a scenario and the value it stands for. In one table the line is a whole
// echo command, in the other just the word.
struct Quoting {
    std::string line;
    std::string text;
};

TEST_F(ScenarioParserTest, QuotedTextIsKeptExactly) {
    // A # starts a comment only where a word could start, so word#hash stays whole and a # in
    // quotes is text. The carriage return of a Windows line ending falls away, while blanks inside
    // the quotes stay.
    const std::vector<Quoting> cases = {
        {"echo \"two  spaces\"", "two  spaces"},
        {"echo \"trailing blanks   \"", "trailing blanks   "},
        {"echo \"   leading blanks\"", "   leading blanks"},
        {"echo \"\"", ""},
        {"echo \"a \\\"quote\\\" inside\"", "a \"quote\" inside"},
        {"echo \"back\\\\slash\"", "back\\slash"},
        {"echo \"tab\\tand\\nnewline\"", "tab\tand\nnewline"},
        {"echo \"a # is no comment in quotes\"", "a # is no comment in quotes"},
        {"echo \"ends at the quote\"   # a comment after it", "ends at the quote"},
        {"echo word#hash", "word#hash"},
        {"echo \"windows line\"\r", "windows line"},
    };
    for (const Quoting& c : cases) {
        EXPECT_EQ(echoed(c.line), c.text) << c.line;
    }
}

// What the recorder writes reads back as it was: bare where it can be, quoted where a blank, a quote or a
// leading '#' would change the line.
TEST_F(ScenarioParserTest, WrittenWordsReadBackExactly) {
    const std::vector<Quoting> cases = {
        {"Canvas/Go[1]", "Canvas/Go[1]"},
        {"word#hash", "word#hash"},
        {"\"Canvas/Drag Me\"", "Canvas/Drag Me"},
        {"\"#first\"", "#first"},
        {"\"\"", ""},
        {"\"say \\\"hi\\\"\"", "say \"hi\""},
        {"\"back\\\\slash and blank\"", "back\\slash and blank"},
        {"\"tab\\tand\\nnewline\"", "tab\tand\nnewline"},
    };
    for (const Quoting& c : cases) {
        // Three checks per row: the exact written form, a trip through the whole parser, and a
        // trip through ScenarioLine alone with a comment behind the word, which must count as the
        // end of the line.
        EXPECT_EQ(scenarioWord(c.text), c.line);
        EXPECT_EQ(echoed("echo " + scenarioText(c.text)), c.text) << c.line;
        const std::string written = scenarioWord(c.text) + " # a comment";
        ScenarioLine line(written);
        EXPECT_EQ(line.next().text, c.text) << c.line;
        EXPECT_TRUE(line.atEnd()) << c.line;
    }
}

TEST_F(ScenarioParserTest, JsonValueIsTheRestOfTheLineBeforeItsComment) {
    const Scenario scenario = parse("set Title Text text \"Level  1  \"  # two spaces each\n"
                                    "set Box Probe refs [\"#id\", \"A/B\"]\n");
    EXPECT_EQ(scenario.steps[0].json(3), nlohmann::json("Level  1  "));
    EXPECT_EQ(scenario.steps[1].json(3), nlohmann::json({"#id", "A/B"}));
}

TEST_F(ScenarioParserTest, OptionalKeywordReadsAsAFlagOnlyWhenBare) {
    // The keyword has a position of its own even when left out, so the text of expect-log is at 1
    // either way. Quoted, "contains" is the text to look for and no longer the keyword.
    const Scenario scenario = parse("load Menu additive\nload Menu\nexpect-log \"contains\"\n"
                                    "expect-log contains \"part\"\n");
    EXPECT_TRUE(scenario.steps[0].flag(1));
    EXPECT_FALSE(scenario.steps[1].flag(1));
    EXPECT_FALSE(scenario.steps[2].flag(0));
    EXPECT_EQ(scenario.steps[2].text(1), "contains");
    EXPECT_TRUE(scenario.steps[3].flag(0));
    EXPECT_EQ(scenario.steps[3].text(1), "part");
}

TEST_F(ScenarioParserTest, OperationArgumentKeepsItsKind) {
    const Scenario scenario = parse("call T Op\ncall T Op 3\ncall T Op 2.5\ncall T Op \"3\"\n");
    // Position 2 follows the type and the operation. A missing argument reads as monostate; for
    // the others std::get throws on a different kind, so those lines check the kind along with the
    // value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(scenario.steps[0].operationArg(2)));
    EXPECT_EQ(std::get<int>(scenario.steps[1].operationArg(2)), 3);
    EXPECT_FLOAT_EQ(std::get<float>(scenario.steps[2].operationArg(2)), 2.5f);
    EXPECT_EQ(std::get<std::string>(scenario.steps[3].operationArg(2)), "3");
}

TEST_F(ScenarioParserTest, StepsKeepTheirLineNumbers) {
    // Comments and blank lines make no steps but are counted, and the last line needs no line
    // break.
    const Scenario scenario = parse("# heading\n\nframes 1\n   # indented comment\nframes 2");
    ASSERT_EQ(scenario.steps.size(), 2u);
    EXPECT_EQ(scenario.steps[0].line, 3);
    EXPECT_EQ(scenario.steps[1].line, 5);
    EXPECT_EQ(scenario.steps[1].integer(0), 2);
}

} // namespace
} // namespace sitework
