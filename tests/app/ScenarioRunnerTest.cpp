/*
 * Runs whole scenario files and checks what comes of them. A test writes its files into a
 * temporary folder, hands them to run, and then looks at the returned outcome, the text gathered
 * in out_ and err_, and the settings read back through a new store. Other tests go one level up to
 * runCommandLine, where the outcome becomes an exit code. The streams and the data folder last for
 * the whole test, so loops that compare complete error output clear err_ before each run.
 */
#include "app/ScenarioRunner.h"

#include "app/CommandLine.h"
#include "platform/SettingsStore.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <unistd.h>

namespace sitework {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Scenario files and a data folder of their own, removed afterwards.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("sitework-runner-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "data");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto file = folder_ / name;
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before the path is returned.
        std::ofstream(file) << text;
        return file;
    }

    ScenarioOutcome run(const std::vector<std::filesystem::path>& files) {
        // Each call uses the same data folder, so a later run sees the settings an earlier one
        // saved. err_ takes the host's errors as well as the runner's, and the final false turns
        // off the echo of steps.
        GameHostOptions options;
        options.dataDir = folder_ / "data";
        options.errors = &err_;
        return ScenarioRunner::runFiles(files, options, {out_, err_, false});
    }

    // What the data folder holds under `key`, as a fresh program reads it.
    int storedInt(const std::string& key) { return sw::SettingsStore(folder_ / "data").getInt(key, -1); }

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ScenarioRunnerTest, PassingScenarioExitsZero) {
    const auto file = write("pass.scenario", "setting-int Cash 5\nframes 2\nexpect-setting-int Cash 5\n");
    EXPECT_EQ(run({file}), ScenarioOutcome::Passed);
    EXPECT_EQ(err_.str(), "");
    EXPECT_THAT(out_.str(), HasSubstr("PASS " + file.string() + " (1 expectations)"));
}

TEST_F(ScenarioRunnerTest, MalformedScenarioRunsNothing) {
    const auto file =
        write("bad.scenario", "setting-int Ran 1\nframes 1\nexpect-setting-int Ran\nfly away\n");
    EXPECT_EQ(run({file}), ScenarioOutcome::Malformed);
    EXPECT_EQ(err_.str(), file.string() + ":3: missing VALUE (usage: expect-setting-int KEY VALUE)\n" +
                              file.string() + ":4: unknown command \"fly\"\n");
    // -1 is storedInt's answer for a missing key: even the good first line did not run, because
    // the whole file is parsed before its first step.
    EXPECT_EQ(storedInt("Ran"), -1);
}

TEST_F(ScenarioRunnerTest, OneMalformedFileStopsEveryFile) {
    // The good file comes first, so it would have run if files were parsed one at a time; all are
    // parsed before the first starts.
    const auto good = write("good.scenario", "setting-int Ran 1\nframes 1\n");
    const auto bad = write("bad.scenario", "frames x\n");
    EXPECT_EQ(run({good, bad}), ScenarioOutcome::Malformed);
    EXPECT_EQ(storedInt("Ran"), -1);
}

TEST_F(ScenarioRunnerTest, FailedExpectationIsReportedAndTheRunGoesOn) {
    const auto file = write("fail.scenario", "setting-int Cash 4\n"
                                             "expect-setting-int Cash 5\n"
                                             "setting-int Lives 3\n"
                                             "expect-setting-int Lives 2\n"
                                             "expect-setting-int Lives 3\n");
    EXPECT_EQ(run({file}), ScenarioOutcome::Failed);
    EXPECT_EQ(err_.str(), file.string() + ":2: expected setting Cash = 5, found 4\n" + file.string() +
                              ":4: expected setting Lives = 2, found 3\n");
    EXPECT_THAT(out_.str(), HasSubstr("FAIL " + file.string() + " (2 of 3 expectations failed)"));
}

TEST_F(ScenarioRunnerTest, StepThatCannotBeCarriedOutStopsTheRun) {
    const auto file = write("broken.scenario", "expect-setting-int Cash 1\n"
                                               "set-active Nowhere/Panel true\n"
                                               "setting-int Ran 1\n");
    EXPECT_EQ(run({file}), ScenarioOutcome::Broken);
    EXPECT_THAT(err_.str(),
                HasSubstr(file.string() + ":2: error: no object \"Nowhere/Panel\" in the loaded scenes"));
    EXPECT_EQ(storedInt("Ran"), -1);
}

