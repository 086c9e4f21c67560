/*
 * Plays scenarios against the headless platform services and checks what a game hears from them,
 * then checks the stress model of the camera shake. Requests such as load, show or claim are
 * answered when a world frame ends, after update and lateUpdate. A typical test therefore installs
 * handlers, makes the request, runs a frame and compares the journal that the handlers write to. A
 * shown ad stays open until the test says how it ends, and that ending again takes a frame to be
 * heard. The services can exist before a World and outlive it, which the tests with their own
 * World rely on.
 */
#include "platform/services/CameraShake.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace sw::test {
namespace {

using Journal = std::vector<std::string>;
using Format = AdService::Format;
using ShowResult = PlacementAdService::ShowResult;

// Marks where in the frame the game's own callbacks ran, so a notification can be placed against them.
struct FrameMarker : Component {
    // Has to be set before the first frame, because both hooks use it without a check.
    Journal* journal = nullptr;
    void update() override { journal->push_back("update"); }
    void lateUpdate() override { journal->push_back("lateUpdate"); }
};

// The references below lead into engine, so engine has to stay the first member: world, services
// and then ads are bound in declaration order.
struct ServicesTest : ::testing::Test {
    Engine engine;
    World& world = *engine.world;
    HeadlessServices& services = engine.services;
    HeadlessAdService& ads = services.ads();
    Journal journal;

    // The marker gets its journal in the same statement that creates it, so no frame can run in
    // between. Its two entries per frame show whether a notification came before, between or after
    // the hooks.
    void markFrames() { world.createObject("marker").addComponent<FrameMarker>().journal = &journal; }

    // Handlers that write every notification of `unit` into the journal.
    void listen(Format format, const std::string& unit) {
        AdService::Handlers h;
        h.loaded = [this] { journal.push_back("loaded"); };
        h.loadFailed = [this](const std::string& message) { journal.push_back("loadFailed: " + message); };
        h.opened = [this] { journal.push_back("opened"); };
        h.showFailed = [this](const std::string& message) { journal.push_back("showFailed: " + message); };
        h.impression = [this] { journal.push_back("impression"); };
        // The amount is dropped: the journal shows that a payment was reported and where in the
        // order it came.
        h.paid = [this](std::int64_t) { journal.push_back("paid"); };
        h.earnedReward = [this] { journal.push_back("earnedReward"); };
        h.closed = [this] { journal.push_back("closed"); };
        ads.setHandlers(format, unit, std::move(h));
    }

