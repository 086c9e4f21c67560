/*
 * Follows objects, components, timed sequences, tweens and scenes to their end, and checks that
 * they neither act nor linger once their owner is destroyed. Small helper components act from
 * inside callbacks: one destroys another object mid-frame, one creates an object while being
 * destroyed, one stops its own sequence. Tests run a frame so that destruction completes, then
 * look at a Ref, the journal or the world. Scene tests write JSON files to a temporary folder and
 * load them from there.
 */
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace sw::test {
namespace {

using Journal = std::vector<std::string>;

// Destroys its target in its per-frame callback, before the frame's delayed calls and tweens.
struct Destroyer : Component {
    Ref<GameObject> target;
    void update() override {
        if (GameObject* object = target.get()) {
            world().destroy(*object);
        }
    }
};

// Leaves debris behind when it goes, the way a crate breaks into planks.
struct Breakable : Component {
    // In the scene test this runs while the scene is being unloaded, so the new object has to be
    // caught by the same unload.
    void onDestroy() override { world().createObject("debris"); }
};

// Says when a timed sequence's locals go, and that their owner was still there to read.
struct SequenceLocal {
    // Held by reference and read in the destructor, so a sequence's locals have to be destroyed
    // before the component and its object are.
    const Component& owner;
    Journal& journal;
    ~SequenceLocal() { journal.push_back(owner.gameObject().name() + ":locals gone"); }
};

struct Waiter : Component {
    Journal* journal = nullptr;
    Routine waitLong() {
        SequenceLocal local{*this, *journal};
        // Far longer than the single frame its test runs, so the locals can go only because the
        // sequence was ended from outside.
        co_await waitSeconds(10.0f);
    }
    Routine stopItself() {
        SequenceLocal local{*this, *journal};
        // A sequence cannot be torn down while its own code is running, so this one goes on to the
        // wait below and ends there; the line after the wait must not run.
        stopAllRoutines();
        co_await nextFrame();
        journal->push_back("resumed after stopping");
    }
};

// Looks an object up from its awake and onEnable, as a singleton's users do.
struct Seeker : Component {
    std::string lookFor;
    bool foundInAwake = false;
    bool foundInEnable = false;
    void awake() override { foundInAwake = world().find(lookFor) != nullptr; }
    void onEnable() override { foundInEnable = world().find(lookFor) != nullptr; }
    static void registerType(TypeRegistry& registry) {
        // Registering the field lets a scene file fill lookFor, which has to happen before awake
        // uses it.
        registry.add<Seeker>("Seeker").field("lookFor", &Seeker::lookFor);
    }
};

struct LifetimeTest : ::testing::Test {
    Journal journal; // outlives the world, whose teardown still reports to it
    Engine engine{{&Probe::registerType, &Seeker::registerType}};
    World& world = *engine.world;
    // The process id and test name keep parallel runs from sharing a folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sitework-lifetime-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path sceneFile(const std::string& name, const std::string& json) {
        const auto file = dir / (name + ".json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(file) << json;
        return file;
    }
    bool loaded(const Scene* scene) {
        const auto& scenes = world.scenes().loadedScenes();
        return scene == &world.scenes().keptScene() ||
               std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
    }
};

// --- destroyed things are silent at once
// ----------------------------------------------------------------------

TEST_F(LifetimeTest, DelayedCallAndTweenStayQuietOnAnObjectDestroyedEarlierInTheFrame) {
    Probe& victim = world.createObject("victim").addComponent<Probe>();
    int tweenSteps = 0;
    world.frame();
    // Both the zero-delay Ping and the tween's first step fall due in the next frame, after the
    // destroyer's update has run.
    victim.invoke("Ping", 0.0f);
    world.tweens().value(victim, 0.0f, 1.0f, 1.0f, Ease::Linear, [&](float) { ++tweenSteps; });
    world.createObject("destroyer").addComponent<Destroyer>().target = victim.gameObject();
    Ref<Probe> ref(victim);
    world.frame();
    EXPECT_FALSE(ref) << "gone at the end of the frame";
    EXPECT_EQ(tweenSteps, 0);
    EXPECT_EQ(world.tweens().running(), 0u);
    world.frame();
    EXPECT_EQ(tweenSteps, 0);
}

TEST_F(LifetimeTest, ChildTakenFromUnderADestroyedParentStillGoes) {
    GameObject& parent = world.createObject("parent");
    GameObject& child = world.createObject("child", &parent.transform());
    GameObject& keeper = world.createObject("keeper");
    child.addComponent<Probe>(&journal);
    Ref<GameObject> ref(child);
    world.destroy(parent);
    // destroy(parent) has already condemned the child, so a new parent can't rescue it; it is
    // freed in this frame and leaves the keeper with no children.
    child.transform().setParent(&keeper.transform());
    EXPECT_FALSE(child.activeInHierarchy()) << "silent from the moment it was destroyed";
    world.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"child:awake", "child:enable", "child:disable", "child:destroy"}));
    EXPECT_EQ(keeper.transform().childCount(), 0u);
}