TEST_F(ScenarioRunnerTest, SceneThatDoesNotLoadIsARuntimeError) {
    // load-file finds a bare name beside the scenario, so both files go into the same folder.
    write("Broken.json", R"({"objects": [{"name": "Yard", "components": [{"type": "NoSuchType"}]}]})");
    const auto file = write("load.scenario", "load-file Broken.json\n");
    EXPECT_EQ(run({file}), ScenarioOutcome::Broken);
    EXPECT_THAT(err_.str(), HasSubstr(file.string() + ":1: error: scene \"Broken\" does not load"));
    EXPECT_THAT(err_.str(), HasSubstr("NoSuchType"));
}

TEST_F(ScenarioRunnerTest, UnknownSceneNameIsARuntimeError) {
    const auto file = write("load.scenario", "load Nowhere\n");
    EXPECT_EQ(run({file}), ScenarioOutcome::Broken);
    EXPECT_THAT(err_.str(), HasSubstr(":1: error: scene \"Nowhere\" is not in the build list"));
}

TEST_F(ScenarioRunnerTest, WorstOutcomeOfSeveralFilesIsTheExitCode) {
    const auto pass = write("pass.scenario", "frames 1\n");
    const auto fail = write("fail.scenario", "expect-frame 3\n");
    const auto broken = write("broken.scenario", "print Nowhere\n");
    // Severity rises from Passed through Failed to Broken. The second run puts the worst file
    // first, so a milder outcome after it must not replace it.
    EXPECT_EQ(run({pass, fail}), ScenarioOutcome::Failed);
    EXPECT_EQ(run({broken, fail, pass}), ScenarioOutcome::Broken);
}

TEST_F(ScenarioRunnerTest, EachFileStartsAFreshProgramOnTheSameData) {
    // Time scale 0 and the five frames belong to the first program and are gone in the second,
    // which finds scale 1 and frame 0. Cash is in the data folder and stays 7.
    const auto first = write("first.scenario", "setting-int Cash 7\ntimescale 0\nframes 5\n");
    const auto second =
        write("second.scenario", "expect-setting-int Cash 7\nexpect-timescale 1\nexpect-frame 0\n");
    EXPECT_EQ(run({first, second}), ScenarioOutcome::Passed) << err_.str();
}

// A small site for the expectations: a text with a double space, a half-full bar, a hidden panel, a lamp.
constexpr const char* siteScene = R"({"objects": [
    {"name": "Title", "components": [{"type": "Text", "fields": {"text": "Level  1"}}]},
    {"name": "Bar", "components": [{"type": "Image", "fields": {"fillAmount": 0.5}}]},
    {"name": "Panel", "active": false, "children": [{"name": "Child"}]},
    {"name": "Lamp", "components": [{"type": "DemoDelayedCall", "fields": {"delay": 0.25}}]}
]})";

TEST_F(ScenarioRunnerTest, CallsThatDoNotFitTheirOperationStopTheRun) {
    struct Case {
        std::string line;
        std::string error;
    };
    // The number and kinds of arguments are compared with what the operation takes: a quoted "1"
    // stays a string, and true does not pass as an int. The last two rows need an operation that
    // returns something, because expect-result has to compare an answer.
    const std::vector<Case> cases = {
        {"call-static PrefsManger SetVehicleStatus 5",
         "PrefsManger.SetVehicleStatus takes int, int, given int"},
        {"call-static PrefsManger SetVehicleStatus 5 \"1\"",
         "PrefsManger.SetVehicleStatus takes int, int, given int, string"},
        {"call-static PrefsManger SetCraneProStatus true",
         "PrefsManger.SetCraneProStatus takes int, given true or false"},
        {"call-static PrefsManger Nothing", "PrefsManger has no static operation \"Nothing\""},
        {"call-static Nobody Nothing", "no component type or class \"Nobody\""},
        {"expect-result PrefsManger SetCraneProStatus 1 1",
         "PrefsManger.SetCraneProStatus gives no answer to expect"},
        {"expect-result DemoDelayedCall Fire 1", "DemoDelayedCall.Fire gives no answer to expect"},
    };
    write("Site.json", siteScene);
    for (const Case& c : cases) {
        err_.str("");
        const auto file = write("call.scenario", "load-file Site.json\n" + c.line + "\n");
        EXPECT_EQ(run({file}), ScenarioOutcome::Broken) << c.line;
        EXPECT_EQ(err_.str(), file.string() + ":2: error: " + c.error + "\n") << c.line;
    }
}