    // A rewarded unit loaded and shown, its opening notifications delivered and forgotten.
    void showLoadedRewarded(const std::string& unit) {
        // Takes two frames. The first answers the load, without which the show would be refused as
        // not ready; the second delivers opened, impression and paid. On return the ad is still on
        // screen, so the caller can go straight on to end it or to try a second show.
        listen(Format::Rewarded, unit);
        ads.load(Format::Rewarded, unit);
        world.frame();
        ads.show(Format::Rewarded, unit);
        world.frame();
        journal.clear();
    }
};

// --- the record --------------------------------------------------------------------------------------------

struct RecordedCall {
    // The exact text expected as the last line of the log once call has run. The call takes the
    // general Services interface, so the rows reach the log the way game code would.
    std::string line;
    std::function<void(Services&)> call;
};

// The rows run in order on one set of services, and state carries over from row to row; only the
// log is emptied. The quit row in the middle does not end anything: the rows after it are still
// carried out and recorded.
TEST_F(ServicesTest, EveryCallIsRecordedWithItsLine) {
    const std::vector<RecordedCall> calls = {
        {"analytics.initialize", [](Services& s) { s.analytics().initialize(); }},
        {"analytics.progression start CarrerMode",
         [](Services& s) { s.analytics().progression(Analytics::Progression::Start, "CarrerMode"); }},
        {"analytics.progression complete Level3",
         [](Services& s) { s.analytics().progression(Analytics::Progression::Complete, "Level3"); }},
        {"analytics.progression fail Level12",
         [](Services& s) { s.analytics().progression(Analytics::Progression::Fail, "Level12"); }},
        {"analytics.ad show rewardedVideo admob medium",
         [](Services& s) {
             // The action, the type and the two texts end up in the line in the order of the
             // arguments, with the enum values written as words.
             s.analytics().adEvent(Analytics::AdAction::Show, Analytics::AdType::RewardedVideo, "admob",
                                   "medium");
         }},
        {"os.openUrl market://details?id=com.sitework.game",
         [](Services& s) { s.os().openUrl("market://details?id=" + s.os().applicationIdentifier()); }},
        {"os.quit", [](Services& s) { s.os().quit(); }},
        {"ads.initialize", [](Services& s) { s.ads().initialize(); }},
        {"ads.banner.create unit-b SmartBanner Bottom",
         [](Services& s) {
             s.ads().createBanner("unit-b", AdService::BannerSize::SmartBanner,
                                  AdService::BannerPosition::Bottom);
         }},
        {"ads.banner.load unit-b", [](Services& s) { s.ads().load(Format::Banner, "unit-b"); }},
        {"ads.banner.show unit-b", [](Services& s) { s.ads().show(Format::Banner, "unit-b"); }},
        {"ads.banner.hide unit-b", [](Services& s) { s.ads().hide("unit-b"); }},
        {"ads.banner.pixelSize unit-b", [](Services& s) { s.ads().bannerPixelSize("unit-b"); }},
        {"ads.banner.destroy unit-b", [](Services& s) { s.ads().destroy(Format::Banner, "unit-b"); }},
        {"ads.interstitial.setHandlers unit-i",
         [](Services& s) { s.ads().setHandlers(Format::Interstitial, "unit-i", {}); }},
        {"ads.interstitial.isLoaded unit-i",
         [](Services& s) { s.ads().isLoaded(Format::Interstitial, "unit-i"); }},
        {"ads.rewarded.show unit-r", [](Services& s) { s.ads().show(Format::Rewarded, "unit-r"); }},
        {"ads.appOpen.load unit-a", [](Services& s) { s.ads().load(Format::AppOpen, "unit-a"); }},
        {"ads.appOpen.load unit-a LandscapeLeft",
         [](Services& s) { s.ads().loadAppOpen("unit-a", AdService::Orientation::LandscapeLeft, {}); }},
        {"ads.banner.create unit-b Adaptive Top",
         [](Services& s) {
             // Same unit as the banner created and destroyed further up, now with another size and
             // position, so the line has to come from this call's arguments.
             s.ads().createBanner("unit-b", AdService::BannerSize::Adaptive, AdService::BannerPosition::Top);
         }},
        {"placements.initialize 4711 false", [](Services& s) { s.placements().initialize("4711", false); }},
        {"placements.isReady Rewarded_Android",
         [](Services& s) { s.placements().isReady("Rewarded_Android"); }},
        {"placements.load rewardedVideo", [](Services& s) { s.placements().load("rewardedVideo"); }},
        {"placements.show default",
         [](Services& s) { s.placements().show(PlacementAdService::defaultPlacement, {}); }},
        {"dailyRewards.addClaimHandler", [](Services& s) { s.dailyRewards().addClaimHandler([](int) {}); }},
        {"timedRewards.removeClaimHandler", [](Services& s) { s.timedRewards().removeClaimHandler(1); }},
        {"timedRewards.reward 2", [](Services& s) { s.timedRewards().reward(2); }},
        {"haptics.pulse medium", [](Services& s) { s.haptics().pulse(Haptics::Impact::Medium); }},
        {"android.call com.brinehall.EngineInitializer getInstance android.app.Activity",
         [](Services& s) {
             // The argument is evaluated first and records a line of its own, android.activity,
             // before callStatic records the one expected here. That is why the comparison looks
             // at the last line and not at the whole log.
             s.android().callStatic("com.brinehall.EngineInitializer", "getInstance",
                                    {s.android().currentActivity()});
         }},
    };
    for (const RecordedCall& c : calls) {
        // Without this a call that recorded nothing could pass on the line of an earlier row. A
        // row must record at least one line, because back() needs a list that is not empty.
        services.log().clear();
        c.call(services);
        EXPECT_EQ(services.log().lines().back(), c.line);
    }
}

TEST_F(ServicesTest, CallsOnAnAndroidObjectAreRecordedWithTheirArguments) {
    AndroidBridge& android = services.android();
    const AndroidObject activity = android.currentActivity();
    const AndroidObject bridge =
        android.callStatic("com.brinehall.EngineInitializer", "getInstance", {activity});
    // The calls below need a real object, since a call on an empty one is recorded as null instead
    // of the class name.
    ASSERT_TRUE(bridge);
    // Mixes the kinds of argument a call can carry: an object is recorded by its class name and a
    // text as it stands, separated by single spaces.
    android.call(bridge, "CurrentLoadedScene", {activity, std::string("MainMenu"), "-2", "-2"});
    // The explicit 64-bit type settles which kind of argument is passed; a bare 1500 would be an
    // int.
    android.call(bridge, "updateWaitTime", {std::int64_t{1500}});
    android.call(AndroidObject{}, "SetHandler", {activity});
    EXPECT_EQ(services.log().lines(),
              (Journal{"android.activity",
                       "android.call com.brinehall.EngineInitializer getInstance android.app.Activity",
                       "android.call com.brinehall.EngineInitializer CurrentLoadedScene android.app.Activity "
                       "MainMenu -2 -2",
                       "android.call com.brinehall.EngineInitializer updateWaitTime 1500",
                       "android.call null SetHandler android.app.Activity"}))
        << "a call on no object reaches nothing but is recorded";
}

// The URL is built from the identifier read back after the change, so the recorded line proves
// that the new one is used. Quitting sets a flag that can be read afterwards, and the test process
// runs on.
TEST_F(ServicesTest, OperatingSystemKeepsItsIdentifierAndTheQuitRequest) {
    HeadlessOperatingSystem& os = services.os();
    EXPECT_EQ(os.applicationIdentifier(), "com.sitework.game");
    os.setApplicationIdentifier("com.example.sitework");
    os.openUrl("market://details?id=" + os.applicationIdentifier());
    EXPECT_TRUE(services.log().contains("os.openUrl market://details?id=com.example.sitework"));
    EXPECT_FALSE(os.quitRequested());
    os.quit();
    EXPECT_TRUE(os.quitRequested());
}

// --- loading -----------------------------------------------------------------------------------------------

TEST_F(ServicesTest, LoadIsAnsweredAtTheEndOfTheFrameThatAsked) {
    // With the marker in the world the journal shows the place of the answer exactly: behind both
    // hooks of the frame in which load was called, not in the next one.
    markFrames();
    listen(Format::Interstitial, "inter");
    ads.load(Format::Interstitial, "inter");
    EXPECT_FALSE(ads.hasAd("inter")) << "not ready until loaded";
    world.frame();
    EXPECT_EQ(journal, (Journal{"update", "lateUpdate", "loaded"}));
    EXPECT_TRUE(ads.isLoaded(Format::Interstitial, "inter"));
}

// A failure set once stays in force: two loads, each given its own frame, fail with the same
// message. Marking the unit ready lifts it, provides an ad immediately and reports loaded at the
// end of the frame, although no further load was asked for.
TEST_F(ServicesTest, LoadFailureDeliversItsMessageUntilTheUnitIsReadyAgain) {
    listen(Format::AppOpen, "high");
    ads.failLoad("high", "No ads meet eCPM floor");
    ads.load(Format::AppOpen, "high");
    world.frame();
    ads.load(Format::AppOpen, "high");
    world.frame();
    EXPECT_EQ(journal, (Journal{"loadFailed: No ads meet eCPM floor", "loadFailed: No ads meet eCPM floor"}));
    EXPECT_FALSE(ads.hasAd("high"));

    journal.clear();
    ads.setReady("high", true);
    EXPECT_TRUE(ads.hasAd("high")) << "a unit ready again has an ad at once";
    world.frame();
    EXPECT_EQ(journal, (Journal{"loaded"}));
}

TEST_F(ServicesTest, FailureSetDuringTheFrameOfTheLoadStillCounts) {
    listen(Format::Rewarded, "r");
    ads.load(Format::Rewarded, "r");
    // Set after the load but before the frame ends. The outcome is decided when the answer is due,
    // not when load is called, so a scenario may choose it late.
    ads.failLoad("r", "Network error");
    world.frame();
    EXPECT_EQ(journal, (Journal{"loadFailed: Network error"}));
}

// Having no fill differs from failing: neither loaded nor loadFailed arrives, however the three
// frames pass, and the request stays open. Becoming ready then answers it with a single loaded.
TEST_F(ServicesTest, UnitWithoutFillLeavesTheLoadUnansweredUntilItIsReady) {
    listen(Format::Rewarded, "r");
    ads.setReady("r", false);
    ads.load(Format::Rewarded, "r");
    engine.frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(ads.hasAd("r"));
    ads.setReady("r", true);
    world.frame();
    EXPECT_EQ(journal, (Journal{"loaded"}));
    EXPECT_TRUE(ads.hasAd("r"));
}

TEST_F(ServicesTest, NotReadyWithdrawsALoadedAd) {
    listen(Format::Rewarded, "r");
    ads.load(Format::Rewarded, "r");
    world.frame();
    // Takes effect without a frame: the ad that was loaded is gone by the next line.
    ads.setReady("r", false);
    EXPECT_FALSE(ads.isLoaded(Format::Rewarded, "r"));
}

// The completion belongs to one request, while the handlers belong to the unit, and both write to
// the journal so that their order can be compared. Success reaches the completion as nullopt and
// failure as the message, and in both cases it runs ahead of the loaded or loadFailed handler.
TEST_F(ServicesTest, AppOpenLoadAnswersItsOwnCompletionBeforeTheUnitsHandlers) {
    listen(Format::AppOpen, "high");
    std::vector<std::optional<std::string>> answers;
    const auto completion = [&](const std::optional<std::string>& error) {
        answers.push_back(error);
        journal.push_back("completion");
    };
    ads.loadAppOpen("high", AdService::Orientation::LandscapeLeft, completion);
    world.frame();
    ads.failLoad("high", "No ads meet eCPM floor");
    ads.loadAppOpen("high", AdService::Orientation::LandscapeLeft, completion);
    world.frame();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, "No ads meet eCPM floor"}));
    EXPECT_EQ(journal, (Journal{"completion", "loaded", "completion", "loadFailed: No ads meet eCPM floor"}));
}

