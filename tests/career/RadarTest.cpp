/*
 * Follows the minimap from a destination's start to its replacement or the loss of the radar. A
 * destination gets two markers, a blip at its position and a border marker, held in radarObjecs
 * and borderObjects. The layer decides which one shows: the one in use is on Radar and the other
 * on Invisible. The tests move the player or activate objects, run a frame, then compare layers,
 * positions and marker counts.
 */
#include "career/RadarScript.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "tests/career/MissionFixture.h"

#include <algorithm>

namespace sitework::career::test {
namespace {

class Radar : public MissionTest {
protected:
    Radar() {
        world().scenes().loadScene("Radar");
        frames(2);
        // value() throws for an unknown name, so a missing layer stops the test instead of
        // matching the initial 0.
        radarLayer = world().registry().layers().find("Radar").value();
        invisibleLayer = world().registry().layers().find("Invisible").value();
    }

    RadarScript& radar() { return component<RadarScript>("Radar"); }
    sw::GameObject& blip() { return *radar().radarObjecs.at(0); }
    sw::GameObject& border() { return *radar().borderObjects.at(0); }
    // Inactive objects are not found by name; the fixture's are few.
    void activate(const std::string& name) {
        for (const auto& o : world().objects()) {
            if (o->name() == name) {
                o->setActive(true);
            }
        }
    }
    std::size_t markersInTheScene() {
        return static_cast<std::size_t>(
            std::count_if(world().objects().begin(), world().objects().end(), [](const auto& object) {
                // Clones are counted by name across the world, so markers that the radar's lists
                // no longer hold are included.
                return object->name() == "Marker(Clone)" && object->activeInHierarchy();
            }));
    }

    int radarLayer = 0;
    int invisibleLayer = 0;
};

TEST_F(Radar, ADestinationStartingMakesAPairOfMarkersOnIt) {
    EXPECT_TRUE(object("Depot").activeInHierarchy());
    ASSERT_EQ(radar().radarObjecs.size(), 1u);
    ASSERT_EQ(radar().borderObjects.size(), 1u);
    EXPECT_EQ(markersInTheScene(), 2u);
    EXPECT_TRUE(sw::approxEqual(blip().transform().position(), {0, 0, 50}));
    // Lying flat, tilted by the destination's quaternion components rather than its angles.
    const sw::Quat q = object("Depot").transform().rotation();
    EXPECT_TRUE(sw::approxEqual(blip().transform().rotation(), sw::Quat::euler(90.0f, q.y, q.z)));
}

TEST_F(Radar, ADestinationExactlyAtTheSwitchDistanceShowsItsBlip) {
    // The switch distance itself still counts as near; the border marker takes over beyond it.
    EXPECT_EQ(blip().layer(), radarLayer);
    EXPECT_EQ(border().layer(), invisibleLayer);
}

TEST_F(Radar, AFartherDestinationShowsTheBorderMarkerOnTheRim) {
    object("Player").transform().setPosition({0, 0, -10});
    frames(1);
    EXPECT_EQ(blip().layer(), invisibleLayer);
    EXPECT_EQ(border().layer(), radarLayer);
    // From z -10 the destination at z 50 is 60 away. The marker is held 50 from the player, so -10
    // + 50 = 40.
    EXPECT_TRUE(sw::approxEqual(border().transform().position(), {0, 0, 40}));

    // At z 5 the destination is 45 away, within the switch distance, so the layers swap back.
    object("Player").transform().setPosition({0, 0, 5});
    frames(1);
    EXPECT_EQ(blip().layer(), radarLayer);
    EXPECT_EQ(border().layer(), invisibleLayer);
}

TEST_F(Radar, TheMapFollowsThePlayerAndTurnsOnlyWithItsHeading) {
    object("Player").transform().setPosition({5, 2, 3});
    object("Player").transform().setEulerAngles({0, 30, 0});
    frames(1);
    EXPECT_TRUE(sw::approxEqual(object("Radar").transform().position(), {5, 2, 3}));
    EXPECT_TRUE(sw::approxEqual(object("Radar").transform().rotation(), sw::Quat::euler(0, 30, 0)));
}

TEST_F(Radar, ChangeTrackedObjectsClearsBothMarkers) {
    radar().ChangeTrackedObjects();
    frames(1);
    EXPECT_TRUE(radar().radarObjecs.empty());
    EXPECT_TRUE(radar().borderObjects.empty());
    // Empty lists do not prove that the markers have left the scene, so they are counted as well.
    EXPECT_EQ(markersInTheScene(), 0u);
    // The map still follows the player.
    object("Player").transform().setPosition({1, 0, 1});
    frames(1);
    EXPECT_TRUE(sw::approxEqual(object("Radar").transform().position(), {1, 0, 1}));
}

TEST_F(Radar, ANextDestinationLeavesTheOldMarkersWhereTheyAre) {
    // Kept now, because blip() returns the new destination's marker after the change.
    sw::GameObject* oldBlip = &blip();
    activate("YardSign");
    frames(1);
    // Two pairs: the old one stays in the scene although the lists now start with the new one.
    EXPECT_EQ(markersInTheScene(), 4u);
    EXPECT_TRUE(sw::approxEqual(blip().transform().position(), {30, 0, 0}));
    EXPECT_TRUE(sw::approxEqual(oldBlip->transform().position(), {0, 0, 50}));
}

// The minimap's scene is gone: a destination starting elsewhere has nothing to mark and nothing breaks.
TEST_F(Radar, ADestinationWithoutARadarMarksNothing) {
    world().destroy(object("Radar"));
    frames(1);
    activate("YardSign");
    frames(1);
    EXPECT_TRUE(object("Yard").activeInHierarchy());
    // These are the first destination's pair, which outlives the radar; another pair would make 4.
    EXPECT_EQ(markersInTheScene(), 2u);
    EXPECT_TRUE(world().log().lines().empty());
}

} // namespace
} // namespace sitework::career::test
