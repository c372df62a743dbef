/*
 * Loads triggers and the components they call into a small world, moves the dog or drops objects
 * into them, and checks which messages arrived. Most message checks go through Notebook, whose
 * static list keeps the names in the order of arrival. Whether a trigger can still fire is read
 * from its collider. Tests that use Notebook must register the type before they load YAML that
 * names it.
 */
#include "flow/game_state.h"
#include "platform/physics/collider.h"
#include "world/playground.h"
#include "world/triggers/custom_trigger.h"

namespace qm {
namespace {

/// Notes the name of the argument of each `note`.
class Notebook : public Component {
public:
    // Registering the method by name is what lets the YAML below say `method: note`.
    static void describe(Type<Notebook>& type) { type.method("note", &Notebook::note); }
    // A null argument is noted as an empty string, so that the call still shows up in the list.
    void note(Ref<Object> about) { notes.push_back(about ? about->name() : ""); }

    // Shared by all Notebooks and independent of their lifetime, so it keeps its entries when more
    // objects are loaded.
    static inline std::vector<std::string> notes;
};

using Notes = std::vector<std::string>;

// A trigger disarms by switching off its collider, so the collider's state stands for the
// trigger's.
bool isArmed(const char* trigger) {
    return componentOn<Collider>(trigger).enabled();
}

TEST(CustomTrigger, FiresOnceForTheDogWithItsTextMessagesSoundAndPoints) {
    Playground game;
    runtime().types().add<Notebook>();
    // The empty receiver `~` comes before a real one, to show that a missing object does not stop
    // the rest of the list.
    game.load(R"(
- {name: Book, Notebook: {}}
- prefab: dog_trigger
  name: Porch
  with: {size: [1, 1, 1], call: Book, method: note, text: Got here, points: 70}
  at: [0, 0.5, 2]
  PlaySimpleSound: {sound: doorbell, playOnStart: false}
  CustomTrigger: {playSound: true, otherObjectsToCall: [~, {receiver: Book, method: note}]}
)");
    game.hold(Key::W, 0.8s);
    // The main call passes the dog that walked in; the entry in otherObjectsToCall passes the
    // trigger itself, and comes second.
    EXPECT_EQ(Notebook::notes, (Notes{game.dog().name(), "Porch"}));
    EXPECT_NE(game.screenText().find("Got here"), std::string::npos);
    EXPECT_EQ(game.timesHeard("doorbell"), 1);

    // Leaving and entering again must add nothing: a second firing would make 140 points.
    game.putDog({0, 0, -3});
    game.putDog({0, 0, 2});
    EXPECT_EQ(game.points(), 70);
}

TEST(CustomTrigger, IgnoresOtherLayersAndTags) {
    // Each bystander meets only one of the two conditions: Stone is on Props but has no Food tag,
    // and Mouse has the tag but is on Npcs.
    Playground game(R"(
- {prefab: prop_trigger, name: Bowl, with: {tagged: true, tag: Food}, at: [5, 0, 0], CustomTrigger: {playSound: true}}
- {name: Stone, layer: Props, Body: 1, SphereCollider: {radius: 0.1}, at: [5.7, 0.1, 0.7]}
- {name: Mouse, tag: Food, layer: Npcs, Body: 1, SphereCollider: {radius: 0.1}, at: [4.3, 0.1, 0.7]}
)");
    CustomTrigger& bowl = componentOn<CustomTrigger>("Bowl");
    EXPECT_FALSE(bowl.ObjectThatTriggered());

    const Ref<Object> bone =
        game.load("- {tag: Food, layer: Props, Body: 1, SphereCollider: {radius: 0.1}, at: [5, 2, 0]}");
    // The bone meets both conditions and starts 2 m up, a fall of about 0.64 s under normal
    // gravity.
    game.wait(1s);
    EXPECT_EQ(bowl.ObjectThatTriggered(), bone);
}

TEST(CustomTrigger, RemembersFiringPerLevelOrEverywhere) {
    Playground game(R"(
- {prefab: dog_trigger, name: Everywhere, at: [5, 0, 0], CustomTrigger: {saveInPrefs: true, isOneTime: true}}
- {prefab: dog_trigger, name: PerLevel, at: [5, 0, 0], CustomTrigger: {saveInPrefs: true, isOneTime: true, isLevelExclusive: true}}
- prefab: dog_trigger
  name: Returning
  at: [5, 0, 0]
  CustomTrigger: {saveInPrefs: true, isOneTime: true, reactivateColliderLater: true, timeToReactivate: 10}
- {prefab: dog_trigger, name: Waiting, CustomTrigger: {desactivateOnStart: true, reactivateColliderLater: true, timeToReactivate: 1}}
)");
    // Sets off the three triggers that lie at this spot. Waiting lies elsewhere and is off because
    // of desactivateOnStart.
    game.putDog({5, 0, 0});

    game.visit();
    for (const char* name : {"Everywhere", "PerLevel", "Returning", "Waiting"}) EXPECT_FALSE(isArmed(name)) << name;
    // Matches timeToReactivate: 10. A trigger that remembers its firing still comes back when it
    // is told to reactivate.
    game.wait(10s);
    EXPECT_TRUE(isArmed("Returning"));

    // Another level tells the two kinds of memory apart: isLevelExclusive limits it to the level
    // where the trigger fired.
    game.visit("Garden_0_0");
    EXPECT_FALSE(isArmed("Everywhere"));
    EXPECT_TRUE(isArmed("PerLevel"));
}

TEST(CustomTrigger, ArmsAfterItsDelayUnlessThatIsCancelled) {
    Sandbox game;
    Object& trigger = *game.load("- {prefab: dog_trigger, name: Gate}");
    // Both messages go out before any time passes, so the cancellation finds the delay still
    // running.
    for (const char* message : {"activateDelay", "cancelActivateDelay"}) trigger.sendMessage(message);
    // Longer than the 1.1 s that suffice below, so an uncancelled delay would have armed the gate
    // by now.
    game.wait(2s);
    EXPECT_FALSE(isArmed("Gate"));

    trigger.sendMessage("activateDelay");
    game.wait(1.1s);
    EXPECT_TRUE(isArmed("Gate"));
}

TEST(CustomCollision, EitherSwitchSilencesContacts) {
    Sandbox game;
    runtime().types().add<Notebook>();
    // Every bell carries its own ball, which drops onto it from 1 m above and so gives each
    // variant the same contact.
    game.definePrefabs(R"(
bell:
  Notebook: {}
  BoxCollider: {}
  CustomCollision: {collisionMask: Props, eventReceiver: ., methodName: note}
  children: [{layer: Props, Body: 1, SphereCollider: {radius: 0.1}, at: [0, 1, 0]}]
)");
    game.load(R"(
- {prefab: bell, name: Live}
- {prefab: bell, name: Inactive, at: [2, 0, 0], CustomCollision: {isActive: false}}
- {prefab: bell, name: Disabled, at: [4, 0, 0], CustomCollision: {enabled: false}}
- {prefab: bell, name: Tagged, at: [6, 0, 0], CustomCollision: {tagRequired: true, tagIfRequired: Food}}
)");
    game.wait(1s);
    // The ball has no Food tag, so Tagged stays silent along with the two that are switched off.
    // The noted name is that of the bell, not of the ball.
    EXPECT_EQ(Notebook::notes, Notes{"Live"});
}

TEST(CallObjectMethods, SendsOnceAtTheFirstMomentThatApplies) {
    Sandbox game;
    runtime().types().add<Notebook>();
    game.definePrefabs("caller: {Notebook: {}, CallObjectMethods: {receiverData: [{receiver: ., method: note}]}}");
    for (const bool online : {false, true}) {
        GameState::setMultiplayerMode(online);
        // Without this, the second round would also find the notes of the first.
        Notebook::notes.clear();
        game.load(R"(
- {prefab: caller, name: Late, CallObjectMethods: {runOnlyOnMultiplayer: false, runOnStart: false, runAfterTime: 1}}
- {prefab: caller, name: Default}
- {prefab: caller, name: Early, CallObjectMethods: {runOnlyOnMultiplayer: false, runOnAwake: true}}
)");
        game.wait(2s);
        // The order is that of the moments, awake, start, then 1 s later, although Late is loaded
        // first. Default keeps runOnlyOnMultiplayer on and so is heard only in the online round.
        EXPECT_EQ(Notebook::notes, (online ? Notes{"Early", "Default", "Late"} : Notes{"Early", "Late"}));
    }
}

TEST(CustomDisappear, RemovesTheCharacterThatWalksIn) {
    // Stone passes the widened triggerMask too, so the mask cannot be what spares it. `once:
    // false` keeps the trigger working after the first thing that enters.
    Playground game(R"(
- {prefab: prop_trigger, with: {call: ., method: removeNPC, once: false}, at: [5, 0, 0], CustomDisappear: {},
   CustomTrigger: {triggerMask: [Npcs, Props]}}
- {name: Stone, layer: Props, Body: 1, SphereCollider: {radius: 0.1}, at: [5.8, 0.1, 0.8]}
- {prefab: person, name: Visitor, at: [5, 0, 0]}
)");
    EXPECT_TRUE(Object::find("Stone"));
    EXPECT_FALSE(Object::find("Visitor"));
}

TEST(CustomDestroy, DestroysItsListOrElseItself) {
    Sandbox game;
    game.load("- {name: Listed}\n- {name: Keeper, CustomDestroy: [Listed]}\n- {name: Loner, CustomDestroy: {}}");
    for (const char* name : {"Keeper", "Loner"}) objectNamed(name).sendMessage("destroyObjects");
    // Destruction shows only after frames have run.
    game.frames();
    EXPECT_TRUE(Object::find("Keeper"));
    EXPECT_FALSE(Object::find("Listed") || Object::find("Loner"));
}

}  // namespace
}  // namespace qm