TEST_F(ServicesTest, AppOpenCompletionStillOutIsForgottenWithTheWorld) {
    bool answered = false;
    // Keeps the load unanswered, so that its completion is still waiting when the handlers are
    // released. With a ready unit the frame's end would be the first chance to answer as well, but
    // nothing would show that an open request can outlast its completion.
    ads.setReady("high", false);
    ads.loadAppOpen("high", AdService::Orientation::LandscapeLeft,
                    [&](const std::optional<std::string>&) { answered = true; });
    // Drops the waiting completion but not the request behind it, which is why hasAd turns true
    // later while answered stays false.
    ads.releaseHandlers();
    ads.setReady("high", true);
    world.frame();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(ads.hasAd("high")) << "the load itself was answered";
}

// --- showing -----------------------------------------------------------------------------------------------

TEST_F(ServicesTest, FinishedRewardedVideoEarnsItsRewardThenClosesAtTheEndOfTheFrame) {
    markFrames();
    listen(Format::Rewarded, "r");
    ads.load(Format::Rewarded, "r");
    world.frame();
    ads.show(Format::Rewarded, "r");
    EXPECT_FALSE(ads.hasAd("r")) << "a shown ad is used up";
    world.frame();
    // Removes loaded and the opening notifications along with the markers, so the next comparison
    // covers just the two idle frames.
    journal.clear();

    engine.frames(2);
    EXPECT_EQ(journal, (Journal{"update", "lateUpdate", "update", "lateUpdate"}))
        << "open until the player is done";
    EXPECT_EQ(ads.shownUnit(), "r");

    journal.clear();
    ASSERT_TRUE(ads.finishShown());
    EXPECT_TRUE(journal.empty()) << "nothing arrives before the end of a frame";
    world.frame();
    EXPECT_EQ(journal, (Journal{"update", "lateUpdate", "earnedReward", "closed"}));
    EXPECT_FALSE(ads.shownUnit());
}

