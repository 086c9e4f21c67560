/*
 * Drives a hosted game by hand, tells a SessionRecorder about the same inputs and frames, and
 * judges the scenario text that comes out. The fixture class sets up settings, recorder and scene
 * in start(), advances both sides together in play(), and taps buttons the way a window would.
 * Some tests compare the file's text; one feeds it back through ScenarioRunner and expects the
 * same end state. start() has to come first in a test that uses recorder_, because the optional is
 * empty until then.
 */
#include "app/play/SessionRecorder.h"

#include "app/ObjectPaths.h"
#include "app/play/PlaySession.h"
#include "app/ScenarioRunner.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/HostedGame.h"

#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace sitework {
namespace {

using ::testing::HasSubstr;

const std::filesystem::path fixture =
    std::filesystem::path(SITEWORK_SOURCE_DIR) / "tests/frontend/fixtures/Recorded.json";

// Reads in binary so that the comparison sees the bytes as written. A file that cannot be opened
// gives an empty string, which then fails the text expectations rather than throwing.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A session played on the fixture: what the window would hand the game, handed over by hand and told to the
// recorder as the window tells it.
class SessionRecorderTest : public test::HostedGame {
protected:
    // A folder of the test's own, for the recording and a replay's data: tests run side by side.
    SessionRecorderTest()
        : HostedGame("content")
        , folder_(std::filesystem::path(testing::TempDir()) /
                  fmt::format("sitework-recorder-{}-{}", ::getpid(),
                              testing::UnitTest::GetInstance()->current_test_info()->name()))
        , file_(folder_ / "recorded.scenario") {
        // Cleared before use as well as after: a run that was killed skips the destructor, and a
        // later process can get the same id.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SessionRecorderTest() override { std::filesystem::remove_all(folder_); }

    // The order matters. The settings are in place before the recorder is built, so they belong to
    // the recorded starting state, and loaded() is told once processRequests() has carried out the
    // load. Gone exists so that a test can delete it during the session.
    void start() {
        settings().setInt("Cash", 300);
        settings().setFloat("MasterVolume", 0.25f);
        settings().setInt("Gone", 1);
        recorder_.emplace(file_, host(), errors_);
        world().scenes().loadSceneFile(fixture);
        world().scenes().processRequests();
        recorder_->loaded(fixture.string());
    }
    // Each frame is reported right after it has run. Inputs told between two calls therefore fall
    // after the frames already counted, which is where a replay has to apply them.
    void play(int count) {
        for (int i = 0; i < count; ++i) {
            world().frame();
            recorder_->frameEnded();
        }
    }
    // The path must name an object in the loaded scenes that carries a T, since both lookups are
    // dereferenced at once. Call start() first.
    template <class T>
    T& widget(const std::string& path) {
        return *ObjectPaths(world().scenes()).find(path)->getComponent<T>();
    }
    // A tap on a button as the window hands it over: held for a frame, then clicked and let go.
    void tap(sw::Button& button) {
        // At each step the recorder hears of the input before the button acts on it. The one frame
        // between press and click is what puts "frames 1" between the two commands; click and
        // release share a frame, so nothing stands between them.
        recorder_->pressed(button);
        button.press();
        play(1);
        recorder_->clicked(button);
        button.click();
        recorder_->released(button);
        button.release();
    }
    // Runs the recorded file headless on a data folder of its own, apart from the recording
    // host's. Errors of the host and of the runner go into the same stream, which keeps growing
    // over several replays in one test.
    ScenarioOutcome replay(const std::filesystem::path& dataDir) {
        GameHostOptions options;
        options.dataDir = dataDir;
        options.errors = &replayErrors_;
        return ScenarioRunner::runFiles({file_}, options, {replayOut_, replayErrors_, false});
    }

    // Declared before file_, whose initializer is built from it.
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::ostringstream errors_;
    std::optional<SessionRecorder> recorder_;
    std::ostringstream replayOut_;
    std::ostringstream replayErrors_;
};

// Checks the whole file, so order and number formatting count too. The 3 frames are written out
// before the key, and the key and the press follow with no frames line between them because they
// happen in the same frame. The slider, pause and ad calls reach the recorder alone; the game
// itself is not driven by them here.
TEST_F(SessionRecorderTest, WritesTheStartThenEveryInputAfterTheFramesBeforeIt) {
    start();
    play(3);
    recorder_->key("UpArrow", true);
    world().input().press("UpArrow");
    tap(widget<sw::Button>("Canvas/Go[1]"));
    play(2);
    recorder_->slid(widget<sw::Slider>("Canvas/Drag Me"), 0.3f);
    recorder_->key("UpArrow", false);
    recorder_->paused(true);
    recorder_->adEnded(false, true);
    recorder_->adEnded(true, false);
    // Paths in a recording are relative to the recording's own folder, so the expected ones are
    // made absolute, normalised and then expressed from there.
    auto fromRecording = [&](const std::filesystem::path& path) {
        return std::filesystem::absolute(path)
            .lexically_normal()
            .lexically_relative(file_.parent_path())
            .string();
    };
    const std::string buildList = fromRecording(host().options().contentDir / "scenes.json");
    // The settings appear in another order than start() set them: Gone comes before MasterVolume.
    EXPECT_EQ(readAll(file_),
              "# A session played in the window (sitework play --record). It is a scenario: "
              "`sitework run FILE`\n"
              "# replays it headless, `sitework play --script FILE` in the window; edit it as "
              "any other.\n"
              "seed 1\n"
              "frametime 0.016666668\n"
              "build-list " +
                  buildList +
                  "\n"
                  "clear-settings\n"
                  "setting-int Cash 300\n"
                  "setting-int Gone 1\n"
                  "setting-float MasterVolume 0.25\n"
                  "load-file " +
                  fromRecording(fixture) +
                  "\n"
                  "frames 3\n"
                  "hold-key UpArrow\n"
                  "press Canvas/Go[1]\n"
                  "frames 1\n"
                  "click Canvas/Go[1]\n"
                  "release Canvas/Go[1]\n"
                  "frames 2\n"
                  "slider \"Canvas/Drag Me\" 0.3\n"
                  "release-key UpArrow\n"
                  "app-pause\n"
                  "ad-skip\n"
                  "placement-finish\n");
}

TEST_F(SessionRecorderTest, TheFileHoldsWhatWasPlayedWhileTheSessionGoesOn) {
    start();
    play(5);
    tap(widget<sw::Button>("Canvas/Go[1]"));
    // Nothing waits in a buffer: a program killed now leaves all of it.
    EXPECT_THAT(readAll(file_), HasSubstr("frames 5\npress Canvas/Go[1]\nframes 1\nclick Canvas/Go[1]\n"
                                          "release Canvas/Go[1]\n"));
    // Play without input is written a second at a time.
    play(150);
    const std::string text = readAll(file_);
    EXPECT_THAT(text, HasSubstr("release Canvas/Go[1]\nframes 60\nframes 60\n"));
    // Of the 150 frames, two full batches of 60 are in the file. The remaining 30 are still being
    // counted and reach it when finish() is called.
    EXPECT_FALSE(text.ends_with("frames 30\n"));
    // Gone was part of the recorded start, so its absence at the end has to be written as an
    // expectation of its own.
    settings().deleteKey("Gone");
    recorder_->finish();
    EXPECT_THAT(readAll(file_), HasSubstr("frames 60\nframes 30\n# Where the session ended"));
    EXPECT_THAT(readAll(file_),
                HasSubstr("expect-setting-int Cash 300\nexpect-setting-int Fired 1\n"
                          "expect-setting-float MasterVolume 0.25 0\nexpect-no-setting Gone\n"));
}

TEST_F(SessionRecorderTest, TheRecordingReplaysToTheEndItRecordedAndFailsWhereAReplayDiffers) {
    start();
    play(10);
    tap(widget<sw::Button>("Canvas/Go[1]"));
    play(20);
    recorder_->slid(widget<sw::Slider>("Canvas/Drag Me"), 7.25f);
    // The slider is moved for real here, not just reported, since the replay will move it and must
    // arrive at the same state.
    widget<sw::Slider>("Canvas/Drag Me").setValue(7.25f);
    play(7);
    recorder_->finish();
    const std::string text = readAll(file_);
    // 10 frames, 1 inside the tap, then 20 and 7 make 38.
    EXPECT_THAT(text, HasSubstr("expect-frame 38\n"));
    EXPECT_THAT(text, HasSubstr("expect-setting-int Fired 1\n"));
    const sw::Vec3 rover = ObjectPaths(world().scenes()).find("Rover")->transform().position();
    EXPECT_THAT(text, HasSubstr(fmt::format("expect-position Rover 1.5 0 {} 0\n", rover.z)));
    EXPECT_THAT(text, HasSubstr("expect-log \"Lamp: delayed call Fire at 0.18 s\"\nexpect-no-errors\n"));

    const auto dataDir = folder_ / "replayed";
    EXPECT_EQ(replay(dataDir), ScenarioOutcome::Passed) << replayErrors_.str();
    // One frame fewer before the tap: the replay diverges, and the first difference is named.
    std::ofstream(file_) << std::string(text).replace(text.find("frames 10\n"), 10, "frames 9\n");
    // This replay reuses the first one's data folder. The recording begins with clear-settings, so
    // the values saved there do not carry over.
    EXPECT_EQ(replay(dataDir), ScenarioOutcome::Failed);
    EXPECT_THAT(replayErrors_.str(), HasSubstr("expected frame 38, found 37"));
}

TEST_F(SessionRecorderTest, AFileThatCannotBeWrittenIsAClearError) {
    const auto folder = folder_ / "no-such-folder";
    try {
        // The constructor itself has to throw, with the path in the message. An exception of
        // another type would escape the catch and fail the test.
        SessionRecorder(folder / "session.scenario", host(), errors_);
        FAIL() << "a recording into a missing folder was opened";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr((folder / "session.scenario").string()));
    }
}

TEST_F(SessionRecorderTest, RecordingOverTheScriptPlayedIsRefusedAndTheScriptKept) {
    const std::string script = "frames 1\n";
    std::ofstream(file_) << script;
    PlayOptions options;
    options.script = file_;
    // The extra "." makes the two paths differ as text while naming one file, so comparing the
    // strings as given would miss the clash.
    options.record = folder_ / "." / file_.filename();
    EXPECT_EQ(PlaySession::launch(options, replayOut_, replayErrors_), 2);
    EXPECT_THAT(replayErrors_.str(), HasSubstr("is the --script played; record to another file"));
    // Opening the recording would have emptied the script, so its unchanged text shows that the
    // refusal came first.
    EXPECT_EQ(readAll(file_), script);
}

} // namespace
} // namespace sitework
