/*
 * Checks the object layer of an engine world: lookup by name, path, tag and type, references whose
 * target is destroyed, and instantiation of a whole hierarchy. These tests share a fixture, and
 * gtest builds a new one for each test, so objects made in one are not seen in another.
 * Destruction and the first update are checked only after world.frame() has run. Two plain tests
 * need no world: one steps key state from frame to frame, the other draws from two equally seeded
 * generators side by side.
 */
#include "platform/TypeRegistry.h"
#include "tests/platform/EngineFixture.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// A template-like fixture: a turret that points at its own barrel and at something outside itself.
struct Turret : Component {
    Ref<GameObject> barrel;
    Ref<GameObject> target;
    Ref<Probe> barrelProbe;
    int shots = 0;
    static void registerType(TypeRegistry& registry) {
        registry.add<Turret>("Turret")
            .field("barrel", &Turret::barrel)
            .field("target", &Turret::target)
            .field("barrelProbe", &Turret::barrelProbe)
            .field("shots", &Turret::shots);
    }
};

struct ObjectTest : ::testing::Test {
    // Must stay above world, which is initialised from it; members are built in declaration order.
    Engine engine{{&Probe::registerType, &Turret::registerType}};
    World& world = *engine.world;
};

TEST_F(ObjectTest, FindsActiveObjectsByNamePathTagAndType) {
    GameObject& canvas = world.createObject("Canvas");
    GameObject& text = world.createObject("Text", &canvas.transform());
    text.setTag("Player");
    GameObject& hidden = world.createObject("Hidden");
    hidden.addComponent<Probe>();
    hidden.setTag("Player");
    // Carries both the tag and a Probe, so the lookups below fail if they stop skipping inactive
    // objects.
    hidden.setActive(false);

    EXPECT_EQ(world.find("Text"), &text);
    EXPECT_EQ(world.find("Canvas/Text"), &text);
    EXPECT_EQ(world.find("Nope/Text"), nullptr);
    // Path segments must match whole: a cut or lengthened name, an empty segment, and a leading or
    // trailing slash each find nothing.
    for (const char* near :
         {"anvas/Text", "XCanvas/Text", "Canvas/Tex", "Canvas//Text", "/Canvas/Text", "Text/"}) {
        EXPECT_EQ(world.find(near), nullptr) << near;
    }
    EXPECT_EQ(world.find("Hidden"), nullptr) << "lookups see active objects only";
    EXPECT_EQ(world.findObjectsWithTag("Player"), (std::vector<GameObject*>{&text}));
    EXPECT_EQ(world.findWithTag("Player"), &text) << "the first active object with the tag";
    EXPECT_EQ(world.findObjectOfType<Probe>(), nullptr);
    // Passing true brings inactive objects into the search.
    EXPECT_NE(world.findObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(canvas.transform().find("Text"), &text.transform());
    EXPECT_EQ(canvas.transform().child(0), &text.transform());
    EXPECT_EQ(canvas.transform().child(1), nullptr);
    EXPECT_EQ(text.path(), "Canvas/Text");
}

TEST_F(ObjectTest, ReferencesReadEmptyOnceTheTargetIsDestroyed) {
    GameObject& object = world.createObject("a");
    Ref<GameObject> toObject(object);
    Ref<Probe> toComponent(object.addComponent<Probe>());
    // A Ref to a component converts to a Ref to its base and still follows the same object, so it
    // must empty along with the others.
    Ref<Component> asBase = toComponent;
    EXPECT_EQ(asBase.get(), toComponent.get());
    world.destroy(object);
    world.frame();
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    EXPECT_EQ(asBase.get(), nullptr);
    // Using an empty Ref through the arrow throws instead of dereferencing null.
    EXPECT_THROW(toComponent->Ping(), NullReference);
}

TEST_F(ObjectTest, InstantiateCopiesTheHierarchyAndRemapsInnerReferences) {
    GameObject& outside = world.createObject("Outside");
    GameObject& original = world.createObject("Turret");
    GameObject& barrel = world.createObject("Barrel", &original.transform());
    barrel.transform().setLocalPosition({0, 1, 0});
    barrel.setTag("barrel");
    Probe& barrelProbe = barrel.addComponent<Probe>();
    Turret& turret = original.addComponent<Turret>();
    // Two references point inside the hierarchy being copied and one points outside; the copy must
    // redirect the first two and keep the third.
    turret.barrel = Ref<GameObject>(barrel);
    turret.barrelProbe = Ref<Probe>(barrelProbe);
    turret.target = Ref<GameObject>(outside);
    turret.shots = 7;

    GameObject& copy = world.instantiate(original, Vec3{10, 0, 0}, Quat::identity());
    EXPECT_EQ(copy.name(), "Turret(Clone)");
    const Turret& copied = *copy.getComponent<Turret>();
    // Stops the test here if the child is missing, since the next line dereferences child(0).
    ASSERT_EQ(copy.transform().childCount(), 1u);
    GameObject& copiedBarrel = copy.transform().child(0)->gameObject();
    EXPECT_EQ(copied.barrel.get(), &copiedBarrel);
    EXPECT_EQ(copied.barrelProbe.get(), copiedBarrel.getComponent<Probe>());
    EXPECT_EQ(copied.target.get(), &outside) << "references outside the template are kept";
    EXPECT_EQ(copied.shots, 7);
    EXPECT_EQ(copiedBarrel.tag(), "barrel");
    // The barrel keeps its local offset under the moved root: (10, 0, 0) + (0, 1, 0) = (10, 1, 0).
    EXPECT_TRUE(approxEqual(copiedBarrel.transform().position(), Vec3{10, 1, 0}));
    EXPECT_EQ(copiedBarrel.getComponent<Probe>()->updates, 0);
    world.frame();
    EXPECT_EQ(copiedBarrel.getComponent<Probe>()->updates, 1)
        << "a copy wakes at once and starts before its update";
}

TEST(InputTest, KeysGoDownOnceAreHeldAndGoUp) {
    Input input;
    input.press("Y");
    input.beginFrame();
    EXPECT_TRUE(input.keyDown("Y"));
    EXPECT_TRUE(input.key("Y"));
    // With no new press, the next frame clears keyDown while key stays true until the release.
    input.beginFrame();
    EXPECT_FALSE(input.keyDown("Y"));
    EXPECT_TRUE(input.key("Y"));
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    input.press("RightArrow");
    input.release("Y");
    input.beginFrame();
    EXPECT_TRUE(input.keyUp("Y"));
    EXPECT_FALSE(input.key("Y"));
    EXPECT_EQ(input.axis("Horizontal"), 1.0f);
    // Read back at once, with no beginFrame in between.
    input.setAxis("Vertical", -0.5f);
    EXPECT_EQ(input.axis("Vertical"), -0.5f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        // Both generators must make the same draws in the same order, or their sequences drift
        // apart.
        const float value = a.range(-1.0f, 1.0f);
        EXPECT_EQ(value, b.range(-1.0f, 1.0f));
        EXPECT_GE(value, -1.0f);
        EXPECT_LE(value, 1.0f);
        // The upper bound is excluded for whole numbers, so range(0, 3) gives 0, 1 or 2, while the
        // float check above admits 1.0 itself.
        const int whole = a.range(0, 3);
        EXPECT_EQ(whole, b.range(0, 3));
        EXPECT_TRUE(whole >= 0 && whole < 3);
    }
}

} // namespace
} // namespace sw::test