// One frame end delivers all three notifications, in this fixed order; the show call itself
// delivers none.
TEST_F(ServicesTest, ShownAdOpensWithImpressionAndPaymentAtTheEndOfTheFrame) {
    listen(Format::AppOpen, "a");
    ads.load(Format::AppOpen, "a");
    world.frame();
    journal.clear();
    ads.show(Format::AppOpen, "a");
    EXPECT_TRUE(journal.empty());
    world.frame();
    EXPECT_EQ(journal, (Journal{"opened", "impression", "paid"}));
}

// One way for an ad to end. The function returns whether there was an ad on screen to end, and
// delivered is the complete journal expected from the frame that follows.
struct AdEndCase {
    const char* name;
    Format format;
    std::function<bool(HeadlessAdService&)> end;
    Journal delivered;
};

// A reward is tied to finishing a rewarded ad: skipping one gives closed alone, and so does
// finishing an interstitial. A failure gives showFailed without a closed, so a game that waits for
// closed to carry on has to handle showFailed too.
TEST_F(ServicesTest, HowTheShownAdEndsDecidesWhatTheGameHears) {
    const std::vector<AdEndCase> cases = {
        {"skipped video", Format::Rewarded, [](HeadlessAdService& a) { return a.skipShown(); }, {"closed"}},
        {"failed video",
         Format::Rewarded,
         [](HeadlessAdService& a) { return a.failShown("Video broke"); },
         {"showFailed: Video broke"}},
        {"finished interstitial",
         Format::Interstitial,
         [](HeadlessAdService& a) { return a.finishShown(); },
         {"closed"}},
    };
    for (const AdEndCase& c : cases) {
        // Each case gets a unit of its own, so no handlers or ads carry over. The screen is
        // shared, though: an ad left open by one case would make the next show fail.
        const std::string unit = std::string("unit ") + c.name;
        listen(c.format, unit);
        ads.load(c.format, unit);
        world.frame();
        ads.show(c.format, unit);
        world.frame();
        journal.clear();
        ASSERT_TRUE(c.end(ads)) << c.name;
        world.frame();
        EXPECT_EQ(journal, c.delivered) << c.name;
    }
}

