/*
 * Runs small worlds step by step and checks how bodies, colliders and hinges move and which
 * callbacks their objects hear. PhysicsTest holds the world and builds its objects; probes put on
 * them write each callback with its step number into one shared journal, and story() folds that
 * into a line of text a test compares whole. A test sets a scene up, steps it, changes something
 * and steps again, since changes reach Bullet at the next physics step. Expectations count steps
 * of 0.02 s, not frames of 1/60 s. Tables of cases run one test body over several ways of doing
 * the same thing.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/SiteMachines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace sw::test {
namespace {

// One trigger or collision callback, as a receiver heard it.
struct Heard {
    // The name of the object the probe sits on. For a collider below a body that can be the
    // collider's own object or the body's, as both are told.
    std::string receiver;
    std::string kind; // "trigger" or "collision"
    TriggerPhase phase;
    // Names are stored rather than pointers, so an entry can still be read after its object has
    // been destroyed.
    std::string other;
    // The step count at the time of the call. Steps count from 1, which leaves 0 free to mean "not
    // heard" in firstStep and lastStep.
    std::uint64_t step;
};

// Writes every trigger and collision callback into a shared journal, with the physics step it came in.
class ContactProbe : public Component {
public:
    // The journal is borrowed, not owned. Probes given the same vector keep the order of calls
    // between different receivers.
    explicit ContactProbe(std::vector<Heard>* journal)
        : journal(journal) {}

    std::vector<Heard>* journal;
    // Held by value, so that a test can look at the landing long after the step that delivered it.
    Collision lastCollision; // of the last enter
    Collision lastExit;

    // The six overrides differ in phase and kind alone; they go through the two helpers below so
    // that both kinds reach the journal in the same form.
    void onTriggerEnter(Collider& other) override { trigger(TriggerPhase::Enter, other); }
    void onTriggerStay(Collider& other) override { trigger(TriggerPhase::Stay, other); }
    void onTriggerExit(Collider& other) override { trigger(TriggerPhase::Exit, other); }
    void onCollisionEnter(const Collision& c) override { collision(TriggerPhase::Enter, c); }
    void onCollisionStay(const Collision& c) override { collision(TriggerPhase::Stay, c); }
    void onCollisionExit(const Collision& c) override { collision(TriggerPhase::Exit, c); }

private:
    // Takes the name from the other collider's own object, not from the body it belongs to: a bed
    // below a truck is written down as "Bed".
    void trigger(TriggerPhase phase, Collider& other) { note("trigger", phase, other.gameObject().name()); }
    void collision(TriggerPhase phase, const Collision& c) {
        // Stays leave the stored collision alone. After 200 steps of resting, lastCollision still
        // describes the impact and its speed.
        if (phase == TriggerPhase::Enter) {
            lastCollision = c;
        }
        if (phase == TriggerPhase::Exit) {
            lastExit = c;
        }
        note("collision", phase, c.gameObject().name());
    }
    void note(const char* kind, TriggerPhase phase, const std::string& other) {
        journal->push_back({gameObject().name(), kind, phase, other, world().physics().stepCount()});
    }
};

// The switch has no default, so a compiler can point out a phase that is missing from it. The last
// return is for a value that is none of the enumerators.
const char* phaseName(TriggerPhase phase) {
    switch (phase) {
    case TriggerPhase::Enter:
        return "Enter";
    case TriggerPhase::Stay:
        return "Stay";
    case TriggerPhase::Exit:
        return "Exit";
    }
    return "?";
}

// What `receiver` heard from `other`, runs of stays folded: "Enter 12, Stay 12..26, Exit 27".
std::string story(const std::vector<Heard>& journal, const std::string& receiver, const std::string& other) {
    // Entries for this receiver and this other are taken in journal order. Enter 12, then stays at
    // 12, 13 and 14, then Exit 15 become "Enter 12, Stay 12..14, Exit 15".
    std::string text;
    std::uint64_t runStart = 0;
    std::uint64_t runEnd = 0;
    bool inRun = false;
    // Does nothing when no run is open, so it can be called ahead of whatever ends a run and once
    // more at the end. A run of a single step is written without a range, as "Stay 7".
    auto closeRun = [&] {
        if (inRun) {
            text += (text.empty() ? "" : ", ") + std::string("Stay ") + std::to_string(runStart) +
                    (runEnd == runStart ? "" : ".." + std::to_string(runEnd));
            inRun = false;
        }
    };
    for (const Heard& h : journal) {
        if (h.receiver != receiver || h.other != other) {
            continue;
        }
        // A run grows only by the very next step. Stays at 5, 6 and 8 give "Stay 5..6, Stay 8",
        // and two stays in step 5 give "Stay 5, Stay 5", so a comparison of the text catches both
        // a missed and a doubled call.
        if (h.phase == TriggerPhase::Stay && inRun && h.step == runEnd + 1) {
            runEnd = h.step;
            continue;
        }
        closeRun();
        if (h.phase == TriggerPhase::Stay) {
            runStart = runEnd = h.step;
            inRun = true;
            continue;
        }
        text += (text.empty() ? "" : ", ") + std::string(phaseName(h.phase)) + " " + std::to_string(h.step);
    }
    // Writes out a run that is still open when the journal ends, as it is for a body still resting
    // or still inside a zone.
    closeRun();
    return text;
}

// Field writes the way scene data and template copies make them, with nothing to resolve.
struct NothingToResolve : RefResolver {
    // The fields read with this resolver hold flags, sizes and constraint names, not references,
    // so there is nothing it would have to find.
    GameObject* object(const std::string&) const override { return nullptr; }
};
// Used for copying a field between two components: a reference would go on naming the same object
// instead of being mapped to a copy's counterpart.
struct KeepTargets : RefRemap {
    GameObject* map(GameObject* original) const override { return original; }
};

// The base of the fixtures below. World and journal are made anew for a test, so step numbers
// start from zero and an expectation such as "Enter 1" can be written as a literal.
class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<Heard> journal;

    World& world() { return *engine.world; }
    Physics& physics() { return world().physics(); }

    // Frames of 1/60 s until `count` more physics steps have run.
    void steps(int count) {
        // The loop watches the step count because frames and steps differ: six frames of 1/60 s
        // make 0.1 s, which is five steps. A frame that short holds at most one step, so the
        // target is met exactly. At time scale zero the count would stand still and the loop would
        // not end.
        const std::uint64_t target = physics().stepCount() + static_cast<std::uint64_t>(count);
        while (physics().stepCount() < target) {
            world().frame();
        }
    }

    // The position is in world space under a parent too: the left box of a cart at {0, 2, 0} is
    // given {-1, 2, 0}, not an offset.
    GameObject& object(const std::string& name, Vec3 position, Transform* parent = nullptr) {
        GameObject& o = world().createObject(name, parent);
        o.transform().setPosition(position);
        return o;
    }
    // Hands over the address of the fixture's journal. The reference it returns is for tests that
    // read the stored collisions or switch the probe off.
    ContactProbe& listen(GameObject& o) { return o.addComponent<ContactProbe>(&journal); }
    // The surface lies at y = 0, and resting heights are counted from there: a crate one metre
    // high settles with its centre at 0.5.
    GameObject& ground() {
        GameObject& g = object("Ground", {0, 0, 0});
        g.addComponent<GroundCollider>();
        return g;
    }
    // There is no Rigidbody on it, so it is a static trigger. It hears bodies and other triggers,
    // but not static solids such as the ground.
    GameObject& zone(const std::string& name, Vec3 position, Vec3 size) {
        GameObject& z = object(name, position);
        auto& box = z.addComponent<BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(true);
        return z;
    }
    // A free-flying ball: no gravity, moving at `velocity`.
    GameObject& ball(const std::string& name, Vec3 position, Vec3 velocity) {
        // The collider keeps its default size, a ball 1 m across; the distances worked out for the
        // passes rely on that.
        GameObject& b = object(name, position);
        b.addComponent<SphereCollider>();
        auto& body = b.addComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setVelocity(velocity);
        return b;
    }
    // A one metre box on a dynamic body with gravity on. Tests that want it otherwise change the
    // body before the first step.
    GameObject& crate(const std::string& name, Vec3 position) {
        GameObject& c = object(name, position);
        c.addComponent<BoxCollider>();
        c.addComponent<Rigidbody>();
        return c;
    }
    // Looks for a part of a line, so that whatever the log puts around the message does not
    // matter.
    bool logged(std::string_view fragment) {
        const auto& lines = world().log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const Log::Line& line) {
            return line.text.find(fragment) != std::string::npos;
        });
    }
    // Filters by receiver and phase alone, not by kind or by the other side. Where a receiver can
    // hear several others, the journal has to be cleared of them first. The result 0 means that
    // nothing matched.
    std::uint64_t firstStep(const std::string& receiver, TriggerPhase phase) const {
        for (const Heard& h : journal) {
            if (h.receiver == receiver && h.phase == phase) {
                return h.step;
            }
        }
        return 0;
    }
    // Runs through the whole journal and keeps the latest match; 0 again stands for none. Tests
    // use that to show that no exit came.
    std::uint64_t lastStep(const std::string& receiver, TriggerPhase phase) const {
        std::uint64_t step = 0;
        for (const Heard& h : journal) {
            if (h.receiver == receiver && h.phase == phase) {
                step = h.step;
            }
        }
        return step;
    }
};

// --- triggers ---------------------------------------------------------------------------------------------

struct PassCase {
    const char* name;
    Vec3 start;
    Vec3 velocity;
    bool gravity;
    int minSteps, maxSteps; // steps of overlap
};

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// The step of entry depends on the path, so it is measured and not written down. What is fixed is
// the shape: one unbroken run of stays beginning in the step of the enter, and an exit in the step
// right after the last stay.
TEST_P(TriggerPassTest, EnterThenStayOnEveryStepThenExitOnTheFirstStepOutside) {
    const PassCase& c = GetParam();
    listen(zone("Zone", {0, 0, 0}, {2, 2, 2}));
    GameObject& b = ball("Ball", c.start, c.velocity);
    b.getComponent<Rigidbody>()->setUseGravity(c.gravity);
    listen(b);
    // 90 steps are 1.8 s, well past the 0.96 s the slower path takes to leave the zone, so the
    // exit is in the journal.
    steps(90);

    const std::uint64_t enter = firstStep("Zone", TriggerPhase::Enter);
    const std::uint64_t lastStay = lastStep("Zone", TriggerPhase::Stay);
    ASSERT_GT(enter, 0u);
    const std::string expected = "Enter " + std::to_string(enter) + ", Stay " + std::to_string(enter) + ".." +
                                 std::to_string(lastStay) + ", Exit " + std::to_string(lastStay + 1);
    EXPECT_EQ(story(journal, "Zone", "Ball"), expected);
    EXPECT_EQ(story(journal, "Ball", "Zone"), expected);
    // Both ends count: a first stay at step 13 and a last one at 27 make 15 steps of overlap.
    const auto overlap = static_cast<int>(lastStay - enter + 1);
    EXPECT_GE(overlap, c.minSteps);
    EXPECT_LE(overlap, c.maxSteps);
    for (const Heard& h : journal) {
        EXPECT_EQ(h.kind, "trigger");
    }
}

// Sideways at 10 m/s through 2 m of zone with a ball 1 m across: 3 m, 0.3 s, 15 steps. Falling from 3 m: in
// after 1.5 m (0.55 s), out after 4.5 m (0.96 s), 20 steps.
INSTANTIATE_TEST_SUITE_P(Paths, TriggerPassTest,
                         ::testing::Values(PassCase{"sideways", {-4, 0, 0}, {10, 0, 0}, false, 14, 16},
                                           PassCase{"falling", {0, 3, 0}, {0, 0, 0}, true, 19, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves its object by a fixed velocity on every physics step: a kinematic pusher.
class Conveyor : public Component {
public:
    // In metres per second. At {1, 0, 0} the object moves 0.02 m in a step, and as the move is
    // made in fixedUpdate, the distance covered does not depend on the frame rate.
    Vec3 velocity;
    void fixedUpdate() override {
        transform().setPosition(transform().position() + velocity * Time::fixedStep);
    }
};

// Bodies that pass through a mission-sized zone, deep inside it for many steps: a crate pushed by a truck, a
// crate falling from rest inside a tall zone, a truck driven through a zone as wide as it at an angle (the
// 20° one over the thin line across a zone's middle). Each is in the zone once: one enter, a stay on every
// step, one exit.
struct DeepPassCase {
    const char* name;
    // Full edge lengths. With zoneAt as the centre, {6, 3, 4} at height 1.5 stands on the ground
    // and reaches up to 3 m.
    Vec3 zoneSize;
    Vec3 zoneAt;
    const char* mover; // "Crate" or "Truck"
    float yaw;         // of the truck, degrees
    float speed;       // of the truck, km/h; 0: no truck, the crate falls
    float seconds;
};

class DeepPassTest : public PhysicsTest, public ::testing::WithParamInterface<DeepPassCase> {};

TEST_P(DeepPassTest, OneEnterAStayOnEveryStepAndOneExit) {
    const DeepPassCase& c = GetParam();
    listen(zone("Zone", c.zoneAt, c.zoneSize));
    if (c.speed == 0) {
        // For the 12 m zone this is a height of 11 m, with the crate inside from the start. There
        // is no ground here, so it falls out through the bottom after about 11.5 m, which takes
        // some 1.5 s of the 2 s the case runs.
        crate("Crate", {0, c.zoneSize.y - 1, 0});
    } else {
        ground();
        // The sine and cosine functions take radians, while truck() is given the yaw in degrees as
        // it stands.
        const float yaw = c.yaw * 3.14159265f / 180.0f;
        // 14 m back from the middle of the zone, against the heading. Yaw 0 gives {0, 0, -14},
        // driving along +z; at 45 degrees the start is about {-9.9, 0, -9.9}.
        const Vec3 start = Vec3{-std::sin(yaw), 0, -std::cos(yaw)} * 14.0f;
        Machine t = truck(world(), start + Vec3{0, 0.6f, 0}, c.yaw);
        t.controller->maxSpeed = c.speed;
        t.controller->throttle = true;
        if (std::string(c.mover) == "Crate") {
            crate("Crate", start + Vec3{-std::sin(yaw), 0.25f, -std::cos(yaw)} * -4.0f);
        }
    }
    steps(static_cast<int>(c.seconds / Time::fixedStep));

    // A truck that pushes a crate can come into the zone behind it. firstStep and lastStep do not
    // look at the other side, so entries about anything but the mover have to go before they are
    // asked.
    std::erase_if(journal, [&](const Heard& h) { return h.other != c.mover; });
    const std::uint64_t enter = firstStep("Zone", TriggerPhase::Enter);
    const std::uint64_t lastStay = lastStep("Zone", TriggerPhase::Stay);
    ASSERT_GT(enter, 0u);
    const std::string expected = "Enter " + std::to_string(enter) + ", Stay " + std::to_string(enter) + ".." +
                                 std::to_string(lastStay) + ", Exit " + std::to_string(lastStay + 1);
    EXPECT_EQ(story(journal, "Zone", c.mover), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, DeepPassTest,
    ::testing::Values(
        DeepPassCase{"PushedCrate", {6, 3, 4}, {0, 1.5f, 0}, "Crate", 0, 10, 9.0f},
        DeepPassCase{"FallingCrate", {6, 12, 4}, {0, 6, 0}, "Crate", 0, 0, 2.0f},
        DeepPassCase{"TruckAt5Degrees", {2.4f, 3, 8}, {0, 1.5f, 0}, "Truck", 5, 40, 5.0f},
        DeepPassCase{"TruckAt20DegreesOverAThinLine", {2.4f, 3, 0.1f}, {0, 1.5f, 0}, "Truck", 20, 10, 10.0f},
        DeepPassCase{"TruckAt45Degrees", {2.4f, 3, 8}, {0, 1.5f, 0}, "Truck", 45, 10, 12.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the zone has a probe, so the first two entries are its own. The ball has 2.5 m to cover
// before it touches, 0.25 s at 10 m/s, which is well inside the 30 steps.
TEST_F(PhysicsTest, EnterAndFirstStayComeInTheSameStepEnterFirst) {
    listen(zone("Zone", {0, 0, 0}, {2, 2, 2}));
    ball("Ball", {-4, 0, 0}, {10, 0, 0});
    steps(30);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(journal[1].phase, TriggerPhase::Stay);
    EXPECT_EQ(journal[0].step, journal[1].step);
}

// The zone reaches from -1 m to 2 m, so the crate is wholly inside while it settles. 200 steps are
// 4 s, long enough for it to fall asleep, and the run of stays has to go on to step 200 without a
// gap although the body no longer moves.
TEST_F(PhysicsTest, StaysKeepComingWhileABodySleepsInsideATrigger) {
    ground();
    listen(zone("Zone", {0, 0.5f, 0}, {3, 3, 3}));
    GameObject& c = crate("Crate", {0, 0.6f, 0});
    steps(200);
    ASSERT_TRUE(c.getComponent<Rigidbody>()->isSleeping());
    const std::uint64_t enter = firstStep("Zone", TriggerPhase::Enter);
    EXPECT_EQ(story(journal, "Zone", "Crate"),
              "Enter " + std::to_string(enter) + ", Stay " + std::to_string(enter) + "..200");
}

TEST_F(PhysicsTest, AZoneWhollyInsideABodyHearsItOnEveryStep) {
    ground();
    // The small zone sits at the block's centre with 0.9 m to the nearest face. No surfaces touch,
    // so the overlap has to be noticed from the volume.
    listen(zone("Zone", {0, 1, 0}, {0.2f, 0.2f, 0.2f}));
    GameObject& block = object("Block", {0, 1, 0});
    block.addComponent<BoxCollider>().setSize({3, 2, 3});
    block.addComponent<Rigidbody>();
    steps(150);
    ASSERT_TRUE(block.getComponent<Rigidbody>()->isSleeping());
    EXPECT_EQ(story(journal, "Zone", "Block"), "Enter 1, Stay 1..150");
}

TEST_F(PhysicsTest, ABodyMovingFromOneZoneToTheNextLeavesTheFirstBeforeItEntersTheSecond) {
    listen(zone("A", {0, 0, 0}, {2, 2, 2}));
    listen(zone("B", {2.05f, 0, 0}, {2, 2, 2}));
    // Scaled to a tenth the ball has a radius of 0.05 m. The zones end and begin at 1.0 and 1.05,
    // so at either centre it is in one zone alone.
    ball("Ball", {0, 0, 0}, {0, 0, 0}).transform().setLocalScale({0.1f, 0.1f, 0.1f});
    steps(2);
    // Forgets the arrival in A, so that the entries counted below come from the one step in which
    // the ball changes zones.
    journal.clear();
    world().find("Ball")->transform().setPosition({2.05f, 0, 0});
    steps(1);
    // Exactly three: A gives no further stay in the step in which it gives its exit.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].receiver + " " + phaseName(journal[0].phase), "A Exit");
    EXPECT_EQ(journal[1].receiver + " " + phaseName(journal[1].phase), "B Enter");
    EXPECT_EQ(journal[2].receiver + " " + phaseName(journal[2].phase), "B Stay");
}

// Which pairs a trigger reports: one side on a rigid body (kinematic too), or both triggers; never a static
// trigger in the static scenery around it.
struct RuleCase {
    // Both objects stand at the origin and overlap from the first step, so whether the pair is
    // reported depends on the rule and not on any movement.
    const char* name;
    bool visitorTrigger;
    int visitorBody; // 0 none, 1 kinematic, 2 dynamic
    bool zoneTrigger;
    bool reported;
};

class TriggerRuleTest : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TriggerRuleTest, ReportsWhenASideMovesWithABodyOrBothAreTriggers) {
    const RuleCase& c = GetParam();
    GameObject& z = object("Zone", {0, 0, 0});
    z.addComponent<BoxCollider>().setIsTrigger(c.zoneTrigger);
    listen(z);
    GameObject& visitor = object("Visitor", {0, 0, 0});
    visitor.addComponent<SphereCollider>().setIsTrigger(c.visitorTrigger);
    if (c.visitorBody > 0) {
        auto& body = visitor.addComponent<Rigidbody>();
        body.setIsKinematic(c.visitorBody == 1);
        // Without this a dynamic visitor would begin to fall during the three steps.
        body.setUseGravity(false);
    }
    steps(3);
    // A pair that must not be reported leaves no entries, and story() then returns an empty text.
    EXPECT_EQ(story(journal, "Zone", "Visitor"), c.reported ? "Enter 1, Stay 1..3" : "");
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerRuleTest,
                         ::testing::Values(RuleCase{"StaticSolidInStaticTrigger", false, 0, true, false},
                                           RuleCase{"StaticTriggerInStaticTrigger", true, 0, true, true},
                                           RuleCase{"DynamicBodyInStaticTrigger", false, 2, true, true},
                                           RuleCase{"KinematicBodyInStaticTrigger", false, 1, true, true},
                                           RuleCase{"KinematicTriggerOnStaticSolid", true, 1, false, true},
                                           RuleCase{"StaticTriggerOnStaticSolid", true, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AColliderBelowABodyIsHeardAtItsOwnObjectAndThenAtTheBodysObject) {
    listen(zone("Zone", {0, 0, 0}, {2, 2, 2}));
    // The truck has a body but no collider of its own; the bed's collider below it becomes part of
    // that body. The bed's front has 3.5 m to go at 10 m/s, so the enter comes shortly before the
    // 20 steps are over.
    GameObject& truck = object("Truck", {-5, 0, 0});
    auto& body = truck.addComponent<Rigidbody>();
    body.setUseGravity(false);
    listen(truck);
    GameObject& bed = object("Bed", {-5, 0, 0}, &truck.transform());
    bed.addComponent<BoxCollider>();
    listen(bed);
    body.setVelocity({10, 0, 0});
    steps(20);

    const std::uint64_t enter = firstStep("Zone", TriggerPhase::Enter);
    ASSERT_GT(enter, 0u);
    std::vector<std::string> firstStepHeard;
    // Picks out one step from the journal, keeping the order of the calls: the enters reach all
    // three receivers before the first of the stays goes out.
    for (const Heard& h : journal) {
        if (h.step == enter) {
            firstStepHeard.push_back(h.receiver + " " + phaseName(h.phase) + " " + h.other);
        }
    }
    // The zone was made first, so its side goes first; the bed is told before the truck it belongs to.
    EXPECT_EQ(firstStepHeard,
              (std::vector<std::string>{"Zone Enter Bed", "Bed Enter Zone", "Truck Enter Zone",
                                        "Zone Stay Bed", "Bed Stay Zone", "Truck Stay Zone"}));
}

// --- collisions -------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, ABoxFallingOnTheGroundEntersOnceAndStaysOnEveryStepWhileItRests) {
    listen(ground());
    GameObject& box = crate("Box", {0, 2, 0});
    ContactProbe& probe = listen(box);
    steps(220);

    const std::uint64_t enter = firstStep("Box", TriggerPhase::Enter);
    ASSERT_GT(enter, 0u);
    // The run has to end with step 220, the last one simulated, though the box has fallen asleep
    // by then.
    const std::string rests = "Enter " + std::to_string(enter) + ", Stay " + std::to_string(enter) + "..220";
    EXPECT_EQ(story(journal, "Box", "Ground"), rests);
    EXPECT_EQ(story(journal, "Ground", "Box"), rests);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.01f);
    EXPECT_TRUE(box.getComponent<Rigidbody>()->isSleeping());

    // What the box heard when it landed: the ground, coming up at it at the speed of the fall.
    const Collision& landing = probe.lastCollision;
    // The collision is described from the receiver's side: "collider" is what it hit and
    // "thisCollider" its own. The ground has no Rigidbody, so that pointer is null.
    EXPECT_EQ(landing.collider, world().find("Ground")->getComponent<Collider>());
    EXPECT_EQ(landing.thisCollider, box.getComponent<Collider>());
    EXPECT_EQ(landing.rigidbody, nullptr);
    // The centre drops from 2 m to 0.5 m, so the speed is sqrt(2 * 9.81 * 1.5), about 5.42 m/s.
    // The tolerance leaves room for landing in between two steps, as gravity adds nearly 0.2 m/s
    // in a step.
    EXPECT_NEAR(landing.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);
    ASSERT_FALSE(landing.contacts.empty());
    for (const ContactPoint& point : landing.contacts) {
        EXPECT_TRUE(approxEqual(point.normal, Vec3::up(), 1e-3f));
        EXPECT_NEAR(point.point.y, 0.0f, 0.02f);
    }

    // Lifted off by a script, it leaves on the next step.
    journal.clear();
    // Straight into the air, 2.5 m above where it rested: contact is gone by the next step, number
    // 221, and that step carries an exit and no stay.
    box.transform().setPosition({0, 3, 0});
    steps(1);
    EXPECT_EQ(story(journal, "Box", "Ground"), "Exit 221");
    EXPECT_EQ(story(journal, "Ground", "Box"), "Exit 221");
}

// The crates start with their undersides on the ground and so enter at step 1. A third one landing
// on Right must neither break Left's run nor start Right's anew: both runs reach step 260, which
// is 200 and the 60 that follow.
TEST_F(PhysicsTest, SleepingPairsKeepTheirStaysWhileOthersComeAndGo) {
    listen(ground());
    listen(crate("Left", {-3, 0.5f, 0}));
    listen(crate("Right", {3, 0.5f, 0}));
    steps(200);
    ASSERT_TRUE(world().find("Left")->getComponent<Rigidbody>()->isSleeping());
    listen(crate("Dropped", {3, 2.5f, 0})); // lands on Right and wakes it; Left sleeps on
    steps(60);
    const std::uint64_t landed = firstStep("Dropped", TriggerPhase::Enter);
    ASSERT_GT(landed, 200u);
    EXPECT_EQ(story(journal, "Left", "Ground"), "Enter 1, Stay 1..260");
    EXPECT_EQ(story(journal, "Right", "Ground"), "Enter 1, Stay 1..260");
    EXPECT_EQ(story(journal, "Right", "Dropped"),
              "Enter " + std::to_string(landed) + ", Stay " + std::to_string(landed) + "..260");
}

TEST_F(PhysicsTest, AChildColliderOfABodyHitsAtItsOwnObjectAndAtTheBodysObject) {
    listen(ground());
    GameObject& cart = object("Cart", {0, 1, 0});
    cart.addComponent<Rigidbody>();
    listen(cart);
    // The cart has no collider, so whatever touches the ground is the tray. The body's object
    // hears it in the same step, and thisCollider tells which of the body's colliders was hit.
    GameObject& tray = object("Tray", {0, 1, 0}, &cart.transform());
    auto& box = tray.addComponent<BoxCollider>();
    ContactProbe& trayProbe = listen(tray);
    steps(60);
    EXPECT_EQ(firstStep("Tray", TriggerPhase::Enter), firstStep("Cart", TriggerPhase::Enter));
    EXPECT_GT(firstStep("Cart", TriggerPhase::Enter), 0u);
    EXPECT_EQ(trayProbe.lastCollision.thisCollider, &box);
}

// --- ending contacts without an exit ----------------------------------------------------------------------

struct EndCase {
    const char* name;
    // Receives all three, though a case uses what it needs. It runs between two steps, outside of
    // the delivery of callbacks.
    void (*end)(World& world, GameObject& ball, GameObject& zone);
};

class ContactEndTest : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

// The pair is stopped by a removal, not by the two moving apart. After five more steps both
// stories must read as before: no exit, and no stay either. The ball's story stays readable after
// its object has been destroyed, as the journal holds names.
TEST_P(ContactEndTest, EndsTheContactOnBothSidesWithoutAnExit) {
    GameObject& z = zone("Zone", {0, 0, 0}, {4, 4, 4});
    listen(z);
    GameObject& b = ball("Ball", {0, 0, 0}, {0, 0, 0});
    listen(b);
    steps(3);
    ASSERT_EQ(story(journal, "Zone", "Ball"), "Enter 1, Stay 1..3");

    GetParam().end(world(), b, z);
    steps(5);
    EXPECT_EQ(story(journal, "Zone", "Ball"), "Enter 1, Stay 1..3");
    EXPECT_EQ(story(journal, "Ball", "Zone"), "Enter 1, Stay 1..3");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactEndTest,
    ::testing::Values(
        EndCase{"DisableItsCollider",
                [](World&, GameObject& b, GameObject&) { b.getComponent<Collider>()->setEnabled(false); }},
        EndCase{"DisableTheOtherCollider",
                [](World&, GameObject&, GameObject& z) { z.getComponent<Collider>()->setEnabled(false); }},
        EndCase{"DeactivateItsObject", [](World&, GameObject& b, GameObject&) { b.setActive(false); }},
        EndCase{"DestroyItsObject", [](World& w, GameObject& b, GameObject&) { w.destroy(b); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A body taken away from a collider in contact: the collider carries on as scenery, and what it touched
// hears the end of the contact at the collider's object alone, never at the freed body.
struct BodyGoneCase {
    const char* name;
    // True checks the pair of crate and zone, false the pair of crate and ground; in both cases
    // the crate touches the ground as well.
    bool trigger;
};

class BodyGoneTest : public PhysicsTest, public ::testing::WithParamInterface<BodyGoneCase> {};

TEST_P(BodyGoneTest, ABodyDestroyedInContactIsNeverReachedAgain) {
    ContactProbe& floor = listen(ground());
    if (GetParam().trigger) {
        listen(zone("Zone", {0, 0.5f, 0}, {4, 4, 4}));
    }
    GameObject& box = crate("Crate", {0, 0.5f, 0});
    listen(box);
    steps(30);
    const std::string other = GetParam().trigger ? "Zone" : "Ground";
    ASSERT_GT(firstStep("Crate", TriggerPhase::Enter), 0u);
    // Destroys the body component alone. Object, collider and probe live on, so the crate becomes
    // a static solid. A static trigger does not report those, and two static solids do not
    // collide, so both kinds of pair come to an end with an exit.
    world().destroy(*box.getComponent<Rigidbody>());
    engine.frames(5);
    EXPECT_GT(lastStep("Crate", TriggerPhase::Exit), 0u) << story(journal, "Crate", other);
    if (!GetParam().trigger) {
        // The ground is told of the exit after the body is gone, so the collision has to carry a
        // null body and not the address of the old one.
        EXPECT_EQ(floor.lastExit.rigidbody, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, BodyGoneTest,
                         ::testing::Values(BodyGoneCase{"Collision", false}, BodyGoneCase{"Trigger", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pickup that destroys itself when something enters it.
class SelfDestroyingPickup : public Component {
public:
    // Asks for its own removal from within a callback, while the calls of the same step are still
    // being handed out.
    void onTriggerEnter(Collider&) override { world().destroy(gameObject()); }
};

// The parameter says whether the pickup is made before the vehicle. The order of creation decides
// which side is told first, and the vehicle must hear its enter in either case.
class PickupOrderTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PickupOrderTest, TheVehicleHearsThePickupWhicheverWasCreatedFirst) {
    auto pickup = [&] { zone("Pickup", {0, 0, 0}, {1, 1, 1}).addComponent<SelfDestroyingPickup>(); };
    if (GetParam()) {
        pickup();
    }
    listen(ball("Vehicle", {0, 0, 0}, {0, 0, 0}));
    if (!GetParam()) {
        pickup();
    }
    steps(3);
    // The enter alone: the pickup is gone before a stay can follow, and a destroyed object gives
    // no exit.
    EXPECT_EQ(story(journal, "Vehicle", "Pickup"), "Enter 1");
}

INSTANTIATE_TEST_SUITE_P(Orders, PickupOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PickupFirst" : "VehicleFirst"; });

// The collider is off for steps 3 and 4 and back for 5 and 6. Switching it off gives no exit, so
// the second enter follows the stays directly.
TEST_F(PhysicsTest, AColliderThatComesBackEntersAgain) {
    listen(zone("Zone", {0, 0, 0}, {4, 4, 4}));
    GameObject& b = ball("Ball", {0, 0, 0}, {0, 0, 0});
    steps(2);
    b.getComponent<Collider>()->setEnabled(false);
    steps(2);
    b.getComponent<Collider>()->setEnabled(true);
    steps(2);
    EXPECT_EQ(story(journal, "Zone", "Ball"), "Enter 1, Stay 1..2, Enter 5, Stay 5..6");
}

TEST_F(PhysicsTest, AComponentThatDisabledItselfHearsNothingMore) {
    listen(zone("Zone", {0, 0, 0}, {4, 4, 4}));
    GameObject& b = ball("Ball", {0, 0, 0}, {0, 0, 0});
    ContactProbe& probe = listen(b);
    steps(2);
    // Switches off the listener and not its collider. The pair lives on, which is why the zone's
    // own run goes to step 4 while the ball's ends at 2.
    probe.setEnabled(false);
    steps(2);
    EXPECT_EQ(story(journal, "Ball", "Zone"), "Enter 1, Stay 1..2");
    EXPECT_EQ(story(journal, "Zone", "Ball"), "Enter 1, Stay 1..4");
}

// --- time
// ---------------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, AtTimeScaleZeroNothingStepsMovesOrCalls) {
    listen(ground());
    GameObject& box = crate("Box", {0, 0.6f, 0});
    world().time().setScale(0.0f);
    // Frames are counted by hand, as steps() waits for the step count to rise and would not return
    // at scale zero.
    for (int i = 0; i < 30; ++i) {
        world().frame();
    }
    EXPECT_EQ(physics().stepCount(), 0u);
    EXPECT_EQ(box.transform().position(), (Vec3{0, 0.6f, 0}));
    EXPECT_TRUE(journal.empty());

    world().time().setScale(1.0f);
    // The crate starts 0.1 m above the ground and needs about 7 steps to reach it, so 10 are
    // enough for the first callback.
    steps(10);
    EXPECT_FALSE(journal.empty());
}

TEST_F(PhysicsTest, GravityPullsBodiesAtNineEightyOneUnlessTurnedOff) {
    GameObject& falling = crate("Falling", {0, 0, 0});
    GameObject& floating = crate("Floating", {5, 0, 0});
    floating.getComponent<Rigidbody>()->setUseGravity(false);
    steps(50);
    // One second of semi-implicit Euler steps: 9.81 * 0.02^2 * (50 * 51 / 2).
    EXPECT_NEAR(falling.transform().position().y, -5.003f, 0.01f);
    // Fifty steps of 0.02 s add 9.81 * 0.02 to the speed each time, which makes 9.81 m/s after the
    // one second.
    EXPECT_NEAR(falling.getComponent<Rigidbody>()->velocity().y, -9.81f, 0.01f);
    EXPECT_EQ(floating.transform().position().y, 0.0f);

    // Gravity is changed for a world already in motion: the body keeps the speed it has and gains
    // no more.
    physics().setGravity({0, 0, 0});
    const Vec3 velocity = falling.getComponent<Rigidbody>()->velocity();
    steps(5);
    EXPECT_TRUE(approxEqual(falling.getComponent<Rigidbody>()->velocity(), velocity, 1e-4f));
}

// --- bodies and transforms --------------------------------------------------------------------------------

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndPushesABoxAside) {
    ground();
    GameObject& pusher = crate("Pusher", {0, 0.5f, 0});
    auto& pusherBody = *pusher.getComponent<Rigidbody>();
    pusherBody.setIsKinematic(true);
    GameObject& box = crate("Box", {2, 0.5f, 0});
    steps(5);
    for (int i = 0; i < 60; ++i) {
        // 0.05 m in each of 60 frames, 3 m in all. The move goes through the transform, and the
        // body has to carry it over into Bullet for the box to feel it.
        pusher.transform().translate({3.0f / 60, 0, 0}, Space::World); // 3 m/s
        world().frame();
    }
    EXPECT_NEAR(pusher.transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-6f); // no gravity on it
    EXPECT_NEAR(pusherBody.velocity().x, 3.0f, 0.6f);          // Bullet's reading of how it moved
    EXPECT_GT(box.transform().position().x, 3.4f);             // pushed ahead of it
}

// A small kinematic trigger sphere at rest, moved onto another by a script.
struct KinematicMoveCase {
    const char* name;
    float radius;
    // Covers frames shorter and longer than a step: at 1/144 s several frames pass between two
    // steps, at 1/30 s a frame can hold more than one.
    float frameTime;
};

class KinematicMoveTest : public PhysicsTest, public ::testing::WithParamInterface<KinematicMoveCase> {
protected:
    // Kinematic and a trigger: a script's move is the only thing that brings two of these spheres
    // together, as nothing pushes them or pulls them down.
    GameObject& sphere(const std::string& name, Vec3 position) {
        GameObject& s = object(name, position);
        auto& collider = s.addComponent<SphereCollider>();
        collider.setRadius(GetParam().radius);
        collider.setIsTrigger(true);
        s.addComponent<Rigidbody>().setIsKinematic(true);
        return s;
    }
};

TEST_P(KinematicMoveTest, ItsTriggersHearTheMoveAtTheFirstStepAfterIt) {
    world().time().setFrameTime(GetParam().frameTime);
    GameObject& mover = sphere("Mover", {0, 0, 0});
    sphere("Target", {6, 0, 0});
    listen(mover);
    // Waits in game time, so that the bodies have stood still for the same two seconds at each of
    // the frame rates.
    while (world().time().time() < 2.0) {
        world().frame();
    }
    mover.transform().setPosition({6, 0, 0});
    // Read after the move and before the next step, so moved + 1 is the first step that can see
    // the new position.
    const std::uint64_t moved = physics().stepCount();
    steps(1);
    EXPECT_EQ(firstStep("Mover", TriggerPhase::Enter), moved + 1);
    // Compared exactly: the body has to be at the new place in full after that step, not part of
    // the way there.
    EXPECT_EQ(mover.getComponent<Rigidbody>()->worldCenterOfMass(), (Vec3{6, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Physics, KinematicMoveTest,
                         ::testing::Values(KinematicMoveCase{"SmallAt60", 0.1f, 1.0f / 60.0f},
                                           KinematicMoveCase{"MetreAt60", 1.0f, 1.0f / 60.0f},
                                           KinematicMoveCase{"SmallAt30", 0.1f, 1.0f / 30.0f},
                                           KinematicMoveCase{"SmallAt144", 0.1f, 1.0f / 144.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AKinematicBodyReadsTheSpeedItReallyMovedAtOverEachStep) {
    GameObject& lift = crate("Lift", {0, 0, 0});
    auto& body = *lift.getComponent<Rigidbody>();
    body.setIsKinematic(true);
    steps(3);
    // The expected reading follows from this: 0.1 m over 0.02 s is 5 m/s. One step later, with no
    // further move, it must be back at exactly zero.
    lift.transform().setPosition({0, 0.1f, 0}); // 0.1 m in one step of 0.02 s
    steps(1);
    EXPECT_NEAR(body.velocity().y, 5.0f, 1e-3f);
    steps(1); // left where it is
    EXPECT_EQ(body.velocity(), Vec3{});
}

// The jump is more than 40 m. Taken as a movement within one step it would read as over 2000 m/s,
// so a snap made together with the change to kinematic must not count as speed.
TEST_F(PhysicsTest, AKinematicTruckSnappedIntoPlaceDoesNotReadFast) {
    // As a park zone takes a machine: the pose and the kinematic flag set together.
    GameObject& truck = crate("Truck", {0, 0.5f, 0});
    auto& body = *truck.getComponent<Rigidbody>();
    steps(5);
    truck.transform().setPosition({40, 0.5f, 12});
    body.setIsKinematic(true);
    for (int step = 0; step < 30; ++step) {
        steps(1);
        ASSERT_LT(body.speed(), 1e-4f) << "at step " << step;
    }
    EXPECT_EQ(truck.transform().position(), (Vec3{40, 0.5f, 12}));
}

// Here the body is kinematic already and the jump of 5 m is allowed to show as speed in the step
// that makes it. The loop starts after that step and asks for an exact zero from there on.
TEST_F(PhysicsTest, AKinematicBodyStandingStillReadsNoSpeed) {
    ground();
    GameObject& truck = crate("Truck", {0, 0.5f, 0});
    auto& body = *truck.getComponent<Rigidbody>();
    body.setIsKinematic(true);
    steps(2);
    truck.transform().setPosition({5, 0.5f, 0});
    steps(1);
    for (int step = 0; step < 30; ++step) {
        steps(1);
        ASSERT_EQ(body.velocity(), Vec3{}) << "at step " << step;
    }
}

TEST_F(PhysicsTest, AKinematicBodyMovedByMovePositionGetsThereAtTheNextStep) {
    GameObject& mover = crate("Mover", {0, 0, 0});
    auto& body = *mover.getComponent<Rigidbody>();
    body.setIsKinematic(true);
    // The transform is left alone here; the target is given to the body, and it is the step that
    // brings the transform along.
    body.movePosition({1, 2, 3});
    steps(1);
    EXPECT_EQ(mover.transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(PhysicsTest, ADynamicBodyMovedByAScriptCarriesOnFromThere) {
    GameObject& box = crate("Box", {0, 0, 0});
    steps(10);
    // About -1.96 m/s after ten steps of gravity. The next step adds another 0.196 downwards and
    // moves by the result, so the box ends near 19.957 and not at 20.
    const float speed = box.getComponent<Rigidbody>()->velocity().y;
    box.transform().setPosition({10, 20, 30});
    steps(1);
    const Vec3 p = box.transform().position();
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.z, 30.0f);
    EXPECT_NEAR(p.y, 20.0f + (speed - 9.81f * 0.02f) * 0.02f, 1e-4f); // velocity kept
}

TEST_F(PhysicsTest, ABodyMadeKinematicStopsAndOneReleasedFallsAndTakesImpulses) {
    GameObject& box = crate("Box", {0, 10, 0});
    auto& body = *box.getComponent<Rigidbody>();
    steps(10);
    body.setIsKinematic(true);
    // One step lets the change take hold; the height held is read after it.
    steps(1);
    const float heldAt = box.transform().position().y;
    steps(10);
    EXPECT_EQ(box.transform().position().y, heldAt);

    // Released and kicked in the same frame: the kick is not lost to the body still being kinematic.
    body.setIsKinematic(false);
    // Given before a step has seen the release. The impulse has to act on the body as a dynamic
    // one, or the speed would stay at zero.
    body.addForce({5, 0, 0}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(body.velocity().x, 5.0f, 1e-4f);
    EXPECT_LT(box.transform().position().y, heldAt);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed; // after one step, mass 2, force 10 along x
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Force and Acceleration act over the one step of 0.02 s, Impulse and VelocityChange at once;
// Force and Impulse are divided by the mass of 2. So the push of 10 gives 0.1, 0.2, 5 and 10 m/s.
// With gravity off nothing else changes the speed.
TEST_P(ForceModeTest, ChangesTheVelocityAsTheModeSays) {
    GameObject& box = crate("Box", {0, 0, 0});
    auto& body = *box.getComponent<Rigidbody>();
    body.setMass(2.0f);
    body.setUseGravity(false);
    body.addForce({10, 0, 0}, GetParam().mode);
    steps(1);
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2 * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FreezeCase {
    const char* name;
    RigidbodyConstraints constraints;
    // Compares exactly, without a tolerance: a frozen axis must not creep even by rounding.
    bool (*held)(const Transform& t); // true when the frozen axis did not move
};

class ConstraintTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(ConstraintTest, AFrozenAxisStaysPutWhileAFreeTwinMoves) {
    // Gives a body some speed along and about all three axes, so that whichever axis a case
    // freezes had something to hold back. The return type is written out because a lambda would
    // otherwise return a copy of the object.
    auto launch = [&](const std::string& name, Vec3 at, RigidbodyConstraints constraints) -> GameObject& {
        GameObject& box = crate(name, at);
        auto& body = *box.getComponent<Rigidbody>();
        body.setConstraints(constraints);
        body.setVelocity({3, 4, 5});
        body.setAngularVelocity({1, 2, 3});
        return box;
    };
    GameObject& frozen = launch("Frozen", {0, 0, 0}, GetParam().constraints);
    GameObject& free = launch("Free", {0, 0, 0}, RigidbodyConstraints::None);
    steps(20);
    EXPECT_TRUE(GetParam().held(frozen.transform()));
    // The same condition has to fail for the free twin. This shows that the launch does move a box
    // and that the check is able to tell.
    EXPECT_FALSE(GetParam().held(free.transform()));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ConstraintTest,
    ::testing::Values(
        FreezeCase{"PositionY", RigidbodyConstraints::FreezePositionY,
                   [](const Transform& t) { return t.position().y == 0.0f && t.position().x > 0; }},
        FreezeCase{"PositionXZ",
                   RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                   [](const Transform& t) { return t.position().x == 0.0f && t.position().z == 0.0f; }},
        FreezeCase{"Rotation", RigidbodyConstraints::FreezeRotation,
                   [](const Transform& t) { return t.rotation() == Quat::identity(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CollidersBelowABodyMakeOneBodyRestingOnAllOfThem) {
    ground();
    GameObject& cart = object("Cart", {0, 2, 0});
    auto& body = cart.addComponent<Rigidbody>();
    object("Left", {-1, 2, 0}, &cart.transform()).addComponent<BoxCollider>();
    object("Right", {1, 2, 0}, &cart.transform()).addComponent<BoxCollider>();
    // A third, bigger part off to the right moves the centre of mass that way.
    GameObject& weight = object("Weight", {2, 2.5f, 0}, &cart.transform());
    // At twice the volume it counts double in the centre of mass: (-1 + 1 + 2 * 2) / 4 = 1. Its
    // underside is at 2.5 - 1 = 1.5, level with those of the two small boxes at 2 - 0.5, so the
    // three touch the ground together.
    weight.addComponent<BoxCollider>().setSize({1, 2, 1});
    steps(1);
    EXPECT_NEAR(body.worldCenterOfMass().x, (-1 + 1 + 2 * 2) / 4.0f, 1e-4f);
    body.setUseGravity(true);
    steps(150);
    // The cart lands level on the two small boxes and the weight's bottom, all at the ground.
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(angle(cart.transform().rotation(), Quat::identity()), 1.0f);
}

TEST_F(PhysicsTest, ABodyThatLosesOneOfItsCollidersRestsOnTheOthers) {
    ground();
    GameObject& cart = object("Cart", {0, 0.5f, 0});
    auto& body = cart.addComponent<Rigidbody>();
    object("Left", {-1, 0.5f, 0}, &cart.transform()).addComponent<BoxCollider>();
    GameObject& right = object("Right", {1, 0.5f, 0}, &cart.transform());
    right.addComponent<BoxCollider>();
    steps(50);
    ASSERT_NEAR(body.worldCenterOfMass().x, 0.0f, 1e-3f);
    // Takes the collider component away and leaves its object in place. The centre of mass moves
    // from the middle, 0, to the box that is left, at -1; that box carries the body from then on.
    world().destroy(*right.getComponent<Collider>());
    steps(1);
    EXPECT_NEAR(body.worldCenterOfMass().x, -1.0f, 1e-3f);
    steps(100);
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, AColliderWhoseBodyIsDestroyedStaysBehindAsScenery) {
    GameObject& shelf = crate("Shelf", {0, 3, 0});
    // Keeps the shelf hanging in the air without any support, so its place does not depend on the
    // body that is about to go.
    shelf.getComponent<Rigidbody>()->setUseGravity(false);
    steps(2);
    world().destroy(*shelf.getComponent<Rigidbody>());
    steps(2);
    listen(crate("Parcel", {0, 5, 0}));
    steps(100);
    EXPECT_EQ(shelf.transform().position(), (Vec3{0, 3, 0}));
    // The shelf's top is at 3.5 and the parcel is half a metre from centre to underside, which
    // gives 4. Without the collider left behind the parcel would fall past it.
    EXPECT_NEAR(world().find("Parcel")->transform().position().y, 4.0f, 0.02f);
    EXPECT_GT(firstStep("Parcel", TriggerPhase::Enter), 0u);
}

TEST_F(PhysicsTest, ASleepingBodyHoldsItsPoseExactlyAndSlidesOnceGivenAVelocity) {
    ground();
    GameObject& box = crate("Box", {0, 0.6f, 0});
    auto& body = *box.getComponent<Rigidbody>();
    body.setDrag(1.0f);
    steps(200);
    ASSERT_TRUE(body.isSleeping());
    const Vec3 rest = box.transform().position();
    const Quat turn = box.transform().rotation();
    steps(100);
    // Equal bit for bit over 100 steps: a sleeping body's pose must not be disturbed, not even by
    // writing it back with a rounding error.
    EXPECT_EQ(box.transform().position(), rest);
    EXPECT_EQ(box.transform().rotation(), turn);

    body.setVelocity({2, 0, 0});
    steps(10);
    EXPECT_FALSE(body.isSleeping());
    EXPECT_GT(box.transform().position().x, rest.x + 0.1f);
    EXPECT_LT(body.velocity().x, 2.0f); // drag and friction work on it again
}

// A crate asleep on the ground, and whatever a script or the registry changes about it while it sleeps: the
// next step hands the change to Bullet though nothing else wakes the crate.
class SleepingCrateTest : public PhysicsTest {
protected:
    GameObject* floor = nullptr;
    GameObject* box = nullptr;
    Rigidbody* body = nullptr;

    void SetUp() override {
        floor = &ground();
        box = &crate("Box", {0, 0.5f, 0});
        body = box->getComponent<Rigidbody>();
        // Long enough to fall asleep. When the assertion after it fails in SetUp, GoogleTest does
        // not run the test body, so the tests can take a sleeping crate for granted.
        steps(200);
        ASSERT_TRUE(body->isSleeping());
    }
};

// Every way a body's field gets written, each making the sleeping crate kinematic.
struct BodyFieldWrite {
    const char* name;
    // Receives the registry as well, since two of the cases go through the field table and not
    // through the class's own setter.
    void (*write)(Rigidbody& body, const TypeRegistry& registry);
};

class BodyFieldWriteTest : public SleepingCrateTest, public ::testing::WithParamInterface<BodyFieldWrite> {};

INSTANTIATE_TEST_SUITE_P(
    Physics, BodyFieldWriteTest,
    ::testing::Values(
        BodyFieldWrite{"Setter", [](Rigidbody& b, const TypeRegistry&) { b.setIsKinematic(true); }},
        BodyFieldWrite{"Registry",
                       [](Rigidbody& b, const TypeRegistry& registry) {
                           const NothingToResolve refs;
                           // Writes the field the way scene data does, from JSON. This path has to
                           // tell the physics about the change just as the setter does.
                           registry.find("Rigidbody")->field("isKinematic")->read(b, true, refs);
                       }},
        BodyFieldWrite{"TemplateCopy",
                       [](Rigidbody& b, const TypeRegistry& registry) {
                           const KeepTargets same;
                           // A component on its own, belonging to no object or world, used as the
                           // source of the copy.
                           Rigidbody held;
                           held.setIsKinematic(true);
                           registry.find("Rigidbody")->field("isKinematic")->copy(held, b, same);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BodyFieldWriteTest, TakesEffectAtTheNextStepThoughTheBodySleeps) {
    GetParam().write(*body, engine.registry);
    steps(1);
    // One step has passed since the write, so the crate is expected to be kinematic by now. The 20
    // steps without a floor then have to leave it exactly here.
    const Vec3 heldAt = box->transform().position();
    floor->setActive(false); // wakes what rested on it: a crate still dynamic would fall
    steps(20);
    EXPECT_EQ(box->transform().position(), heldAt);
}

// What a change to a sleeping crate does, each checked by what it must do from the step after it.
struct SleeperChange {
    const char* name;
    // Change and check are kept apart because the test runs one single step between them. The
    // check is given the resting position from before the change.
    void (*change)(GameObject& box, Rigidbody& body, World& world);
    void (*check)(GameObject& box, Rigidbody& body, World& world, Vec3 rest);
};

class SleeperChangeTest : public SleepingCrateTest, public ::testing::WithParamInterface<SleeperChange> {};

INSTANTIATE_TEST_SUITE_P(
    Physics, SleeperChangeTest,
    ::testing::Values(
        // Held in the air once the ground goes: the fields are in Bullet before anything woke the crate.
        SleeperChange{"NoGravity", [](GameObject&, Rigidbody& b, World&) { b.setUseGravity(false); },
                      [](GameObject& o, Rigidbody&, World& w, Vec3 rest) {
                          // Takes the support away after the change has been handed over. Only a
                          // body that already knows the new setting holds its place from here.
                          w.find("Ground")->setActive(false);
                          for (int i = 0; i < 20; ++i) {
                              w.physics().step(Time::fixedStep);
                          }
                          // Pressed against the ground it drifts a hair; falling it would be 0.4 m down.
                          EXPECT_TRUE(approxEqual(o.transform().position(), rest, 1e-4f));
                      }},
        SleeperChange{"FrozenY",
                      [](GameObject&, Rigidbody& b, World&) {
                          b.setConstraints(RigidbodyConstraints::FreezePositionY);
                      },
                      [](GameObject& o, Rigidbody&, World& w, Vec3 rest) {
                          w.find("Ground")->setActive(false);
                          for (int i = 0; i < 20; ++i) {
                              w.physics().step(Time::fixedStep);
                          }
                          EXPECT_EQ(o.transform().position().y, rest.y);
                      }},
        SleeperChange{"CentreOfMass",
                      [](GameObject&, Rigidbody& b, World&) {
                          // Moves the balance point 0.4 m down within the body. The crate itself
                          // does not move, so the centre of mass is what shows that the change
                          // arrived.
                          b.setCenterOfMassOffset({0, -0.4f, 0});
                      },
                      [](GameObject&, Rigidbody& b, World&, Vec3 rest) {
                          EXPECT_NEAR(b.worldCenterOfMass().y, rest.y - 0.4f, 1e-3f);
                      }},
        SleeperChange{"BadMass", [](GameObject&, Rigidbody& b, World&) { b.setMass(-1.0f); },
                      [](GameObject&, Rigidbody&, World& w, Vec3) {
                          const auto& lines = w.log().lines();
                          EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Log::Line& line) {
                              return line.text.find("mass must be positive") != std::string::npos;
                          }));
                      }},
        SleeperChange{"MovedByItsTransform",
                      [](GameObject& o, Rigidbody&, World&) {
                          o.transform().setPosition({3, 0.5f, 0});
                      },
                      [](GameObject&, Rigidbody& b, World&, Vec3) {
                          EXPECT_NEAR(b.worldCenterOfMass().x, 3.0f, 1e-3f);
                      }},
        SleeperChange{"MovedByItsParent",
                      [](GameObject& o, Rigidbody&, World& w) {
                          GameObject& pallet = w.createObject("Pallet");
                          // Taken over with its world pose, so the crate does not move yet. It
                          // moves with the pallet in the next line: its own transform is not
                          // written, and yet the body has to end up 4 m along z.
                          o.transform().setParent(&pallet.transform(), true);
                          pallet.transform().setPosition({0, 0, 4});
                      },
                      [](GameObject&, Rigidbody& b, World&, Vec3) {
                          EXPECT_NEAR(b.worldCenterOfMass().z, 4.0f, 1e-3f);
                      }},
        SleeperChange{"MovePosition",
                      [](GameObject&, Rigidbody& b, World&) {
                          b.movePosition({0, 0.5f, -2});
                      },
                      [](GameObject& o, Rigidbody&, World&, Vec3) {
                          EXPECT_TRUE(approxEqual(o.transform().position(), (Vec3{0, 0.5f, -2}), 1e-3f));
                      }},
        // Sideways gravity slides every crate off, asleep or not.
        SleeperChange{"WorldGravity",
                      [](GameObject&, Rigidbody&, World& w) {
                          w.physics().setGravity({20, -9.81f, 0});
                      },
                      [](GameObject& o, Rigidbody& b, World& w, Vec3 rest) {
                          for (int i = 0; i < 20; ++i) {
                              w.physics().step(Time::fixedStep);
                          }
                          EXPECT_FALSE(b.isSleeping());
                          EXPECT_GT(o.transform().position().x, rest.x + 0.1f);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SleeperChangeTest, IsHandedToBulletAtTheNextStep) {
    // Read before the change, since some of the cases move the crate at once through its
    // transform.
    const Vec3 rest = box->transform().position();
    GetParam().change(*box, *body, world());
    // Steps the physics directly, without a frame, so the count is exactly one and nothing else in
    // the world runs.
    physics().step(Time::fixedStep);
    GetParam().check(*box, *body, world(), rest);
}

// A listener that joins while a pair sleeps, on either side of it, hears its stays from the next step on.
class LateListenerTest : public SleepingCrateTest, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Physics, LateListenerTest, ::testing::Values("Box", "Ground"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(LateListenerTest, HearsTheSleepingPairFromTheNextStep) {
    // Made a std::string so that the comparison below looks at the characters; two char pointers
    // would be compared by address.
    const std::string side = GetParam();
    const std::string other = side == "Box" ? "Ground" : "Box";
    steps(5);
    listen(*world().find(side));
    // SetUp has run 200 steps and the line above five more, so the stays expected are those of 206
    // to 208. There is no enter among them: the contact began long before the listener came.
    const std::uint64_t joined = physics().stepCount();
    steps(3);
    ASSERT_TRUE(body->isSleeping());
    EXPECT_EQ(story(journal, side, other),
              "Stay " + std::to_string(joined + 1) + ".." + std::to_string(joined + 3));
}

// A body may be put to sleep while it still creeps. That rest of speed has to be cleared, or it
// would be there again on waking.
TEST_F(SleepingCrateTest, ItFellAsleepAtAStandstill) {
    // Below the sleep speed is not still: asleep, it keeps no speed to wake with.
    EXPECT_EQ(body->velocity(), Vec3{});
    EXPECT_EQ(body->angularVelocity(), Vec3{});
    steps(50);
    ASSERT_TRUE(body->isSleeping());
    EXPECT_EQ(body->velocity(), Vec3{});
}

TEST_F(SleepingCrateTest, ItsDrawnPoseIsWhereItRests) {
    // The step it fell asleep in moved it a last little bit; what is drawn has caught up with that.
    const Pose drawn = body->drawnPose();
    EXPECT_EQ(drawn.position, box->transform().position());
    EXPECT_EQ(drawn.rotation, box->transform().rotation());
}

// Something that nothing told the physics about wakes a sleeping crate in Bullet's step: its pose still comes
// back into its transform.
struct WakeCase {
    const char* name;
    // Called ahead of each frame with its number, so a case can act once, at frame 0, or go on
    // moving something.
    void (*wake)(World& world, int frame);
};

class WokenSleeperTest : public SleepingCrateTest, public ::testing::WithParamInterface<WakeCase> {};

INSTANTIATE_TEST_SUITE_P(
    Physics, WokenSleeperTest,
    ::testing::Values(
        WakeCase{"HitByABall",
                 [](World& w, int frame) {
                     if (frame == 0) {
                         GameObject& b = w.createObject("Ball");
                         b.transform().setPosition({-3, 0.5f, 0});
                         b.addComponent<SphereCollider>();
                         auto& ball = b.addComponent<Rigidbody>();
                         ball.setMass(5.0f);
                         ball.setUseGravity(false);
                         // From -3 m the ball has 2 m of free way to the crate's face, about 20
                         // frames at 6 m/s. That leaves 40 frames in which to push it.
                         ball.setVelocity({6, 0, 0});
                     }
                 }},
        WakeCase{"PushedByAKinematicBody",
                 [](World& w, int frame) {
                     // Found by name, so it is made in the first call and moved in the later ones.
                     GameObject* pusher = w.find("Pusher");
                     if (!pusher) {
                         pusher = &w.createObject("Pusher");
                         pusher->transform().setPosition({-1.5f, 0.5f, 0});
                         pusher->addComponent<BoxCollider>();
                         pusher->addComponent<Rigidbody>().setIsKinematic(true);
                     }
                     // 0.05 m a frame is 3 m/s. The gap of half a metre is closed after ten
                     // frames, and the crate is pushed ahead from there.
                     pusher->transform().setPosition({-1.5f + 0.05f * static_cast<float>(frame), 0.5f, 0});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WokenSleeperTest, WritesItsPoseBack) {
    const Vec3 rest = box->transform().position();
    for (int frame = 0; frame < 60; ++frame) {
        GetParam().wake(world(), frame);
        world().frame();
    }
    EXPECT_GT(box->transform().position().x, rest.x + 0.2f);
    // The box is centred on its object, so centre of mass and transform have to agree. A crate
    // moving in Bullet whose pose is not written back would fail here.
    EXPECT_TRUE(approxEqual(box->transform().position(), body->worldCenterOfMass(), 1e-4f));
}

struct PullCase {
    const char* name;
    // Takes the support away without touching the parcel, so the parcel has to be woken on its
    // account.
    void (*pull)(GameObject& shelf);
};

class SleeperTest : public PhysicsTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(SleeperTest, ASleepingBodyFallsWhenWhatItRestsOnGoes) {
    GameObject& shelf = object("Shelf", {0, 0, 0});
    shelf.addComponent<BoxCollider>().setSize({4, 1, 4});
    GameObject& parcel = crate("Parcel", {0, 1, 0});
    steps(200);
    ASSERT_TRUE(parcel.getComponent<Rigidbody>()->isSleeping());
    GetParam().pull(shelf);
    // 30 steps of free fall are about 1.8 m. The parcel rested at 1 m and is below zero by then.
    steps(30);
    EXPECT_FALSE(parcel.getComponent<Rigidbody>()->isSleeping());
    EXPECT_LT(parcel.transform().position().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SleeperTest,
    ::testing::Values(PullCase{"Disabled",
                               [](GameObject& s) { s.getComponent<Collider>()->setEnabled(false); }},
                      PullCase{"MovedAway",
                               [](GameObject& s) {
                                   s.transform().setPosition({10, 0, 0});
                               }},
                      PullCase{"Deactivated", [](GameObject& s) { s.setActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- leaving together ------------------------------------------------------------------------------------

// Three parcels side by side asleep on a shelf; some of the scene leaves in one frame.
struct LeaveTogetherCase {
    const char* name;
    std::vector<std::string> leaving; // in the order they are destroyed
};

class LeaveTogetherTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveTogetherCase> {
protected:
    // A frame that runs no physics step: what is read after it was settled by the destroys alone.
    void frameWithoutStep() {
        // A frame of a microsecond adds next to nothing to the time waiting to be stepped, and the
        // unchanged count is asserted at the end. The usual frame time is restored before that, so
        // that later calls of steps() advance normally.
        const std::uint64_t before = physics().stepCount();
        world().time().setFrameTime(1e-6f);
        world().frame();
        world().time().setFrameTime(1.0f / 60.0f);
        ASSERT_EQ(physics().stepCount(), before);
    }
};

TEST_P(LeaveTogetherTest, WhatStaysWakesFallsAndHearsNoExit) {
    // Its top is at 0.5 m, so crates placed at a height of 1 m stand on it. They are one metre
    // wide at -1, 0 and 1, and so touch each other side by side.
    object("Shelf", {0, 0, 0}).addComponent<BoxCollider>().setSize({6, 1, 2});
    for (const auto& [name, x] : {std::pair{"Left", -1.0f}, {"Middle", 0.0f}, {"Right", 1.0f}}) {
        crate(name, {x, 1, 0});
    }
    // Middle is not among those that leave in any of the cases, so this reference stays valid to
    // the end.
    Rigidbody& middle = *world().find("Middle")->getComponent<Rigidbody>();
    listen(*world().find("Middle"));
    steps(200);
    ASSERT_TRUE(middle.isSleeping());
    ASSERT_GT(firstStep("Middle", TriggerPhase::Enter), 0u);
    const std::uint64_t left = physics().stepCount();
    for (const std::string& name : GetParam().leaving) {
        // Destroyed one after the other with no frame in between, so the physics has to settle
        // them as a group, whatever their order.
        world().destroy(*world().find(name));
    }
    frameWithoutStep();
    // Awake already, with no step run since the destroys: waking belongs to the removal and does
    // not wait for the simulation.
    EXPECT_FALSE(middle.isSleeping());
    steps(30);
    EXPECT_LT(middle.transform().position().y, 0.0f);
    for (const Heard& h : journal) {
        const auto& leaving = GetParam().leaving;
        const bool gone = std::find(leaving.begin(), leaving.end(), h.other) != leaving.end();
        // Only an exit from something that was destroyed is wrong. Middle may well hear one from a
        // neighbour that stayed and fell away from it.
        EXPECT_FALSE(gone && h.phase == TriggerPhase::Exit && h.step > left) << h.other << " at " << h.step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LeaveTogetherTest,
    ::testing::Values(LeaveTogetherCase{"TheShelf", {"Shelf"}},
                      LeaveTogetherCase{"TheShelfThenTheNeighbours", {"Shelf", "Left", "Right"}},
                      LeaveTogetherCase{"TheNeighboursThenTheShelf", {"Left", "Right", "Shelf"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order matters here. The frame lets the removal of the shelf wake the parcel, and sleep()
// comes after it; a wake-up still waiting from the removal would undo the script's order and let
// the parcel fall.
TEST_F(LeaveTogetherTest, ASleepOrderedAfterWhatABodyRestedOnLeftHolds) {
    object("Shelf", {0, 0, 0}).addComponent<BoxCollider>().setSize({4, 1, 4});
    GameObject& parcel = crate("Parcel", {0, 1, 0});
    Rigidbody& body = *parcel.getComponent<Rigidbody>();
    steps(200);
    ASSERT_TRUE(body.isSleeping());
    const float resting = parcel.transform().position().y;
    world().destroy(*world().find("Shelf"));
    frameWithoutStep();
    body.sleep();
    steps(10);
    EXPECT_TRUE(body.isSleeping());
    EXPECT_EQ(parcel.transform().position().y, resting);
}

// A cart (a body with its bed as a child collider) with a parcel asleep on the bed; cart and bed leave in
// one frame, in either order, as objects or as components.
struct CartGoneCase {
    const char* name;
    // Works on objects in two of the cases and on components in the other two. In those the
    // objects remain, and with the body destroyed first the bed is scenery for a moment before it
    // goes.
    void (*leave)(World& world, GameObject& cart, GameObject& bed);
};

class CartGoneTest : public PhysicsTest, public ::testing::WithParamInterface<CartGoneCase> {};

// The bed is 1 m high and stands on the ground, so the parcel on it rests at 1.5 m and has 1 m to
// fall. It must wake whichever part goes first. The 0 from lastStep says that no exit was heard,
// neither from the bed nor from anything else.
TEST_P(CartGoneTest, TheLoadFallsToTheGroundAndHearsNoExit) {
    ground();
    GameObject& cart = object("Cart", {0, 0.5f, 0});
    cart.addComponent<Rigidbody>();
    GameObject& bed = object("Bed", {0, 0.5f, 0}, &cart.transform());
    bed.addComponent<BoxCollider>().setSize({3, 1, 3});
    GameObject& parcel = crate("Parcel", {0, 1.5f, 0});
    listen(parcel);
    steps(200);
    ASSERT_TRUE(parcel.getComponent<Rigidbody>()->isSleeping());
    ASSERT_GT(firstStep("Parcel", TriggerPhase::Enter), 0u);
    GetParam().leave(world(), cart, bed);
    steps(100);
    EXPECT_NEAR(parcel.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(lastStep("Parcel", TriggerPhase::Exit), 0u) << story(journal, "Parcel", "Bed");
}

INSTANTIATE_TEST_SUITE_P(Orders, CartGoneTest,
                         ::testing::Values(CartGoneCase{"BedThenCart",
                                                        [](World& w, GameObject& cart, GameObject& bed) {
                                                            w.destroy(bed);
                                                            w.destroy(cart);
                                                        }},
                                           CartGoneCase{"CartThenBed",
                                                        [](World& w, GameObject& cart, GameObject& bed) {
                                                            w.destroy(cart);
                                                            w.destroy(bed);
                                                        }},
                                           CartGoneCase{"BodyThenCollider",
                                                        [](World& w, GameObject& cart, GameObject& bed) {
                                                            w.destroy(*cart.getComponent<Rigidbody>());
                                                            w.destroy(*bed.getComponent<Collider>());
                                                        }},
                                           CartGoneCase{"ColliderThenBody",
                                                        [](World& w, GameObject& cart, GameObject& bed) {
                                                            w.destroy(*bed.getComponent<Collider>());
                                                            w.destroy(*cart.getComponent<Rigidbody>());
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChangingAColliderTakesEffectAtTheNextStep) {
    ground();
    GameObject& box = crate("Box", {0, 0.5f, 0});
    steps(30);
    // Three metres high with its centre still at 0.5, the box reaches 1 m into the ground. It has
    // to be pushed up until the centre is at half its new height, 1.5.
    box.getComponent<BoxCollider>()->setSize({1, 3, 1});
    steps(60);
    EXPECT_NEAR(box.transform().position().y, 1.5f, 0.03f);
}

// Every way a collider's fields get written after the physics has settled around it.
struct FieldWrite {
    const char* name;
    // The three cases write the same size, so one expected height serves for all: 3 m of box
    // standing on the ground has its centre at 1.5.
    void (*write)(BoxCollider& box, const TypeRegistry& registry);
};

class FieldWriteTest : public PhysicsTest, public ::testing::WithParamInterface<FieldWrite> {};

INSTANTIATE_TEST_SUITE_P(
    Physics, FieldWriteTest,
    ::testing::Values(FieldWrite{"Setter",
                                 [](BoxCollider& box, const TypeRegistry&) {
                                     box.setSize({1, 3, 1});
                                 }},
                      FieldWrite{"Registry",
                                 [](BoxCollider& box, const TypeRegistry& registry) {
                                     const NothingToResolve refs;
                                     // The path of scene data: the field is looked up by name and
                                     // given a JSON value. The setter is not called by the test,
                                     // yet the shape has to be rebuilt.
                                     registry.find("BoxCollider")
                                         ->field("size")
                                         ->read(box, nlohmann::json::array({1, 3, 1}), refs);
                                 }},
                      FieldWrite{"TemplateCopy",
                                 [](BoxCollider& box, const TypeRegistry& registry) {
                                     const KeepTargets same;
                                     BoxCollider tall;
                                     tall.setSize({1, 3, 1});
                                     registry.find("BoxCollider")->field("size")->copy(tall, box, same);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FieldWriteTest, AFieldWrittenAfterTheCrateSettledTakesEffectAtTheNextStep) {
    ground();
    GameObject& box = crate("Box", {0, 0.5f, 0});
    steps(200);
    ASSERT_TRUE(box.getComponent<Rigidbody>()->isSleeping()); // nothing but the write brings it to notice
    // The crate sleeps and its transform does not change, so the write itself has to mark the
    // collider as changed.
    GetParam().write(*box.getComponent<BoxCollider>(), engine.registry);
    steps(60);
    EXPECT_NEAR(box.transform().position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, ScenerySettledUnderAParentFollowsItAfterAMoveAndAReparenting) {
    ground();
    Transform& rack = object("Rack", {0, 0, 0}).transform();
    Transform& holder = object("Holder", {0, 0, 0}, &rack).transform();
    // Two levels below the rack. The move that matters is made on an object that has neither a
    // collider nor a body, and the static collider has to follow all the same.
    GameObject& shelf = object("Shelf", {0, 2, 0}, &holder);
    shelf.addComponent<BoxCollider>().setSize({4, 1, 4});
    GameObject& box = crate("Box", {0, 3, 0});
    steps(80);
    EXPECT_NEAR(box.transform().position().y, 3.0f, 0.03f);

    // The shelf goes from 2 m to 1 m, its top to 1.5, and the box follows it down to 2. It slept
    // or rested on the shelf and has to notice that the support moved.
    rack.setPosition({0, -1, 0}); // two levels up
    steps(80);
    EXPECT_NEAR(box.transform().position().y, 2.0f, 0.03f);

    Transform& lift = object("Lift", {0, 0, 0}).transform();
    // The shelf keeps its place in the world when it changes parents, which is why the box is
    // still expected at 2 m. From here on the lift carries it: at -0.5 the shelf is at 0.5 and the
    // box at 1.5.
    shelf.transform().setParent(&lift);
    rack.setPosition({0, 5, 0}); // the old parent no longer carries it
    steps(80);
    EXPECT_NEAR(box.transform().position().y, 2.0f, 0.03f);
    lift.setPosition({0, -0.5f, 0});
    steps(80);
    EXPECT_NEAR(box.transform().position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, AScaledObjectScalesItsShape) {
    ground();
    GameObject& ball = object("Ball", {0, 5, 0});
    // Three times a radius of 0.5 is 1.5, the height at which the ball's centre comes to rest.
    ball.transform().setLocalScale({3, 3, 3});
    ball.addComponent<SphereCollider>().setRadius(0.5f);
    ball.addComponent<Rigidbody>();
    steps(150);
    EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, ABadSizeIsAnErrorAndTheColliderStillWorks) {
    ground();
    GameObject& box = crate("Box", {0, 2, 0});
    // The setter takes the value as it is; the complaint comes through the log, naming the object
    // and the component, and the simulation runs on.
    box.getComponent<BoxCollider>()->setSize({1, -1, 1});
    steps(100);
    EXPECT_TRUE(logged("Box BoxCollider: shape sizes must be positive"));
    EXPECT_NEAR(box.transform().position().y, 0.0f, 0.05f); // a very thin box resting on the ground
}

// --- hinges -----------------------------------------------------------------------------------------------

class HingeTest : public PhysicsTest {
protected:
    // A bar one metre long hinged at its left end, about the z axis, to the world.
    HingeJoint& door(Vec3 at) {
        // The anchor is in the bar's own space, so for a bar at {0, 5, 0} the pivot is at {-0.5,
        // 5, 0} in the world. With no connectedBody set the hinge holds on to the world. Limits
        // and motor can still be set on the returned joint before the first step.
        GameObject& bar = object("Door", at);
        bar.addComponent<BoxCollider>().setSize({1, 0.1f, 0.1f});
        bar.addComponent<Rigidbody>();
        auto& hinge = bar.addComponent<HingeJoint>();
        hinge.anchor = {-0.5f, 0, 0};
        hinge.axis = Vec3::forward();
        return hinge;
    }
    // The largest angle to either side, read after each step, so that a short overshoot past a
    // limit is seen and not just the angle at the end.
    float maxSwing(HingeJoint& hinge, int count) {
        float most = 0.0f;
        for (int i = 0; i < count; ++i) {
            steps(1);
            most = std::max(most, std::fabs(hinge.angle()));
        }
        return most;
    }
};

TEST_F(HingeTest, AFreeHingeSwingsDownAboutItsAnchor) {
    HingeJoint& hinge = door({0, 5, 0});
    steps(40);
    // Turning down about +z is turning negatively; the anchor stays where it was.
    EXPECT_LT(hinge.angle(), -60.0f);
    // The anchor carried back into world space from the bar's present pose. If the joint gave way,
    // this point would have left the pivot.
    const Vec3 anchor = hinge.transform().transformPoint(hinge.anchor);
    EXPECT_TRUE(approxEqual(anchor, Vec3{-0.5f, 5, 0}, 0.01f));
}

TEST_F(HingeTest, LimitsHoldTheAngle) {
    HingeJoint& hinge = door({0, 5, 0});
    hinge.useLimits = true;
    hinge.minAngle = -20.0f;
    hinge.maxAngle = 20.0f;
    EXPECT_LT(maxSwing(hinge, 100), 23.0f); // the limit gives a little, as soft limits do
    // Gravity turns the bar in the negative sense, so it comes to rest on the lower limit.
    EXPECT_NEAR(hinge.angle(), -20.0f, 2.0f);
}

TEST_F(HingeTest, TheAngleReadsPositiveTurningAboutTheAxisAndAMotorDrivesIt) {
    HingeJoint& hinge = door({0, 5, 0});
    hinge.getComponent<Rigidbody>()->setUseGravity(false);
    hinge.useMotor = true;
    hinge.targetVelocity = 90.0f;
    hinge.motorForce = 100.0f;
    // 25 steps are half a second, and 90 degrees a second makes 45. With gravity off the motor has
    // only the bar's inertia to overcome.
    steps(25);
    EXPECT_NEAR(hinge.angle(), 45.0f, 3.0f);
    EXPECT_NEAR(hinge.transform().eulerAngles().z, hinge.angle(), 0.5f);
}

TEST_F(HingeTest, AHingeBetweenTwoBodiesKeepsThemTogether) {
    GameObject& frame = crate("Frame", {0, 5, 0});
    frame.getComponent<Rigidbody>()->setIsKinematic(true);
    // The bar's left end is at 0.5, the right face of the frame. The frame is kinematic and stays
    // put, so the pivot is expected to stay there as well.
    HingeJoint& hinge = door({1, 5, 0});
    hinge.connectedBody = frame.getComponent<Rigidbody>();
    steps(60);
    EXPECT_LT(hinge.angle(), -60.0f);
    const Vec3 anchor = hinge.transform().transformPoint(hinge.anchor);
    EXPECT_TRUE(approxEqual(anchor, Vec3{0.5f, 5, 0}, 0.01f));
}

// A 500 kg bar hanging 3 m below a kinematic hook.
class HookTest : public PhysicsTest {
protected:
    GameObject* hook = nullptr;
    GameObject* bar = nullptr;
    HingeJoint* joint = nullptr;

    void SetUp() override {
        hook = &object("Hook", {0, 10, 0});
        hook->addComponent<SphereCollider>().setRadius(0.2f);
        hook->addComponent<Rigidbody>().setIsKinematic(true);
        bar = &object("Bar", {0, 7, 0});
        bar->addComponent<BoxCollider>().setSize({0.3f, 3, 0.3f});
        bar->addComponent<Rigidbody>().setMass(500.0f);
        joint = &bar->addComponent<HingeJoint>();
        // 3 m above the bar's centre at 7 m, so the pivot is the hook's centre at 10 m. The bar
        // reaches up to 8.5 m and does not touch the hook's sphere; the joint alone carries it.
        joint->anchor = {0, 3, 0};
        joint->connectedBody = hook->getComponent<Rigidbody>();
    }
    Rigidbody& load() { return *bar->getComponent<Rigidbody>(); }
    void sleepThere() {
        // Eight seconds, as a load on a joint takes longer to come to rest than a crate on the
        // ground.
        steps(400);
        ASSERT_TRUE(load().isSleeping());
    }
};

TEST_F(HookTest, AStillLoadFollowsItsHookWhenTheHookMoves) {
    sleepThere();
    // The script moves the hook and leaves the sleeping bar alone, so the bar has to be woken
    // through the joint. After 250 steps the hook has gone 5 m; the load may swing up to 1 m from
    // it.
    hook->addComponent<Conveyor>().velocity = {1, 0, 0};
    steps(250);
    EXPECT_NEAR(bar->transform().position().x, hook->transform().position().x, 1.0f);
    EXPECT_NEAR(bar->transform().position().y, 7.0f, 0.5f);
}

TEST_F(HookTest, ALoadLetsGoOfAHookThatLeavesAndHangsAgainFromWhereItIsWhenTheHookComesBack) {
    sleepThere();
    Rigidbody& hookBody = *hook->getComponent<Rigidbody>();
    hookBody.setEnabled(false);
    // Half a second of free fall is nearly 1.3 m, from 7 m to about 5.7.
    steps(25);
    const float fallen = bar->transform().position().y;
    EXPECT_LT(fallen, 6.0f) << "it woke and fell rather than hinging to where the hook was";
    hookBody.setEnabled(true);
    steps(100);
    // Held again, at the pose it had when the hook came back, not pulled up to the old one.
    EXPECT_NEAR(bar->transform().position().y, fallen, 0.3f);
}

TEST_F(HookTest, AChainTornDownInOneFrameLetsGoOfWhatHungFromIt) {
    // A second bar below the first, and a third below that; hook and first bar go in one frame.
    std::vector<GameObject*> chain{bar};
    // The links hang at 4 m and 1 m, with their anchors at their upper ends. Those meet the lower
    // end of the part above: 5.5 for the first link, 2.5 for the second.
    for (int i = 0; i < 2; ++i) {
        GameObject& next = object("Link", {0, 7.0f - 3.0f * static_cast<float>(i + 1), 0});
        next.addComponent<BoxCollider>().setSize({0.3f, 3, 0.3f});
        next.addComponent<Rigidbody>().setMass(100.0f);
        auto& link = next.addComponent<HingeJoint>();
        link.anchor = {0, 1.5f, 0};
        // chain.back() is the part added last, so a link is joined to the one right above it, and
        // the first of them to the bar.
        link.connectedBody = chain.back()->getComponent<Rigidbody>();
        chain.push_back(&next);
    }
    sleepThere();
    const float before = chain[2]->transform().position().y;
    // Hook and bar go with no step between them. The first link's joint loses the body it was
    // connected to, while the joint between the two links stays whole.
    world().destroy(*hook);
    world().destroy(*bar);
    // Ten steps of free fall are about 0.2 m, more than the 0.15 m asked for. The distance between
    // the links has to stay at the 3 m it was before.
    steps(10);
    // The second bar lost its body and fell, the third still hangs from it and fell with it.
    EXPECT_LT(chain[1]->transform().position().y, 4.0f - 0.15f);
    EXPECT_NEAR(chain[2]->transform().position().y - chain[1]->transform().position().y, before - 4.0f,
                0.05f);
}

TEST_F(HookTest, ASwingingLoadSettlesOnTheDefaultDamping) {
    steps(1);
    // Let go at 18° from hanging straight down.
    const Quat swung = Quat::euler(18, 0, 0);
    // Rotation and position are set to fit each other: the centre goes 3 m from the hook along the
    // turned bar, so the anchor is still at the hook and the joint has no gap to pull shut.
    bar->transform().setRotation(swung);
    bar->transform().setPosition(Vec3{0, 10, 0} + swung * Vec3{0, -3, 0});
    steps(450);
    float most = 0.0f;
    // The largest angle over a whole second is taken, since a load still swinging could be passing
    // through zero at a single reading.
    for (int i = 0; i < 50; ++i) {
        steps(1);
        most = std::max(most, std::fabs(joint->angle()));
    }
    EXPECT_LT(most, 5.0f);
}

TEST_F(PhysicsTest, TheDrawnPoseMovesEveryFrameThoughStepsComeEveryOneAndAHalf) {
    // No gravity and nothing in its way, so the true position is 6 m/s times the simulated time
    // and can be compared at any frame.
    GameObject& b = ball("Ball", {0, 0, 0}, {6, 0, 0});
    steps(3);
    float last = b.getComponent<Rigidbody>()->drawnPose().position.x;
    for (int i = 0; i < 12; ++i) {
        world().frame();
        const float x = b.getComponent<Rigidbody>()->drawnPose().position.x;
        // A steady 0.1 m a frame, one step behind the frame's time.
        EXPECT_NEAR(x - last, 6.0f / 60.0f, 1e-3f);
        // Drawn one step late: at 0.1 s the ball is shown where it was at 0.08 s, at 0.48 m.
        EXPECT_NEAR(x, 6.0f * static_cast<float>(world().time().time() - Time::fixedStep), 1e-3f);
        last = x;
    }
}

// Carries its object 2 m along x in the first second of the game, moved once per frame as scripts move
// things.
class Trolley : public Component {
public:
    void update() override {
        // Worked out from the clock and not added up, so the trolley is at the same place at the
        // same time whatever the frame rate. Past one second it stands still at 2 m.
        const float t = std::min(static_cast<float>(world().time().time()), 1.0f);
        transform().setPosition({2.0f * t, 10, 0});
    }
};

// How far the bar swings when a trolley carries its hook, at a given frame time.
float swingAtFrameTime(float frameTime) {
    // Builds a world of its own for each call, so that the runs compared differ in frame time
    // alone.
    Engine engine;
    World& world = *engine.world;
    world.time().setFrameTime(frameTime);
    GameObject& hook = world.createObject("Hook");
    hook.transform().setPosition({0, 10, 0});
    hook.addComponent<Rigidbody>().setIsKinematic(true);
    hook.addComponent<Trolley>();
    GameObject& bar = world.createObject("Bar");
    bar.transform().setPosition({0, 7, 0});
    bar.addComponent<BoxCollider>().setSize({0.3f, 3, 0.3f});
    bar.addComponent<Rigidbody>().setMass(500.0f);
    auto& joint = bar.addComponent<HingeJoint>();
    joint.anchor = {0, 3, 0};
    // The trolley travels along x, so the load has to be free to swing about z.
    joint.axis = Vec3::forward();
    joint.connectedBody = hook.getComponent<Rigidbody>();
    float most = 0.0f;
    // One second of travel and three more of swinging after the stop. Game time ends the loop, as
    // the number of frames differs from call to call.
    while (world.time().time() < 4.0) {
        world.frame();
        most = std::max(most, std::fabs(joint.angle()));
    }
    return most;
}

TEST(FrameRate, AHookSwingsItsLoadAlikeAtFrameRatesAboveThePhysicsRate) {
    const float at60 = swingAtFrameTime(1.0f / 60.0f);
    EXPECT_GT(at60, 3.0f); // it does swing
    // At two frames to one, the hook's path is cut into smaller pieces between the same steps, and
    // that must hardly change the swing.
    EXPECT_NEAR(swingAtFrameTime(1.0f / 120.0f), at60, 0.5f);
    // Slower frames than steps move the hook in every other step only: the load still swings with it.
    EXPECT_GT(swingAtFrameTime(1.0f / 30.0f), 3.0f);
}

TEST_F(HookTest, AHookedPartMovedAsideSwingsBackUnderItsHook) {
    steps(10);
    // This puts the bar's anchor at {2, 11, 0}, well away from the hook. The joint has to pull it
    // back and the swing has to die down within 8 s.
    bar->transform().setPosition({2, 8, 0}); // as a scenario's move does
    steps(400);
    EXPECT_NEAR(bar->transform().position().x, 0.0f, 0.3f);
    EXPECT_NEAR(bar->transform().position().y, 7.0f, 0.1f);
}

TEST_F(HookTest, AFastLiftLeavesNoLastingOffsetAtTheJoint) {
    steps(5);
    // 5 m/s for 50 steps lifts the hook by 5 m, starting and stopping at once. The pull may open
    // the joint for a moment.
    hook->addComponent<Conveyor>().velocity = {0, 5, 0};
    steps(50);
    hook->getComponent<Conveyor>()->setEnabled(false);
    steps(150);
    // Where the bar believes its pivot to be. Three seconds after the stop it must lie within a
    // centimetre of the hook.
    const Vec3 pivot = bar->transform().transformPoint(joint->anchor);
    EXPECT_LT(distance(pivot, hook->transform().position()), 0.01f);
}

struct LetGoCase {
    const char* name;
    bool swinging;
    // Runs with the load either asleep or swinging, as told by the flag above; a sleeping one has
    // to be woken by the loss of its joint.
    void (*letGo)(World& world, GameObject& hook, HingeJoint& joint);
};

class LetGoTest : public HookTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(LetGoTest, ALoadLetGoFallsInsteadOfHangingInTheAir) {
    sleepThere();
    if (GetParam().swinging) {
        // A push of 2 m/s wakes the load and sets it swinging, so the hook is lost in
        // mid-movement.
        load().setVelocity({2, 0, 0});
        steps(10);
    }
    GetParam().letGo(world(), *hook, *joint);
    steps(50);
    EXPECT_LT(bar->transform().position().y, 3.0f); // fell well over a metre in a second
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LetGoTest,
    ::testing::Values(
        LetGoCase{"HookDestroyedAsleep", false, [](World& w, GameObject& h, HingeJoint&) { w.destroy(h); }},
        LetGoCase{"HookDestroyedSwinging", true, [](World& w, GameObject& h, HingeJoint&) { w.destroy(h); }},
        LetGoCase{"HookBodyDestroyedSwinging", true,
                  [](World& w, GameObject& h, HingeJoint&) { w.destroy(*h.getComponent<Rigidbody>()); }},
        LetGoCase{"JointDisabledAsleep", false,
                  [](World&, GameObject&, HingeJoint& j) { j.setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HingeTest, AHingeWithoutABodyIsAnError) {
    // Nothing on this object can move, so the hinge has nothing to hold. It is logged as an error
    // at a step, and the world goes on.
    object("Loose", {0, 0, 0}).addComponent<HingeJoint>();
    steps(2);
    EXPECT_TRUE(logged("Loose: HingeJoint needs a Rigidbody on its object"));
}

// --- determinism ------------------------------------------------------------------------------------------

std::vector<float> tumble() {
    // Everything is made within the call, so two runs share no state that could make them agree or
    // differ.
    Engine engine;
    World& world = *engine.world;
    world.createObject("Ground").addComponent<GroundCollider>();
    std::vector<GameObject*> things;
    for (int i = 0; i < 12; ++i) {
        GameObject& thing = world.createObject("Thing" + std::to_string(i));
        // Three columns 0.3 m apart, with 1.1 m of height from one thing to the next: they land on
        // one another and tumble, which gives many contacts whose order could matter.
        thing.transform().setPosition(
            {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f});
        thing.transform().setEulerAngles({10.0f * static_cast<float>(i), 7.0f * static_cast<float>(i), 3});
        if (i % 3 == 0) {
            thing.addComponent<SphereCollider>();
        } else if (i % 3 == 1) {
            thing.addComponent<CapsuleCollider>().setHeight(1.5f);
        } else {
            thing.addComponent<BoxCollider>();
        }
        thing.addComponent<Rigidbody>();
        things.push_back(&thing);
    }
    // Four seconds, which is 200 physics steps.
    for (int i = 0; i < 240; ++i) {
        world.frame();
    }
    std::vector<float> state;
    for (const GameObject* thing : things) {
        const Vec3 p = thing->transform().position();
        const Quat q = thing->transform().rotation();
        // Seven numbers for each of the 12 things, 84 in all, in the order they were made.
        state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return state;
}

TEST(PhysicsDeterminism, TwoIdenticalRunsEndInTheSameBits) {
    const std::vector<float> first = tumble();
    const std::vector<float> second = tumble();
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes and not values: 0.0 and -0.0 are equal as floats but differ here, so even a
    // change of sign in a zero would show.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    EXPECT_LT(first[1], 5.0f); // they did fall and tumble
}

// --- scene data -------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, ColliderBodyAndJointFieldsAreRegisteredByName) {
    // These names are what scene data refers to, so renaming a field in the registry breaks
    // existing scenes. The list asks for presence and lets a type have further fields.
    const struct {
        const char* type;
        std::vector<const char*> fields;
    } expected[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        {"GroundCollider", {"isTrigger", "center"}},
        {"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "constraints"}},
        {"HingeJoint",
         {"connectedBody", "anchor", "axis", "useLimits", "minAngle", "maxAngle", "useMotor",
          "targetVelocity", "motorForce"}},
        {"WheelCollider",
         {"radius", "suspensionDistance", "spring", "damper", "motorTorque", "brakeTorque", "steerAngle"}},
    };
    for (const auto& type : expected) {
        const TypeInfo* info = engine.registry.find(type.type);
        // The pointer is used in the loop below, so an unknown type has to end the test here.
        ASSERT_NE(info, nullptr) << type.type;
        for (const char* field : type.fields) {
            EXPECT_NE(info->field(field), nullptr) << type.type << "." << field;
        }
    }
}

TEST_F(PhysicsTest, ConstraintsReadAndWriteAsNames) {
    GameObject& box = crate("Box", {0, 0, 0});
    auto& body = *box.getComponent<Rigidbody>();
    const FieldInfo& field = *engine.registry.find("Rigidbody")->field("constraints");
    const NothingToResolve refs;
    // Spaces around the bar are accepted when reading. The text written back has none, and
    // FreezeRotation comes out as its three axes, so what is read and what is written need not
    // look alike.
    field.read(body, "FreezePositionY | FreezeRotation", refs);
    EXPECT_EQ(body.constraints(),
              RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(field.write(body), "FreezePositionY|FreezeRotationX|FreezeRotationY|FreezeRotationZ");
    // A list of names is the second form accepted. It replaces the earlier value and is not added
    // to it: the Y and rotation flags are gone.
    field.read(body, nlohmann::json::array({"FreezePositionX"}), refs);
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezePositionX);
    field.read(body, "None", refs);
    EXPECT_EQ(field.write(body), "None");
    try {
        // The name has to be refused before anything is stored, so that a failed read leaves the
        // body with the None it had.
        field.read(body, "FreezeSideways", refs);
        FAIL() << "an unknown name must not read";
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown constraint \"FreezeSideways\""), std::string::npos);
    }
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::None); // left as it was
}

TEST_F(PhysicsTest, TheContentCheckReportsBadPhysicsData) {
    GameObject& box = crate("Box", {0, 0, 0});
    box.getComponent<BoxCollider>()->setSize({1, 0, 1});
    box.getComponent<Rigidbody>()->setMass(0.0f);
    // Validation looks at the component's fields and needs no step, so bad data is found without
    // running the world. The whole list is compared, so a second problem would fail the test as
    // well.
    const auto boxProblems = engine.registry.find("BoxCollider")->validate(*box.getComponent<BoxCollider>());
    const auto bodyProblems = engine.registry.find("Rigidbody")->validate(*box.getComponent<Rigidbody>());
    EXPECT_EQ(boxProblems, std::vector<std::string>{"size must be positive on every axis"});
    EXPECT_EQ(bodyProblems, std::vector<std::string>{"mass must be positive"});
}

} // namespace
} // namespace sw::test