TEST_F(LifetimeTest, ObjectMovedOrMadeUnderADestroyedParentGoesWithIt) {
    GameObject& parent = world.createObject("parent");
    GameObject& moved = world.createObject("moved");
    world.destroy(parent);
    // Here the parent is condemned first, and whatever is put under it afterwards shares its fate,
    // whether moved there or created there.
    moved.transform().setParent(&parent.transform());
    GameObject& made = world.createObject("made", &parent.transform());
    made.addComponent<Probe>(&journal);
    Ref<GameObject> movedRef(moved);
    Ref<GameObject> madeRef(made);
    world.frame();
    EXPECT_FALSE(movedRef);
    EXPECT_FALSE(madeRef);
    EXPECT_TRUE(journal.empty()) << "made under a dying parent, it never wakes";
}

TEST_F(LifetimeTest, DestroyingSomeRootsAndChildrenKeepsTheOthersInOrder) {
    GameObject& parent = world.createObject("parent");
    std::vector<GameObject*> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(&world.createObject("c" + std::to_string(i), &parent.transform()));
        world.createObject("r" + std::to_string(i));
    }
    // Removes c0, c2, c4 and r0, r2, r4 in one frame, so several gaps open in each list at once;
    // the odd ones must keep their order, behind "parent" among the roots.
    for (int i = 0; i < 6; i += 2) {
        world.destroy(*children[static_cast<std::size_t>(i)]);
        world.destroy(*world.find("r" + std::to_string(i)));
    }
    world.frame();
    std::vector<std::string> roots;
    for (const GameObject* root : world.scenes().activeScene()->roots()) {
        roots.push_back(root->name());
    }
    std::vector<std::string> kids;
    for (const Transform* child : parent.transform().children()) {
        kids.push_back(child->gameObject().name());
    }
    EXPECT_EQ(roots, (Journal{"parent", "r1", "r3", "r5"}));
    EXPECT_EQ(kids, (Journal{"c1", "c3", "c5"}));
}

TEST_F(LifetimeTest, WorldThatGoesDestroysEveryObject) {
    // A second world on the same registry, settings and services can be torn down alone; in that
    // teardown a child is disabled and destroyed before its parent.
    auto other = std::make_unique<World>(engine.registry, engine.settings, engine.services);
    GameObject& root = other->createObject("root");
    root.addComponent<Probe>(&journal);
    other->createObject("child", &root.transform()).addComponent<Probe>(&journal);
    other.reset();
    EXPECT_EQ(journal, (Journal{"root:awake", "root:enable", "child:awake", "child:enable", "child:disable",
                                "child:destroy", "root:disable", "root:destroy"}));
}

// --- timed sequences end with their owner
// -------------------------------------------------------------------

TEST_F(LifetimeTest, SequenceLocalsGoWhenItsOwnerIsStoppedDeactivatedOrDestroyed) {
    struct Case {
        const char* how;
        void (*end)(World&, Waiter&);
    };
    const Case cases[] = {
        {"stopped", [](World&, Waiter& w) { w.stopAllRoutines(); }},
        {"deactivated", [](World&, Waiter& w) { w.gameObject().setActive(false); }},
        {"component destroyed", [](World& world, Waiter& w) { world.destroy(w); }},
        {"object destroyed", [](World& world, Waiter& w) { world.destroy(w.gameObject()); }},
    };
    for (const Case& c : cases) {
        // Lives for one pass and is declared before the waiter that writes to it; a single line
        // shows that the locals went exactly once.
        Journal seen;
        Waiter& waiter = world.createObject(c.how).addComponent<Waiter>();
        waiter.journal = &seen;
        waiter.startRoutine(waiter.waitLong());
        c.end(world, waiter);
        world.frame();
        EXPECT_EQ(seen, (Journal{std::string(c.how) + ":locals gone"})) << c.how;
        // Counts sequences in the whole world, so one left over from an earlier case would show
        // here too.
        EXPECT_EQ(world.scheduler().runningRoutines(), 0u) << c.how;
    }
}

TEST_F(LifetimeTest, SequenceThatStopsItselfEndsAtItsWait) {
    Waiter& waiter = world.createObject("w").addComponent<Waiter>();
    waiter.journal = &journal;
    waiter.startRoutine(waiter.stopItself());
    // No frame has run yet: startRoutine runs the body at once up to its first wait, where this
    // one ends.
    EXPECT_EQ(journal, (Journal{"w:locals gone"}));
    engine.frames(2);
    EXPECT_EQ(journal, (Journal{"w:locals gone"}));
}