// The refusal is reported at the end of the frame like other answers, and the ad does not count as
// shown. finishShown then returns false and queues nothing, which the second frame confirms by
// leaving the journal at one entry.
TEST_F(ServicesTest, ShowOfAnAdThatIsNotReadyFailsPlainly) {
    listen(Format::Rewarded, "r");
    ads.setReady("r", false);
    ads.show(Format::Rewarded, "r");
    world.frame();
    EXPECT_EQ(journal, (Journal{"showFailed: The ad is not ready to be shown."}));
    EXPECT_FALSE(ads.shownUnit());
    EXPECT_FALSE(ads.finishShown()) << "nothing is on screen to finish";
    world.frame();
    EXPECT_EQ(journal.size(), 1u);
}

// A failure announced with failPresent waits for the next show and is spent by it. The failed show
// still uses up the ad, so the unit has to be loaded again before the second show, which opens
// normally.
TEST_F(ServicesTest, PresentationFailureSaidBeforehandReplacesTheOpeningOnce) {
    listen(Format::AppOpen, "a");
    ads.load(Format::AppOpen, "a");
    world.frame();
    ads.failPresent("a", "Fullscreen content failed");
    ads.show(Format::AppOpen, "a");
    world.frame();
    EXPECT_EQ(journal, (Journal{"loaded", "showFailed: Fullscreen content failed"}));
    EXPECT_FALSE(ads.shownUnit());
    EXPECT_FALSE(ads.hasAd("a")) << "the ad is used up";

    journal.clear();
    ads.load(Format::AppOpen, "a");
    world.frame();
    ads.show(Format::AppOpen, "a");
    world.frame();
    EXPECT_EQ(journal, (Journal{"loaded", "opened", "impression", "paid"})) << "the next show opens";
}

// The screen holds one ad at a time across formats: a rewarded one blocks an interstitial. Unlike
// a failed presentation, this refusal leaves the second ad loaded, so it can be shown later
// without another load.
TEST_F(ServicesTest, SecondShowWhileOneIsOnScreenFailsAndLeavesTheFirstOpen) {
    showLoadedRewarded("first");
    listen(Format::Interstitial, "second");
    ads.load(Format::Interstitial, "second");
    world.frame();
    journal.clear();
    ads.show(Format::Interstitial, "second");
    world.frame();
    EXPECT_EQ(journal, (Journal{"showFailed: An ad is already being shown."}));
    EXPECT_EQ(ads.shownUnit(), "first");
    EXPECT_TRUE(ads.hasAd("second"));
}

TEST_F(ServicesTest, HandlersAreLookedUpWhenTheNotificationArrives) {
    showLoadedRewarded("r");
    // The reward and the closing are queued here with the old handlers still installed. Replacing
    // them before the frame ends is enough to silence both.
    ads.finishShown();
    ads.setHandlers(Format::Rewarded, "r", {});
    world.frame();
    EXPECT_TRUE(journal.empty()) << "cleared handlers hear nothing, not even what was under way";
}