TEST_F(ScenarioRunnerTest, FailedExpectationsSayWhatWasExpectedAndWhatWasFound) {
    write("Site.json", siteScene);
    struct Case {
        std::string line;
        std::string message;
    };
    // No frames are run, which explains frame 0, the empty log and the firedTotal of 0. Child is
    // active itself but sits under the inactive Panel, so it is false in the hierarchy and true on
    // its own, and expect-missing still finds it. Volume is stored as the int 1, which the message
    // shows beside the float asked for. A missing key is reported as missing even when the
    // expected value is 0.
    const std::vector<Case> cases = {
        {"expect-text Title \"Level 1\"", "expected Title to read \"Level 1\", found \"Level  1\""},
        {"expect-fill Bar 0.25", "expected Bar's fill 0.25, found 0.5"},
        {"expect-active Panel/Child true", "expected Panel/Child active in the hierarchy true, found false"},
        {"expect-active-self Panel/Child false", "expected Panel/Child active self false, found true"},
        {"expect-missing Panel/Child", "expected Panel/Child not to exist, found it"},
        {"expect-field Lamp DemoDelayedCall delay 0.3",
         "expected Lamp's DemoDelayedCall.delay = 0.3, found 0.25"},
        {"expect-static DemoDelayedCall firedTotal 2", "expected DemoDelayedCall.firedTotal = 2, found 0"},
        {"expect-scene Office", "expected active scene \"Office\", found \"Site\""},
        {"expect-loaded Office", "expected scene \"Office\" loaded, found loaded scenes \"Site\""},
        {"expect-timescale 0", "expected time scale 0, found 1"},
        {"expect-setting-float Volume 0.5", "expected setting Volume = 0.5 (a float), found 1"},
        {"expect-setting-int Missing 0", "expected setting Missing = 0, found no such key"},
        {"expect-log \"Lamp: delayed call Fire at 0.27 s\"",
         "expected a log line \"Lamp: delayed call Fire at "
         "0.27 s\", found an empty log"},
        {"expect-call \"os.quit\"", "expected the service call \"os.quit\", found no calls at all"},
        {"expect-frame 2", "expected frame 2, found 0"},
    };
    std::string text = "load-file Site.json\nsetting-int Volume 1\n";
    std::string wanted;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        text += cases[i].line + "\n";
        wanted += "s.scenario:" + std::to_string(i + 3) + ": " + cases[i].message + "\n";
    }
    const auto file = write("s.scenario", text);
    EXPECT_EQ(run({file}), ScenarioOutcome::Failed);
    std::string err = err_.str();
    // Swaps the long temporary path for the short name used in wanted. The search can start over
    // each time because the short name does not contain the path, so each pass leaves one fewer.
    for (std::size_t at = err.find(file.string()); at != std::string::npos; at = err.find(file.string())) {
        err.replace(at, file.string().size(), "s.scenario");
    }
    EXPECT_EQ(err, wanted);
}

TEST_F(ScenarioRunnerTest, VerboseRunEchoesStepsFramesAndLogLines) {
    write("Site.json", siteScene);
    // At 60 frames a second, 16 frames take 16 / 60 = 0.267 s. The lamp's delay of 0.25 s runs out
    // within them, so its log line appears between the echo of the frames step and that step's
    // summary.
    const auto file = write("v.scenario", "load-file Site.json\nframes 16\necho \"done\"\n");
    GameHostOptions options;
    options.dataDir = folder_ / "data";
    EXPECT_EQ(ScenarioRunner::runFiles({file}, options, {out_, err_, true}), ScenarioOutcome::Passed);
    EXPECT_THAT(out_.str(),
                HasSubstr("> load-file Site.json\n  scene \"Site\" loaded; active scene \"Site\"\n"
                          "> frames 16\n[log] Lamp: delayed call Fire at 0.27 s\n"
                          "  frame 16, game time 0.267 s\ndone\n"));
}

TEST_F(ScenarioRunnerTest, PrintShowsWhatASoundSourceIsDoing) {
    const auto yard =
        std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/scenarios/language/fixtures/Yard.json";
    const auto file =
        write("p.scenario", "load-file " + yard.string() +
                                "\nframes 1\ncall SoundManager PlayCounter\nprint SoundManager\n"
                                "print SoundManager/Music\nprint-scene\n");
    EXPECT_EQ(run({file}), ScenarioOutcome::Passed) << err_.str();
    // The counter sound is listed as a one-shot and leaves the source itself not playing. The
    // music has played for one frame, 1 / 60 s, which a float prints as 0.016666668.
    EXPECT_THAT(out_.str(), HasSubstr("playing: false, time: 0, one-shots: {\"Counter\": 1}\n"));
    EXPECT_THAT(out_.str(), HasSubstr("playing: true, time: 0.016666668, one-shots: {}\n"));
    EXPECT_THAT(out_.str(), HasSubstr("listener volume 1\n"));
}

