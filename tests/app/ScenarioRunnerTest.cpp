#include "app/ScenarioRunner.h"

#include "app/CommandLine.h"
#include "platform/SettingsStore.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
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
        std::ofstream(file) << text;
        return file;
    }

    ScenarioOutcome run(const std::vector<std::filesystem::path>& files) {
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
    EXPECT_EQ(storedInt("Ran"), -1);
}

TEST_F(ScenarioRunnerTest, OneMalformedFileStopsEveryFile) {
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
    EXPECT_EQ(run({pass, fail}), ScenarioOutcome::Failed);
    EXPECT_EQ(run({broken, fail, pass}), ScenarioOutcome::Broken);
}

TEST_F(ScenarioRunnerTest, EachFileStartsAFreshProgramOnTheSameData) {
    const auto first = write("first.scenario", "setting-int Cash 7\ntimescale 0\nframes 5\n");
    const auto second =
        write("second.scenario", "expect-setting-int Cash 7\nexpect-timescale 1\nexpect-frame 0\n");
    EXPECT_EQ(run({first, second}), ScenarioOutcome::Passed) << err_.str();
}

// The command line.

int commandLine(std::vector<const char*> args, std::ostream& out, std::ostream& err) {
    args.insert(args.begin(), "sitework");
    return runCommandLine(static_cast<int>(args.size()), args.data(), out, err);
}

TEST_F(ScenarioRunnerTest, CommandLineExitCodes) {
    const std::string pass = write("pass.scenario", "frames 1\n").string();
    const std::string data = (folder_ / "data").string();
    const std::string notAFolder = write("file", "").string();
    const std::string missing = (folder_ / "missing.scenario").string();
    struct Case {
        std::vector<const char*> args;
        int code;
    };
    const std::vector<Case> cases = {
        {{"run", "--data-dir", data.c_str(), pass.c_str()}, 0},
        {{"--version"}, 0},
        {{"--help"}, 0},
        {{}, 2},
        {{"run"}, 2},
        {{"run", "--no-such-option", pass.c_str()}, 2},
        {{"run", "--data-dir", data.c_str(), "--frame-time", "0", pass.c_str()}, 2},
        {{"run", "--data-dir", data.c_str(), missing.c_str()}, 2},
        {{"run", "--data-dir", notAFolder.c_str(), pass.c_str()}, 3},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(commandLine(c.args, out, err), c.code)
            << (c.args.empty() ? "" : c.args[0]) << " " << err.str();
    }
}

TEST_F(ScenarioRunnerTest, UnwritableDataFolderIsAClearError) {
    const std::string notAFolder = write("file", "").string();
    const std::string pass = write("pass.scenario", "frames 1\n").string();
    std::ostringstream out, err;
    EXPECT_EQ(commandLine({"run", "--data-dir", notAFolder.c_str(), pass.c_str()}, out, err), 3);
    EXPECT_THAT(err.str(), HasSubstr(notAFolder));
    EXPECT_THAT(out.str(), Not(HasSubstr("PASS")));
}

} // namespace
} // namespace sitework