TEST_F(ServicesTest, HandlerMayReplaceItsOwnHandlersWhileItRuns) {
    AdService::Handlers h;
    // The first statement replaces the handler that is running. The lines after it still reach
    // journal and ads through the captured this, so the service has to keep the running closure
    // alive until it returns.
    h.closed = [this] {
        ads.setHandlers(Format::Interstitial, "i", {});
        journal.push_back("closed");
        ads.load(Format::Interstitial, "i");
    };
    ads.setHandlers(Format::Interstitial, "i", std::move(h));
    ads.load(Format::Interstitial, "i");
    world.frame();
    ads.show(Format::Interstitial, "i");
    world.frame();
    ads.skipShown();
    world.frame();
    EXPECT_EQ(journal, (Journal{"closed"}));
    // Allows one more frame for the load requested inside the handler. Its loaded goes unheard
    // because the handlers were replaced with empty ones, so the check asks the service directly.
    world.frame();
    EXPECT_TRUE(ads.hasAd("i")) << "the load asked for in the handler was answered";
}

TEST_F(ServicesTest, BannerIsVisibleOnlyWhileShownAndLoaded) {
    ads.createBanner("b", AdService::BannerSize::MediumRectangle, AdService::BannerPosition::BottomLeft);
    // Showing before loading is allowed: the banner stays invisible with a width of 0, and appears
    // once the load is answered without a second show. Its size is then 300 by 250 for the medium
    // rectangle.
    ads.show(Format::Banner, "b");
    EXPECT_FALSE(ads.bannerVisible("b"));
    EXPECT_EQ(ads.bannerPixelSize("b").x, 0.0f);
    ads.load(Format::Banner, "b");
    world.frame();
    EXPECT_TRUE(ads.bannerVisible("b"));
    EXPECT_EQ(ads.bannerPixelSize("b").x, 300.0f);
    EXPECT_EQ(ads.bannerPixelSize("b").y, 250.0f);
    ads.hide("b");
    EXPECT_FALSE(ads.bannerVisible("b"));
    // Shown again first, so that the last check depends on destroy and not on the earlier hide.
    ads.show(Format::Banner, "b");
    ads.destroy(Format::Banner, "b");
    EXPECT_FALSE(ads.bannerVisible("b"));
}

// --- the second advertising service ------------------------------------------------------------------------

struct PlacementCase {
    // One way for a placement to end. Here a single result goes to the callback given to show,
    // where the other ad service sends separate notifications to a unit's handlers.
    const char* name;
    std::function<bool(HeadlessPlacementAdService&)> end;
    ShowResult result;
};

TEST_F(ServicesTest, PlacementShowIsAnsweredWithTheScenariosResultAtTheEndOfTheFrame) {
    HeadlessPlacementAdService& placements = services.placements();
    const std::vector<PlacementCase> cases = {
        {"finished", [](HeadlessPlacementAdService& p) { return p.finishShown(); }, ShowResult::Finished},
        {"skipped", [](HeadlessPlacementAdService& p) { return p.skipShown(); }, ShowResult::Skipped},
        {"failed", [](HeadlessPlacementAdService& p) { return p.failShown(); }, ShowResult::Failed},
    };
    // Set once for the three cases. The placement is not ready while on screen but is ready again
    // after its result, whatever that was, and the check at the top of the loop relies on this. An
    // ad unit of the other service has to be loaded again instead.
    placements.setReady("rewardedVideo", true);
    for (const PlacementCase& c : cases) {
        std::vector<ShowResult> results;
        ASSERT_TRUE(placements.isReady("rewardedVideo")) << c.name;
        // The callback refers to the results of this pass, so its answer has to arrive before the
        // pass ends; the second frame below delivers it.
        placements.show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
        EXPECT_FALSE(placements.isReady("rewardedVideo")) << "on screen: " << c.name;
        world.frame();
        EXPECT_TRUE(results.empty()) << c.name;
        ASSERT_TRUE(c.end(placements)) << c.name;
        EXPECT_TRUE(results.empty()) << c.name;
        world.frame();
        EXPECT_EQ(results, std::vector<ShowResult>{c.result}) << c.name;
    }
}