// Every command of the language has a passing scenario under tests/scenarios/language/ and a wrong twin
// (NAME.wrong) whose failing lines say what the runner must report: "# fails: expected ..., found ...".
std::vector<std::string> failuresPromisedBy(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> wanted;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto at = line.find("# fails: ");
        if (at != std::string::npos) {
            // The marker "# fails: " is nine characters long, so at + 9 is where the promised
            // message starts. Path and line number go in front in the form the runner uses.
            wanted.push_back(file.string() + ":" + std::to_string(number) + ": " + line.substr(at + 9));
        }
    }
    return wanted;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(ScenarioRunnerTest, WrongTwinsFailWhereTheySay) {
    const auto folder = std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/scenarios/language";
    int twins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wrong") {
            continue;
        }
        ++twins;
        out_.str("");
        err_.str("");
        // Each twin starts without saved settings, so the order in which directory_iterator lists
        // the files, which is unspecified, cannot change a result.
        std::filesystem::remove_all(folder_ / "data");
        const std::vector<std::string> wanted = failuresPromisedBy(entry.path());
        ASSERT_FALSE(wanted.empty()) << entry.path() << " promises no failure";
        // replace_extension changes the path it is called on, so it works on a copy.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::path(entry.path()).replace_extension(".scenario")))
            << entry.path() << " has no passing twin";
        EXPECT_EQ(run({entry.path()}), ScenarioOutcome::Failed) << entry.path() << "\n" << err_.str();
        EXPECT_EQ(linesOf(err_.str()), wanted) << entry.path();
    }
    // Without this a folder with no twins would pass, as the loop would check nothing.
    EXPECT_GT(twins, 0);
}

// The command line.

int commandLine(std::vector<const char*> args, std::ostream& out, std::ostream& err) {
    // argv[0] is the program's name by convention, so the real arguments start at 1. The vector is
    // taken by value and the caller's list stays as it was.
    args.insert(args.begin(), "sitework");
    return runCommandLine(static_cast<int>(args.size()), args.data(), out, err);
}

TEST_F(ScenarioRunnerTest, CommandLineExitCodes) {
    // These strings have to outlive cases, which holds only the pointers from c_str().
    const std::string pass = write("pass.scenario", "frames 1\n").string();
    const std::string fail = write("fail.scenario", "expect-frame 2\n").string();
    const std::string malformed = write("malformed.scenario", "frames\n").string();
    const std::string data = (folder_ / "data").string();
    const std::string notAFolder = write("file", "").string();
    const std::string missing = (folder_ / "missing.scenario").string();
    struct Case {
        std::vector<const char*> args;
        int code;
    };
    // 0 is a pass and 1 a failed expectation. 2 covers bad usage, a malformed or missing scenario,
    // and a frame time that is zero, not a number or too large, as 2 and 1e39 are. 3 is for a data
    // folder that is really a file.
    const std::vector<Case> cases = {
        {{"run", "--data-dir", data.c_str(), pass.c_str()}, 0},
        {{"run", "--data-dir", data.c_str(), fail.c_str()}, 1},
        {{"run", "--data-dir", data.c_str(), malformed.c_str()}, 2},
        {{"--version"}, 0},
        {{"--help"}, 0},
        {{}, 2},
        {{"run"}, 2},
        {{"run", "--no-such-option", pass.c_str()}, 2},
        {{"run", "--data-dir", data.c_str(), "--frame-time", "0", pass.c_str()}, 2},
        {{"run", "--data-dir", data.c_str(), "--frame-time", "nan", pass.c_str()}, 2},
        {{"run", "--data-dir", data.c_str(), "--frame-time", "1e39", pass.c_str()}, 2},
        {{"run", "--data-dir", data.c_str(), "--frame-time", "2", pass.c_str()}, 2},
        {{"run", "--data-dir", data.c_str(), missing.c_str()}, 2},
        {{"run", "--data-dir", notAFolder.c_str(), pass.c_str()}, 3},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(commandLine(c.args, out, err), c.code)
            << (c.args.empty() ? "" : c.args[0]) << " " << err.str();
    }
}

