/*
 * Tests how a machine's park bar fills and drains as it enters and leaves trigger zones, and when
 * the carrier acts on a full bar. A test places a zone, builds the machine with a ParkRule, moves
 * it by hand and runs frames. Two steps take part in a frame: physics reports the zone and acts on
 * a full bar, then the carrier's update moves the bar. That order explains why a bar that fills in
 * one frame is acted on in a later one.
 */
#include "missions/ground/ParkZoneCarrier.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "tests/HostedGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sitework::ground::test {
namespace {

// A carrier that only notes its full bars.
class ProbeCarrier : public ParkZoneCarrier {
public:
    explicit ProbeCarrier(ParkRule rule)
        : ParkZoneCarrier(rule) {}
    std::vector<std::string> fullBars;
    // The bar moves just through this call, so a carrier that leaves it out of its update would
    // stand still.
    void update() override { parkBarStep(); }

protected:
    void fullBar(sw::GameObject& zone) override { fullBars.push_back(zone.name()); }
};

// A park zone at the origin, and a machine on a kinematic body that starts 10 m away.
class ParkZoneTest : public sitework::test::HostedGame {
protected:
    ParkZoneTest()
        : HostedGame("tests/machines/fixtures") {}

    sw::Image* bar = nullptr;
    sw::GameObject* machine = nullptr;
    ProbeCarrier* carrier = nullptr;

    // The box reaches 2 m from its centre along x and z, so a machine at x = 10 is clear of a zone
    // at the origin. As a trigger it reports contact without pushing.
    sw::GameObject& zone(const std::string& name, const std::string& tag, sw::Vec3 at = {}) {
        sw::GameObject& object = world().createObject(name);
        object.setTag(tag);
        object.transform().setPosition(at);
        auto& volume = object.addComponent<sw::BoxCollider>();
        volume.setIsTrigger(true);
        volume.setSize({4, 2, 4});
        return object;
    }

    // Must run before moveTo(), which needs the machine. The filler is assigned before any frame
    // runs, so the first bar step already has its image.
    void build(ParkZoneCarrier::ParkRule rule) {
        bar = &world().createObject("Bar").addComponent<sw::Image>();
        bar->setFillAmount(0.0f);
        machine = &world().createObject("Machine");
        machine->transform().setPosition({10, 0, 0});
        machine->addComponent<sw::Rigidbody>().setIsKinematic(true);
        auto& trigger = machine->addComponent<sw::BoxCollider>();
        trigger.setIsTrigger(true);
        carrier = &machine->addComponent<ProbeCarrier>(rule);
        carrier->filler = bar;
    }
    void moveTo(sw::Vec3 at) { machine->transform().setPosition(at); }
};

TEST_F(ParkZoneTest, TheBarFillsAtTheRateAndTheCarrierActsOnTheNextPhysicsStepAtFull) {
    zone("Spot", "park");
    build({.fillRate = 0.2f});
    moveTo({});
    int frame = 0;
    // The frame limit ends the loop if the bar fails to fill; the checks below then report it.
    while (bar->fillAmount() < 1.0f && frame < 600) {
        world().frame();
        ++frame;
    }
    EXPECT_TRUE(carrier->ispark);
    // At 0.2 a second an empty bar takes 5 s.
    EXPECT_NEAR(world().time().time(), 5.0, 0.05); // from the first stay, in the second frame
    EXPECT_TRUE(carrier->fullBars.empty()) << "the frame's physics ran before its bar step";
    frames(2);
    ASSERT_FALSE(carrier->fullBars.empty());
    EXPECT_EQ(carrier->fullBars.front(), "Spot");
}

TEST_F(ParkZoneTest, LeavingDrainsTheBarAndComingBackResumesFromWhereItStood) {
    zone("Spot", "park");
    build({.fillRate = 0.2f});
    moveTo({});
    seconds(3.0f);
    moveTo({10, 0, 0});
    // Gives a physics step the chance to notice the leave. The bar moves by less than 0.01 in that
    // time, so it still reads about 3 × 0.2 = 0.6.
    frames(2);
    EXPECT_FALSE(carrier->ispark);
    const float left = bar->fillAmount();
    EXPECT_NEAR(left, 0.6f, 0.02f);
    moveTo({});
    frames(2);
    EXPECT_TRUE(carrier->ispark);
    EXPECT_NEAR(bar->fillAmount(), left, 0.01f);
    seconds(1.0f);
    EXPECT_NEAR(bar->fillAmount(), left + 0.2f, 0.02f);
}

TEST_F(ParkZoneTest, PausedTheBarHoldsAndNoStayArrives) {
    zone("Spot", "park");
    build({.fillRate = 0.2f});
    moveTo({});
    seconds(2.0f);
    const float held = bar->fillAmount();
    world().time().setScale(0.0f);
    // Moved out during the pause on purpose: contacts change in physics steps, and none run at a
    // time scale of 0.
    moveTo({10, 0, 0});
    seconds(3.0f);
    EXPECT_EQ(bar->fillAmount(), held);
    EXPECT_TRUE(carrier->ispark) << "no physics step, so no leave either";
}

TEST_F(ParkZoneTest, OnlyTheZoneTagsCount) {
    zone("Crate", "Untagged");
    zone("Meet", "meetPoint", {0, 0, 0.5f});
    build({.fillRate = 0.2f});
    // A full bar inside both zones would trigger the carrier if either tag counted. Without
    // meetPoint in the rule neither does, and the bar drains.
    bar->setFillAmount(1.0f);
    moveTo({});
    frames(3);
    EXPECT_FALSE(carrier->ispark);
    EXPECT_TRUE(carrier->fullBars.empty());
    EXPECT_LT(bar->fillAmount(), 1.0f);
}

TEST_F(ParkZoneTest, AMeetPointCarrierTakesBothTags) {
    zone("Meet", "meetPoint");
    build({.fillRate = 0.2f, .meetPoint = true});
    moveTo({});
    frames(2);
    EXPECT_TRUE(carrier->ispark);
}

TEST_F(ParkZoneTest, ACarrierThatMarksNoZoneDrainsTheBarButActsWhenAnotherFilledIt) {
    zone("Spot", "park");
    // With frame and physics step of equal length, frames(1) below runs exactly one step, so one
    // call to fullBar() can be expected.
    world().time().setFrameTime(sw::Time::fixedStep); // one physics step a frame
    build({.fillRate = 0.1f, .marksZone = false});
    bar->setFillAmount(0.5f);
    moveTo({});
    seconds(1.0f);
    EXPECT_FALSE(carrier->ispark);
    // Though inside the zone, the bar drains: 0.5 less 0.1 a second for 1 s.
    EXPECT_NEAR(bar->fillAmount(), 0.4f, 0.01f);
    EXPECT_TRUE(carrier->fullBars.empty());
    // Filled from outside. The next frame's physics sees it full before the bar step drains it
    // again.
    bar->setFillAmount(1.0f);
    frames(1);
    EXPECT_EQ(carrier->fullBars.size(), 1u);
}

TEST_F(ParkZoneTest, WithoutAZoneTheBarDrainsToZeroAndStays) {
    build({.fillRate = 0.2f});
    bar->setFillAmount(0.3f);
    // 0.3 is gone after 1.5 s at 0.2 a second; the rest of the time shows that the bar stops at
    // exactly 0.
    seconds(3.0f);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
}

} // namespace
} // namespace sitework::ground::test
