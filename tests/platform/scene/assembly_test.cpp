/*
 * Loads scenes and prefabs from YAML text and checks the objects that come out: which layer of
 * overrides wins, what a reference resolves to, where copies stand and what a mistake reports. The
 * Loading fixture defines a few prefabs that build on each other, and the tests load short scenes
 * that use them. Probe components carry the loaded values, and their journal shows whether
 * anything was created.
 */
#include "platform/scene/assembly.h"

#include "platform/scene/probe.h"

namespace qm {
namespace {

class Loading : public SceneTest {
protected:
    Loading() {
        sandbox.definePrefabs(R"(
jar:
  params: {number: 7, target: Lid}
  Probe: {number: $number, target: $target, stats: {speed: 3, jump: 4}}
  children: [{name: Lid, at: [0, 1, 0], Probe: 1}]
wild_jar: {prefab: jar, with: {number: 8}, Probe: {mood: Wild}}
nosy: {Probe: {target: Table}}
seeker: {Probe: {target: /Table}}
nest: {children: [{prefab: nest}]})");
    }
};

TEST_F(Loading, InstancesOverrideTheirPrefabFieldByField) {
    Object& jar = *sandbox.load(R"(
- prefab: wild_jar
  at: [1, 2, 3]
  Probe: {stats: {jump: 5}}
  set: {Lid: {scale: 2, without: [Probe], children: [{name: Knob}]}})");
    // Three layers meet here: speed 3 comes from jar, number 8 and the mood from wild_jar, and
    // jump 5 from the scene. Setting jump alone must not reset speed to the default of its struct.
    const Probe& probe = *jar.get<Probe>();
    EXPECT_EQ(jar.name(), "wild_jar");
    EXPECT_EQ(probe.number, 8);
    EXPECT_EQ(probe.mood, Probe::Mood::Wild);
    EXPECT_EQ(probe.stats.speed, 3);
    EXPECT_EQ(probe.stats.jump, 5);
    EXPECT_FALSE(probe.target->get<Probe>());
    // The jar's (1, 2, 3) plus the lid's (0, 1, 0); Knob itself adds no offset and inherits the
    // lid's scale.
    EXPECT_EQ(objectNamed("Knob").position(), Vec3(1, 3, 3));
    EXPECT_EQ(objectNamed("Knob").worldScale(), Vec3(2));
}

TEST_F(Loading, AReferenceMeansTheNearestObjectWithinWhereItWasWritten) {
    sandbox.load(R"(
- {prefab: jar, name: First}
- {prefab: jar, name: Second, Probe: {peers: [First/Lid, ., Lid]}}
- {prefab: jar, name: Third, with: {target: Table}}
- {name: Table})");
    const Probe& second = componentOn<Probe>("Second");
    // Both jars have a Lid, yet the name is not ambiguous, because the jar's own is looked up
    // first.
    EXPECT_EQ(second.target->path(), "Second/Lid");
    EXPECT_EQ(second.peers[0]->object().path(), "First/Lid");
    EXPECT_EQ(second.peers[1].get(), &second);
    EXPECT_EQ(second.peers[2]->object().path(), "Second/Lid");
    // The name Table is written in the scene and only passed through the parameter, so it is
    // resolved among the scene's objects and not within the prefab.
    EXPECT_EQ(componentOn<Probe>("Third").target->path(), "Table");
    // The leading slash lets a prefab name an object outside itself; nosy, which lacks it, fails
    // in the mistakes below.
    EXPECT_EQ(instantiate(Prefab{"seeker"})->get<Probe>()->target->path(), "Table");
}

TEST_F(Loading, PlacesAndRepeatMakeCopies) {
    Object& shelf = *sandbox.load(R"(
- children:
    - {prefab: jar, at: [0, 1, 0], repeat: {count: [2, 2, 1], step: [1, 2, 0]}}
    - {prefab: jar, yaw: 10, places: [[5, 0, 0], [6, 0, 0, 80]]})");
    // 2 * 2 * 1 repeated copies and two places make six children.
    ASSERT_EQ(shelf.childCount(), 6);
    // The last repeated copy is one step along x and one along y: (0 + 1, 1 + 2, 0).
    EXPECT_EQ(shelf.child(3).position(), Vec3(1, 3, 0));
    // The fourth number of a place is a yaw added to the object's own, 10 + 80.
    EXPECT_NEAR(shelf.child(5).eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(shelf.child(5).get<Probe>()->target.get(), &shelf.child(5).child(0));
}

TEST_F(Loading, MistakesNameTheirFileAndLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"{Porbe: {}}", "fixture.yaml:2: unknown component 'Porbe'"},
        {"{Probe: {numbr: 1}}", "fixture.yaml:2: Probe has no field 'numbr'"},
        {"{Probe: {stats: {sped: 1}}}", "fixture.yaml:2: Stats has no field 'sped'"},
        {"{Probe: {number: many}}", "fixture.yaml:2: expected a whole number, not 'many'"},
        {"{Probe: {mood: Sad}}", "fixture.yaml:2: unknown value 'Sad'"},
        {"{Probe: {target: Nobody}}", "fixture.yaml:2: unknown reference 'Nobody'"},
        {"{Probe: {peers: [Table]}}", "fixture.yaml:2: unknown reference 'Table'"},
        {"{Probe: {target: X}, children: [{name: X}, {name: X}]}", "fixture.yaml:2: 'X' fits several objects"},
        {"{Probe: {spawn: jug}}", "fixture.yaml:2: unknown prefab 'jug'"},
        {"{prefab: jug}", "fixture.yaml:2: unknown prefab 'jug'"},
        {"{prefab: jar, with: {size: 1}}", "fixture.yaml:2: prefab 'jar' has no parameter 'size'"},
        {"{prefab: jar, set: {Cork: {}}}", "fixture.yaml:2: no 'Cork' below 'jar'"},
        {"{layer: 32}", "fixture.yaml:2: unknown layer '32'"},
        {"{name: X, name: Y}", "fixture.yaml:2: 'name' is given twice"},
        {"{name: ]", "fixture.yaml:2: "},
        {"{prefab: nosy}", "prefabs.yaml:7: unknown reference 'Table'"},
        {"{prefab: nest}", "prefabs.yaml:9: a prefab contains itself"},
    };
    for (const auto& [object, message] : cases) {
        const std::string scene = std::string("- {name: Table, children: [{Probe: {}}]}\n- ") + object;
        EXPECT_THAT([&] { sandbox.load(scene); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
    // The Probe below Table is valid, so an empty journal shows that the faulty line was found
    // before any object was created.
    EXPECT_EQ(Probe::takeJournal(), "");
    EXPECT_FALSE(Object::find("Table", Inactive::Include));
}

TEST_F(Loading, ValidationFindsAnUnknownMethod) {
    Assembly assembly;
    // Adding the scene does not throw; the method name is looked up on the target only by
    // validate(), through Probe's own override.
    assembly.addScene(
        Node::parse("- {name: A, Probe: {target: ., message: ping}}\n- Probe: {target: A, message: pnig}", "s"));
    EXPECT_THAT([&] { assembly.validate(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("s:2: Probe: unknown method 'pnig'")));
}

TEST_F(Loading, AClonesReferencesFollowItOnlyWithinItsHierarchy) {
    Object& jar = *sandbox.load(R"(
- {prefab: jar, Probe: {peers: [Lid, Other], stats: {home: Lid}}}
- {name: Other, Probe: {}})");
    jar.get<Probe>()->number = 42;
    Vec3 createdAt;
    Probe::hook = [&](Probe& probe, const std::string& what) {
        // The number 42 was set after loading, so it picks out the copy and shows that fields and
        // position are in place before onCreate. Without the test, the copied lid's Probe could
        // overwrite the result with (4, 6, 6).
        if (what == "create" && probe.number == 42) createdAt = probe.object().position();
    };

    Object& copy = *instantiate(jar, {4, 5, 6}, NO_ROTATION);
    const Probe& probe = *copy.get<Probe>();
    EXPECT_EQ(createdAt, Vec3(4, 5, 6));
    EXPECT_EQ(probe.target.get(), &copy.child(0));
    EXPECT_EQ(probe.stats.home.get(), &copy.child(0));
    EXPECT_EQ(probe.peers[0], copy.child(0).get<Probe>());
    // Other lies outside the copied hierarchy, so the copy shares it with the original.
    EXPECT_EQ(probe.peers[1].get(), &componentOn<Probe>("Other"));
}

}  // namespace
}  // namespace qm