// `play --quality` by the menu's names, in any case; another name is a usage error and nothing is played.
TEST_F(ScenarioRunnerTest, PlayQualityOptionNamesTheMenusChoices) {
    // The names low, mid and high stand for quality levels 0, 2 and 4, and 2 is also the level
    // without the option. A level number such as 1 is refused like an unknown name.
    const struct {
        std::vector<const char*> args;
        int code;
        int level;
    } cases[] = {
        {{"play"}, 0, 2},
        {{"play", "--quality", "low"}, 0, 0},
        {{"play", "--quality", "Mid"}, 0, 2},
        {{"play", "--quality", "HIGH"}, 0, 4},
        {{"play", "--quality", "ultra"}, 2, -1},
        {{"play", "--quality", "1"}, 2, -1},
    };
    for (const auto& c : cases) {
        // -1 stays when the launcher is not called, which is how the rows with code 2 show that
        // nothing was played.
        int played = -1;
        const PlayLauncher launcher = [&](const PlayOptions& options, std::ostream&, std::ostream&) {
            played = options.qualityLevel;
            return 0;
        };
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "sitework");
        std::ostringstream out, err;
        EXPECT_EQ(runCommandLine(static_cast<int>(args.size()), args.data(), out, err, launcher), c.code)
            << c.args.back() << " " << err.str();
        EXPECT_EQ(played, c.level) << c.args.back();
    }
}

TEST_F(ScenarioRunnerTest, UnwritableDataFolderIsAClearError) {
    // A plain file stands where the folder should be, so nothing can be created inside it,
    // whatever rights the test runs with.
    const std::string notAFolder = write("file", "").string();
    const std::string pass = write("pass.scenario", "frames 1\n").string();
    std::ostringstream out, err;
    EXPECT_EQ(commandLine({"run", "--data-dir", notAFolder.c_str(), pass.c_str()}, out, err), 3);
    EXPECT_THAT(err.str(), HasSubstr(notAFolder));
    EXPECT_THAT(out.str(), Not(HasSubstr("PASS")));
}

// Another program holding the write lock on the data folder's store for as long as it lives.
class StoreLock {
public:
    explicit StoreLock(const std::filesystem::path& dataDir) {
        // The temporary store creates the database and writes Cash = 1, and is gone at the end of
        // this statement, before the lock is taken. That 1 is what the test finds again after its
        // own write is lost.
        sw::SettingsStore(dataDir).setInt("Cash", 1);
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open((dataDir / "settings.db").c_str(), &raw), SQLITE_OK);
        db_.reset(raw);
        // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, so
        // other connections cannot write from here on.
        EXPECT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }

private:
    // Closing the connection rolls back the open transaction, which releases the lock.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, &sqlite3_close};
};

TEST_F(ScenarioRunnerTest, ASaveThatStillFailsAtQuitOrRestartIsAClearErrorAndAFailingExit) {
    // In the first case the expectation holds within the running game and the file still prints
    // PASS; the failed save at quit alone makes the outcome Broken. In the second the restart step
    // fails, so the message carries its line number, 2, and the file is marked BROKEN.
    const struct {
        const char* steps;
        const char* result;
        const char* error;
    } cases[] = {
        {"setting-int Cash 5\nframes 2\nexpect-setting-int Cash 5\n", "PASS ",
         ": error: the settings could not be saved at quit"},
        {"setting-int Cash 5\nrestart\n", "BROKEN ",
         ":2: error: the settings could not be saved before the restart"},
    };
    for (const auto& c : cases) {
        const auto file = write("locked.scenario", c.steps);
        {
            // The inner block ends the lock before storedInt opens the store below. The next row's
            // lock writes Cash = 1 again.
            const StoreLock lock(folder_ / "data");
            EXPECT_EQ(run({file}), ScenarioOutcome::Broken) << c.steps;
        }
        EXPECT_THAT(out_.str(), HasSubstr(c.result + file.string()));
        EXPECT_THAT(err_.str(), HasSubstr(file.string() + c.error));
        EXPECT_EQ(storedInt("Cash"), 1) << "the lost write is reported, not saved";
    }
}

TEST_F(ScenarioRunnerTest, FrameTimeAndTimeScaleAreBounded) {
    const struct {
        const char* step;
        const char* message;
    } cases[] = {
        {"frametime 2", "a frame takes at most 1 s"},
        {"timescale 1000", "a time scale is at most 100"},
    };
    for (const auto& c : cases) {
        // The limits are checked when the step runs, not when the file is parsed, which is why the
        // outcome is Broken and not Malformed.
        const auto file = write("bounds.scenario", std::string(c.step) + "\nframes 1\n");
        EXPECT_EQ(run({file}), ScenarioOutcome::Broken) << c.step;
        EXPECT_THAT(err_.str(), HasSubstr(file.string() + ":1: error: " + c.message));
    }
}

} // namespace
} // namespace sitework
