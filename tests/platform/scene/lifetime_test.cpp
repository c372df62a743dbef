/*
 * Follows objects and components from creation to destruction, mostly by comparing the journal
 * that Probe writes with the exact expected order. Changes such as adding, enabling and
 * deactivating act at once, starts wait for the next frame, and destruction and scene changes wait
 * for the end of one. Tests therefore run frames between an action and its check, and some empty
 * the journal first to drop the entries of the setup. Searches, messages, step order and parenting
 * are covered too.
 */
#include "platform/scene/event.h"
#include "platform/scene/probe.h"
#include "platform/scene/singleton.h"

namespace qm {
namespace {

using Lifetime = SceneTest;
using testing::HasSubstr;

TEST_F(Lifetime, EverythingIsCreatedInFileOrderBeforeAnythingStarts) {
    sandbox.load(R"(
- {name: A, Probe: {}, children: [{name: B, Probe: {enabled: false}}]}
- {name: C, active: false, Probe: {}}
- {name: D, Probe: {}})");
    sandbox.frames();
    // B is disabled but on an active object, so it is created without being enabled; C's object is
    // inactive, so its Probe is not even created yet.
    EXPECT_EQ(Probe::takeJournal(), "A.create A.enable B.create D.create D.enable A.start D.start");

    objectNamed("C").setActive(true);
    componentOn<Probe>("B").setEnabled(true);
    sandbox.frames();
    EXPECT_EQ(Probe::takeJournal(), "C.create C.enable B.enable C.start B.start");

    objectNamed("A").setActive(false);
    objectNamed("A").setActive(true);
    sandbox.frames();
    // Deactivating A takes its child B along, and neither gets a second start.
    EXPECT_EQ(Probe::takeJournal(), "A.disable B.disable A.enable B.enable");
}

TEST_F(Lifetime, CreationIsReentrantAndWhatItDestroysNeverStarts) {
    Probe::hook = [](Probe& probe, const std::string& what) {
        // The hook runs inside A's onCreate, so B is created and enabled in full before A's own
        // enable follows.
        if (what != "create" || probe.object().name() != "A") return;
        Object::create("B")->add<Probe>();
        probe.object().destroy();
    };
    sandbox.load("[{name: A, Probe: {}}]");
    sandbox.frames();
    // A is still enabled because destroy() only marks it, but it is gone at the end of the frame
    // without a start.
    EXPECT_EQ(Probe::takeJournal(), "A.create B.create B.enable A.enable B.start A.disable A.destroy");
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    const Ref<Object> parent = sandbox.load("[{name: A, children: [{name: B, Probe: {}}]}]");
    const Ref<Probe> probe = componentOn<Probe>("B");
    parent->destroy();
    // The reference holds until the end of the frame, even though the parent is already marked.
    EXPECT_TRUE(probe);

    sandbox.frames();
    // New components are given the chance to take the freed slot; an old reference must not take
    // them for its own.
    for (int reuse = 0; reuse < 4; ++reuse) Object::create("New")->add<Probe>();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(probe) << "a reused slot does not revive it";
    EXPECT_THROW(probe->ping(), std::logic_error);
}

TEST_F(Lifetime, FollowingAnEmptyReferenceIsLoggedAndTheFrameGoesOn) {
    Probe::hook = [](Probe& probe, const std::string& what) {
        // The target was left unset, so following it throws inside A's onStart; the runtime has to
        // catch that for B to start in the same frame.
        if (what == "start" && probe.object().name() == "A") probe.target->setActive(false);
    };
    sandbox.load("[{name: A, Probe: {}}, {name: B, Probe: {}}]");
    const LogCapture log;
    sandbox.frames();
    EXPECT_THAT(log.text(), HasSubstr("Probe on 'A': followed an empty reference to Object"));
    EXPECT_THAT(Probe::takeJournal(), HasSubstr("B.start"));
}

TEST_F(Lifetime, SubscriptionsTimersAndRepliesDieWithTheirComponent) {
    Probe& probe = startedProbe();
    Event<> event;
    event.subscribe(&probe, &Probe::ping);
    probe.invoke(&Probe::pong, 0.5);
    // The lambda holds a plain reference to the probe, so running it after the destruction would
    // touch a dead component. The wrapper from whileAlive turns the late call into nothing.
    const auto reply = probe.whileAlive([&probe] { probe.pong(); });
    event();
    probe.destroy();
    // The probe goes at the end of the first frame, well before the timer is due at 0.5.
    sandbox.wait(1);
    event();
    reply();
    EXPECT_EQ(Probe::takeJournal(), "A.ping A.disable A.destroy");
}

TEST_F(Lifetime, LoadingASceneIsDeferredAndSparesWhatIsKept) {
    runtime().library().addScene("Next", Node::parse("[{name: N, Probe: {}}]", "Next.yaml"));
    sandbox.load("[{name: Old, Probe: {}}, {name: Kept, Probe: {}}]");
    objectNamed("Kept").keepAcrossScenes();
    sandbox.wait(1);
    // Drops the entries of creation and start, so that only the change of scene is left to
    // compare.
    Probe::takeJournal();

    runtime().loadScene("Next");
    // Asking for the scene changes nothing yet; the old objects live on until the frame ends.
    EXPECT_TRUE(Object::find("Old"));
    sandbox.frames(2);
    EXPECT_EQ(Probe::takeJournal(), "Old.disable Old.destroy N.create N.enable Kept.loaded N.loaded N.start");
    EXPECT_GT(Time::now(), 1);
    // The scene is exchanged at the end of the first of the two frames, so only the second counts,
    // while Time::now() runs on.
    EXPECT_NEAR(Time::sinceSceneLoad(), Sandbox::FRAME, 1e-9);
}

TEST_F(Lifetime, ABadSceneLeavesThePresentOneUntouched) {
    // The first object is valid, so an N in the journal would mean that loading began before the
    // whole scene was checked.
    runtime().library().addScene("Bad", Node::parse("- {name: N, Probe: {}}\n- {Porbe: {}}", "Bad.yaml"));
    startedProbe();
    const LogCapture log;
    runtime().loadScene("Bad");
    sandbox.frames(2);
    EXPECT_THAT(log.text(), HasSubstr("Bad.yaml:2: unknown component 'Porbe'"));
    EXPECT_EQ(Probe::takeJournal(), "");
    EXPECT_FALSE(Object::find("N", Inactive::Include));
}

TEST_F(Lifetime, SingletonsAreFoundByNameOrCreated) {
    EXPECT_FALSE(findSingleton<Probe>());
    const Ref<Probe> made = findOrCreateSingleton<Probe>();
    // The new object is named after the component's type.
    EXPECT_EQ(made->object().name(), "Probe");
    EXPECT_EQ(findSingleton<Probe>(), made);
    made->object().destroy();
    sandbox.frames();
    EXPECT_FALSE(findSingleton<Probe>());
}

class Walker : public Component {};
class Runner : public Walker {};
struct Noisy {
    virtual ~Noisy() = default;
};
// The interface first, so that the component does not begin where the object does.
class Barker : public Noisy, public Runner {};

TEST_F(Lifetime, SearchesFindAComponentByEachClassThatItIs) {
    const Ref<Object> dog = Object::create("Dog");
    const Ref<Runner> runner = dog->add<Runner>();
    const Ref<Barker> barker = dog->add<Barker>();
    dog->add<Probe>();
    // The second round goes by what the first found out about each type.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(dog->getAll<Component>().size(), 3);
        // Matches come in the order in which they were added.
        EXPECT_EQ(dog->getAll<Walker>(), (std::vector<Ref<Walker>>{runner, barker}));
        EXPECT_EQ(dog->get<Barker>(), barker);
        // Barker's component part lies behind its Noisy part, so this reads a wrong address unless
        // the found pointer was shifted to it.
        EXPECT_EQ(dog->get<Barker>()->object().name(), "Dog");
        EXPECT_EQ(dog->getAll<Noisy>().size(), 1);
        EXPECT_FALSE(runner->object().get<Probe>().as<Walker>());
        EXPECT_EQ(barker->as<Runner>(), barker);
        EXPECT_FALSE(runner->as<Barker>());
        // Noisy is no component, yet a search and a cast can ask for it.
        EXPECT_TRUE(barker->as<Noisy>());
    }
}

TEST_F(Lifetime, MessagesReachDisabledComponentsAndFollowTheHierarchyOnRequest) {
    sandbox.load(
        "[{name: A, Probe: {}, children: [{name: B, Probe: {enabled: false}, children: [{name: C, Probe: {}}]}]}]");
    Probe::takeJournal();
    Object& middle = objectNamed("B");
    // ping takes no argument, and the one sent along is dropped.
    middle.sendMessage("ping", middle);
    // A name that no component has is passed over without an error.
    middle.sendMessage("nobodyHasThis");
    middle.sendMessageUp("ping");
    middle.sendMessageDown("ping");
    middle.sendMessage("add", 5);
    // The first entry is the plain message, the next pair goes up from B to A, and the last pair
    // down from B to C. add writes no entry and shows only in the number.
    EXPECT_EQ(Probe::takeJournal(), "B.ping B.ping A.ping B.ping C.ping");
    EXPECT_EQ(middle.get<Probe>()->number, 5);
}

// Each ORDER makes a type of its own, which gives the test two components that differ only in
// their step order.
template <int ORDER>
class LateStepper : public Component {
public:
    static void describe(Type<LateStepper>& type) { type.stepOrder(ORDER); }

private:
    void onLateFrame() override { sibling<Probe>()->note(std::to_string(ORDER)); }
};

TEST_F(Lifetime, StepsRunByTheirOrderWhateverStartedFirst) {
    Object& object = startedProbe().object();
    object.add<LateStepper<2>>();
    sandbox.frames();
    object.add<LateStepper<1>>();
    sandbox.frames();
    // The first frame has only 2. In the second, 1 runs ahead of it although it was added later.
    EXPECT_EQ(Probe::takeJournal(), "A.2 A.1 A.2");
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPose) {
    sandbox.load(R"(
- {name: Cart, at: [10, 0, 0], yaw: 90, scale: 2}
- {name: Dog, at: [10, 1, -4], yaw: 30})");
    Object& dog = objectNamed("Dog");
    dog.setParent(objectNamed("Cart"));
    // Dog stands (0, 1, -4) from Cart. Turned back by Cart's 90 degrees that is (4, 1, 0), and
    // halved by its scale of 2 it gives (2, 0.5, 0).
    EXPECT_LT(glm::distance(dog.localPosition(), Vec3(2, 0.5f, 0)), 1e-4f);
    EXPECT_NEAR(dog.eulerAngles().y, 30, 1e-3);
    EXPECT_EQ(dog.worldScale(), Vec3(1));

    objectNamed("Cart").setPosition({0, 0, 0});
    EXPECT_LT(glm::distance(dog.position(), Vec3(0, 1, -4)), 1e-4f);
    // Dog is already below Cart, so this would close a circle.
    EXPECT_THROW(objectNamed("Cart").setParent(dog), std::logic_error);
}

}  // namespace
}  // namespace qm