// --- scene loads
// --------------------------------------------------------------------------------------------

TEST_F(LifetimeTest, DebrisMadeWhileASingleLoadUnloadsItsSceneGoesWithIt) {
    world.createObject("crate").addComponent<Breakable>();
    world.scenes().loadSceneFile(sceneFile("Next", R"({"objects": [{"name": "Ground"}]})"));
    world.frame();
    EXPECT_EQ(world.scenes().activeScene()->name(), "Next");
    EXPECT_EQ(world.find("debris"), nullptr);
    for (const auto& object : world.objects()) {
        EXPECT_TRUE(loaded(object->scene())) << object->name() << " is in no loaded scene";
    }
    // Loading the same file again should leave just its one Ground; debris or the earlier Ground
    // would raise the count.
    world.scenes().loadSceneFile(dir / "Next.json");
    world.frame();
    EXPECT_EQ(world.objects().size(), 1u);
}

TEST_F(LifetimeTest, LoadingSceneIsActiveForLookupsFromTheFirstAwake) {
    // Early stands before Late in the file yet finds Late/Office, a child named by its path, from
    // awake: the whole scene has to exist before the first awake runs.
    world.scenes().loadSceneFile(sceneFile("Site", R"({"objects": [
        {"name": "Early", "components": [{"type": "Seeker", "fields": {"lookFor": "Late/Office"}}]},
        {"name": "Late", "children": [{"name": "Office"}]},
        {"name": "Off", "active": false, "components": [{"type": "Seeker", "fields": {"lookFor": "Late"}}]}
    ]})"));
    world.frame();
    const Seeker* early = world.find("Early")->getComponent<Seeker>();
    EXPECT_TRUE(early->foundInAwake);
    EXPECT_TRUE(early->foundInEnable);
    EXPECT_EQ(world.find("Off"), nullptr) << "an inactive object still reads inactive";
}

// --- exceptions never lose work
// -----------------------------------------------------------------------------

TEST_F(LifetimeTest, ThrowingTweenIsLoggedAndTheOthersRunOn) {
    Probe& owner = world.createObject("owner").addComponent<Probe>();
    float last = 0.0f;
    bool done = false;
    // One tween throws in a step and one in its completion callback; both are made before the
    // healthy one, which still has to finish.
    world.tweens().value(owner, 0.0f, 1.0f, 0.1f, Ease::Linear,
                         [](float) { throw std::runtime_error("step"); });
    world.tweens().value(
        owner, 0.0f, 1.0f, 0.1f, Ease::Linear, [](float) {}, [] { throw std::runtime_error("done"); });
    world.tweens().value(
        owner, 0.0f, 2.0f, 0.1f, Ease::Linear, [&](float v) { last = v; }, [&] { done = true; });
    // Ten frames are about 0.167 s, past the 0.1 s the tweens last; the final step passes the end
    // value itself, hence the exact 2 below.
    EXPECT_NO_THROW(engine.frames(10));
    EXPECT_EQ(last, 2.0f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(world.log().contains("Probe tween: step"));
    EXPECT_TRUE(world.log().contains("Probe tween: done"));
    EXPECT_EQ(world.tweens().running(), 0u);
}

// --- service notifications ---------------------------------------------------------------------------------

TEST_F(LifetimeTest, NotificationForAComponentAnEarlierOneDestroyedFindsItGone) {
    Probe& screen = world.createObject("screen").addComponent<Probe>();
    Ref<Probe> ref(screen);
    bool reached = false;
    // Both callbacks are queued before the frame and hold their own copy of ref; the first
    // destroys the object, and the second must find ref empty and not reach Ping.
    world.post([ref, this] { world.destroy(ref->gameObject()); });
    world.post([ref, &reached] {
        if (Probe* target = ref.get()) {
            reached = true;
            target->Ping();
        }
    });
    world.frame();
    EXPECT_FALSE(reached);
    EXPECT_FALSE(ref);
}

// --- the application pause
// ----------------------------------------------------------------------------------

TEST_F(LifetimeTest, PauseReachesAComponentThatHasNotStartedYet) {
    struct PauseListener : Component {
        std::vector<bool> heard;
        void onApplicationPause(bool paused) override { heard.push_back(paused); }
    };
    auto& fresh = world.createObject("fresh").addComponent<PauseListener>();
    // No frame has run, so start has not either; being active and enabled is enough to hear the
    // pause.
    world.setPaused(true);
    EXPECT_EQ(fresh.heard, (std::vector<bool>{true}));
}

} // namespace
} // namespace sw::test