// An unready placement does not get onto the screen, yet its callback is still answered, with
// Failed at the end of the frame. A game waiting for the result is not left hanging.
TEST_F(ServicesTest, PlacementThatIsNotReadyFailsItsShow) {
    HeadlessPlacementAdService& placements = services.placements();
    std::vector<ShowResult> results;
    EXPECT_FALSE(placements.isReady("Rewarded_Android")) << "not ready until loaded or said so";
    placements.show("Rewarded_Android", [&](ShowResult r) { results.push_back(r); });
    EXPECT_FALSE(placements.shownPlacement());
    world.frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

// Readiness follows a load at the end of the frame. A placement explicitly set to not ready stays
// that way, and a load does not override it.
TEST_F(ServicesTest, PlacementLoadsAtTheEndOfTheFrameUnlessItHasNoFill) {
    HeadlessPlacementAdService& placements = services.placements();
    placements.load("Rewarded_Android");
    EXPECT_FALSE(placements.isReady("Rewarded_Android"));
    world.frame();
    EXPECT_TRUE(placements.isReady("Rewarded_Android"));

    placements.setReady("rewardedVideo", false);
    placements.load("rewardedVideo");
    engine.frames(2);
    EXPECT_FALSE(placements.isReady("rewardedVideo"));
}

// --- reward facilities -------------------------------------------------------------------------------------

TEST_F(ServicesTest, ClaimsReachTheHandlersAtTheEndOfTheFrame) {
    markFrames();
    HeadlessRewardFacility& daily = services.dailyRewards();
    daily.addClaimHandler([this](int day) { journal.push_back("claimed " + std::to_string(day)); });
    // The number returned is the handle for removing this handler again. Both claims come after
    // the removal, so it hears neither, while the remaining handler gets them in the order they
    // were made.
    const int removed = daily.addClaimHandler([this](int) { journal.push_back("removed handler"); });
    daily.removeClaimHandler(removed);
    daily.claim(7);
    daily.claim(8);
    EXPECT_TRUE(journal.empty());
    world.frame();
    EXPECT_EQ(journal, (Journal{"update", "lateUpdate", "claimed 7", "claimed 8"}));
    EXPECT_TRUE(services.timedRewards().reward(0) == std::nullopt) << "the facilities are separate";
}

TEST_F(ServicesTest, HandlerRemovedByAnotherDuringAClaimIsNotCalled) {
    HeadlessRewardFacility& timed = services.timedRewards();
    // Declared ahead of the first handler and captured by reference, because the second handler's
    // number is known only after both are registered. By the time the claim is delivered it holds
    // the real value.
    int second = 0;
    timed.addClaimHandler([&](int) {
        journal.push_back("first");
        timed.removeClaimHandler(second);
    });
    second = timed.addClaimHandler([&](int) { journal.push_back("second"); });
    // One claim with two handlers registered: the first removes the second during delivery, so the
    // service has to notice removals between calls and not work from a list fixed at the start.
    timed.claim(1);
    world.frame();
    EXPECT_EQ(journal, (Journal{"first"}));
}

TEST_F(ServicesTest, TimedRewardsAnswerWithTheRewardsTheScenarioSet) {
    HeadlessRewardFacility& timed = services.timedRewards();
    // Rewards are stored by index, so index 2 answers with this one and index 3, which was not
    // set, with nothing.
    timed.setReward(2, {"Cash", 250});
    const auto reward = timed.reward(2);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->unit, "Cash");
    EXPECT_EQ(reward->amount, 250);
    EXPECT_FALSE(timed.reward(3));
}

// --- the services and the world ----------------------------------------------------------------------------

TEST(ServicesWorldTest, NotificationsPostedBeforeTheWorldArriveAtTheEndOfItsFirstFrame) {
    HeadlessServices services;
    Journal journal;
    services.dailyRewards().addClaimHandler(
        [&](int day) { journal.push_back("claimed " + std::to_string(day)); });
    // Claimed while there is no World to deliver it. The claim waits in the services, and
    // constructing the World does not release it either; the end of its first frame does.
    services.dailyRewards().claim(3);
    TypeRegistry registry;
    registerPlatformTypes(registry);
    SettingsStore settings = SettingsStore::inMemory();
    World world(registry, settings, services);
    EXPECT_TRUE(journal.empty());
    world.frame();
    EXPECT_EQ(journal, (Journal{"claimed 3"}));
}

TEST(ServicesWorldTest, WorldThatGoesTakesItsGamesHandlersWithIt) {
    HeadlessServices services;
    TypeRegistry registry;
    registerPlatformTypes(registry);
    SettingsStore settings = SettingsStore::inMemory();
    Journal journal;
    {
        // Lives in an inner scope so that it is destroyed while the services go on. No frame runs
        // in here, so the load and the show below are still unanswered when it goes.
        World first(registry, settings, services);
        services.dailyRewards().addClaimHandler([&](int) { journal.push_back("old game"); });
        AdService::Handlers h;
        h.loaded = [&] { journal.push_back("old game"); };
        services.ads().setHandlers(Format::Rewarded, "r", std::move(h));
        services.ads().load(Format::Rewarded, "r");
        services.placements().setReady("p", true);
        services.placements().show("p", [&](ShowResult) { journal.push_back("old game"); });
    }
    World second(registry, settings, services);
    // These requests go to the services where the first game had left its handlers. An entry in
    // the journal would mean that a closure had outlived its World, which in a real game would
    // refer to objects already destroyed.
    services.dailyRewards().claim(1);
    services.placements().finishShown();
    services.ads().load(Format::Rewarded, "r");
    second.frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(services.ads().hasAd("r")) << "the service itself carries on";
}

// --- camera shake ------------------------------------------------------------------------------------------

struct CameraShakeTest : ::testing::Test {
    // The members build on each other from top to bottom, so their order has to stay.
    Engine engine;
    World& world = *engine.world;
    GameObject& camera = world.createObject("camera");
    CameraShake& shake = camera.addComponent<CameraShake>();
};

// Starting from 0.15, six frames take off 0.1 and leave 0.05, compared with a tolerance because
// the small float steps add rounding. Ten more frames would take off about 0.167, more than is
// left, so the result is cut off at exactly 0.
TEST_F(CameraShakeTest, StressDecaysOverGameTimeAndStopsAtZero) {
    shake.addStress(0.15f);
    EXPECT_FLOAT_EQ(shake.stress(), 0.15f);
    engine.frames(6); // 0.1 s at the default decay of 1 per second
    EXPECT_NEAR(shake.stress(), 0.05f, 1e-4f);
    engine.frames(10);
    EXPECT_EQ(shake.stress(), 0.0f) << "exactly 0, never below";
    engine.frames(5);
    EXPECT_EQ(shake.stress(), 0.0f);
}

// Decay follows scaled time: half a second of frames at scale zero leaves the stress as it was,
// and a single frame at normal scale lowers it.
TEST_F(CameraShakeTest, StressStandsStillWhileTimeIsStopped) {
    shake.addStress(0.15f);
    world.time().setScale(0.0f);
    engine.frames(30);
    EXPECT_FLOAT_EQ(shake.stress(), 0.15f);
    world.time().setScale(1.0f);
    world.frame();
    EXPECT_LT(shake.stress(), 0.15f);
}

// Ten times 0.15 would be 1.5 and is held at 1; taking 5 away is held at 0. NaN needs separate
// care, because comparisons with it are false and adding to it gives NaN again, so one accepted
// value would stay in the stress.
TEST_F(CameraShakeTest, StressStaysWithinZeroAndOne) {
    for (int i = 0; i < 10; ++i) {
        shake.addStress(0.15f);
    }
    EXPECT_EQ(shake.stress(), 1.0f);
    shake.addStress(-5.0f);
    EXPECT_EQ(shake.stress(), 0.0f);
    shake.addStress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(shake.stress(), 0.0f) << "a number that is not one is ignored";
}

// The camera has a turn of its own, 30 degrees about y, which the shake has to lay its tilt over
// and not overwrite. Stress of 0.6 decays in about 36 frames, so the 60 here run well past its
// end, and the original turn must be back within a much tighter tolerance.
TEST_F(CameraShakeTest, ShakeTiltsTheCameraAndHandsItsOwnTurnBack) {
    camera.transform().setLocalRotation(Quat::euler(0, 30, 0));
    shake.addStress(0.6f);
    world.frame();
    world.frame();
    EXPECT_FALSE(approxEqual(camera.transform().localRotation().eulerAngles(), Vec3{0, 30, 0}, 0.01f))
        << "a stressed camera is tilted";
    engine.frames(60);
    EXPECT_EQ(shake.stress(), 0.0f);
    EXPECT_TRUE(approxEqual(camera.transform().localRotation().eulerAngles(), Vec3{0, 30, 0}, 1e-3f));
}

// The operation can be reached by name, as a scripted call would do it. The type is checked before
// it is used for the lookup, and the stress read at the end shows that the argument arrived.
TEST_F(CameraShakeTest, IsRegisteredWithItsStressOperation) {
    const TypeInfo* type = engine.registry.find("CameraShake");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->operation("addStress"), nullptr);
    EXPECT_TRUE(world.call(shake, "addStress", 0.15f));
    EXPECT_FLOAT_EQ(shake.stress(), 0.15f);
}

} // namespace
} // namespace sw::test
