// The dog can start, stay and go anywhere in a level, and never gets out of it.
#include "character/spawn/main_character_initializer.h"
#include "flow/doors/door_controller.h"
#include "flow/doors/doors.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scoring/points.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/world_text.h"
#include "state/prefs_keys.h"
#include "support/autopilot/autopilot.h"
#include "support/separate_run.h"
#include "town/town.h"
#include "world/interactions/interaction.h"
#include "world/npc/npc_ai.h"

namespace qm {
namespace {

// The character number for romps in levels whose name contains "_100"; the other romps launch with
// number 0.
constexpr int FASTEST_DOG = 21;

/// A way to come into a level.
struct Arrival {
    std::string name;
    bool withChallenge = false;
    // Left at its default for a start that comes through no door.
    LevelParams from;
};

// Reads the spawn points of the running scene, so a level must be loaded first. The result holds
// at least the two starts without a door; a scene with four distinct door points gives six ways.
std::vector<Arrival> arrivals() {
    std::vector<Arrival> ways{{"DefaultSpawn"}, {"ChallengeSpawn", true}};
    for (const Ref<CharacterSpawnPoint>& point : Object::findAll<CharacterSpawnPoint>()) {
        if (point != point->sibling<CharacterSpawnPoint>()) continue;  // the same place, for the night
        ways.push_back({"the door from " + point->cameFromLevel.makeString(), false, point->cameFromLevel});
    }
    return ways;
}

// Reloads whichever level is active, so the caller must have made the wanted one active before.
void arrive(Playthrough& game, const Arrival& way) {
    Levels& levels = *Levels::Instance();
    levels.loadLevel(levels.getActiveLevel(), false, way.withChallenge);
    // Written for each arrival, even with the default value, so that the door of the previous
    // arrival does not carry over into this start.
    PrefsKeys::setDoorPointFrom(way.from);
    // Waiting for the cinematic to begin first makes sure that the time measured below is that of
    // the new start, and not of play that was already under way.
    game.frames(2).waitUntil("the start", [] { return GameState::Instance()->cinematicAcive; });
    const double start = Time::now();
    game.waitForPlay();
    EXPECT_LT(Time::now() - start, 3) << "the start keeps the dog waiting after " << way.name;
    game.wait(way.withChallenge ? 4s : 0.5s);
}

bool hasGroundBelow(Vec3 place) {
    // The ray starts 0.2 above the place and is 0.35 long, so it finds ground down to 0.15 below
    // it. Starting higher lets a place that lies exactly on the surface, or slightly in it, still
    // count.
    const LayerMask ground = LayerMask::of({layerNamed("Ground"), layerNamed("Default"), layerNamed("Walls")});
    return physics().castRay(place + UP * 0.2f, -UP, 0.35f, ground).has_value();
}

/// In some direction, since it may face a wall.
bool canRun(Playthrough& game) {
    const Vec3 from = game.dog().position();
    // Stops at the first key that works, so S is tried only when W brought the dog no further than
    // 0.3. Both are measured from the same starting place. The dog stays where the run ends, so
    // callers compare its position with the spawn before this.
    return std::ranges::any_of(std::array{Key::W, Key::S}, [&](Key key) {
        game.hold(key, 0.5s);
        return flatDistance(game.dog().position(), from) > 0.3f;
    });
}

/// The scene's safety volume, which marks the limits of the level.
class Limits {
public:
    // The authored scene is needed only while the matrix is read, and is dropped afterwards. It
    // needs an engine, so a Playthrough must exist before a Limits is made.
    explicit Limits(const std::string& scene)
        : toLocal(glm::inverse(AuthoredScene(scene).named("SafetyVolume").worldMatrix())) {}

    // In the volume's own space the box is a unit cube about the origin, whatever its position,
    // rotation and scale. For an unrotated volume at the origin scaled to 40 along x, x = 19
    // becomes 0.475 and is inside, while x = 21 becomes 0.525 and is outside.
    bool contain(Vec3 place) const { return Bounds{Vec3(-0.5f), Vec3(0.5f)}.contains(toLocal * Vec4(place, 1)); }

private:
    Mat4 toLocal;
};

/// The romps of a level take minutes, so its ways in are shared out among parts that run side by side.
struct RompPart {
    ShippedLevel level;
    // Counts from 0 and is the index of the first way in that this part takes; printed names add
    // 1.
    int part = 0;
};

// Both the number of parts per level and the stride through the ways in. The two must agree, or
// ways would be left out or romped twice.
constexpr int ROMP_PARTS = 3;

// Each level gets the same number of parts, because its ways in are known only once it runs; a
// part that finds none left skips itself.
std::vector<RompPart> rompParts() {
    std::vector<RompPart> parts;
    for (const ShippedLevel& level : shippedLevels()) {
        for (int part = 0; part < ROMP_PARTS; ++part) parts.push_back({level, part});
    }
    return parts;
}

class EachLevelInParts : public testing::TestWithParam<RompPart> {};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RompPart.
void PrintTo(const RompPart& part, std::ostream* out) {
    *out << part.level.name << " part " << part.part + 1;
}

// GoogleTest wants these names unique and made of letters, digits and underscores, hence the part
// number at the end.
INSTANTIATE_TEST_SUITE_P(, EachLevelInParts, testing::ValuesIn(rompParts()), [](const auto& test) {
    return fmt::format("{}_{}_part{}", test.param.level.scene, test.param.level.name, test.param.part + 1);
});

/// The ways in are dealt out in turn: the first part takes the first, the fourth and so on.
TEST_P(EachLevelInParts, KeepsADogThatRompsAtRandom) {
    const ShippedLevel& level = GetParam().level;
    // Matches a name such as "Garden_1002_0", but not "Garden_2_0".
    const bool isNight = level.name.find("_100") != std::string::npos;
    Playthrough game = Playthrough::inLevel(level.name, launchWithDog(isNight ? FASTEST_DOG : 0));
    const Limits limits(level.scene);
    const std::vector<Arrival> ways = arrivals();
    // With the two starts that exist in any level, parts 0 and 1 always have work; only the last
    // part can be skipped, when no door leads in.
    if (std::ssize(ways) <= GetParam().part) GTEST_SKIP() << "the level has only " << ways.size() << " ways in";
    for (std::size_t index = GetParam().part; index < ways.size(); index += ROMP_PARTS) {
        const Arrival& way = ways[index];
        arrive(game, way);
        // Fetched again for each way in, since arriving reloads the level and its objects.
        const Object& dog = game.dog();
        Autopilot(game).romp(5min, [&] {
            if (limits.contain(dog.position())) return;
            // Throwing cuts the romp short at the place where the dog got out. It also ends the
            // test, so the remaining ways of this part are not tried.
            throw std::runtime_error(fmt::format("from {}, the dog left the SafetyVolume at {}: close the walls there",
                                                 way.name, asText(dog.position())));
        });
    }
}

/// On foot, and returns the door that the dog has come out of.
Ref<Doors> goThrough(Playthrough& game, Doors& door) {
    const Ref<DoorController> doors = Object::findFirst<DoorController>();
    // Target and origin are copied before the door opens, because the door belongs to the scene
    // that is about to be replaced.
    const LevelParams target = door.levelToOpen;
    Levels& levels = *Levels::Instance();
    const std::string origin = levels.getSelectedLevelScene();
    // The run has succeeded once the controller takes this door as its active one, which is what
    // the key press below relies on; being close to it is not enough.
    if (!Autopilot(game).runTo(door.object().position(), [&] { return doors->activeDoors.get() == &door; })) {
        throw std::runtime_error(fmt::format("the dog finds no way to {}, and ends at {}", whereIs(door.object()),
                                             asText(game.dog().position())));
    }
    game.press(Key::E).waitForScene(levels.getLevelScene(target));
    game.waitForPlay().wait(0.5);
    // The wait above only knows the scene, which several levels can share, so the level itself is
    // compared here.
    EXPECT_EQ(levels.getActiveLevel(), target);

    for (const Ref<Doors>& back : Object::findAll<Doors>()) {
        // A door counts as the way back only if it is within 6 of the dog and leads to the scene
        // it came from. Scenes are compared, not levels, so a door to another level of the same
        // scene will do.
        const bool isNear = glm::distance(back->object().position(), game.dog().position()) < 6;
        if (isNear && levels.getLevelScene(back->levelToOpen) == origin) return back;
    }
    throw std::runtime_error(fmt::format("coming from {}, the dog starts beside no door of {} that leads back", origin,
                                         target.makeString()));
}

}  // namespace

void startsWithAFreeDogOnTheGroundAndEverythingAtRest(const ShippedLevel& level) {
    Playthrough game = Playthrough::inLevel(level.name, launchWithDog(0));
    // The number of results so far, which lets the end of the loop look only at failures added
    // from here on.
    const int results = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    for (const Arrival& way : arrivals()) {
        SCOPED_TRACE("arriving at " + way.name);
        arrive(game, way);
        const Vec3 spawn = Object::findFirst<MainCharacterInitializer>()->getSpawnPoint()->position();
        EXPECT_LT(glm::distance(game.dog().position(), spawn), 0.3f) << "something pushed the dog off, or it fell";
        EXPECT_TRUE(hasGroundBelow(game.dog().position())) << whereIs(game.dog()) << " has no ground below";
        EXPECT_FALSE(Object::findFirst<DoorController>()->activeDoors) << "the point lies in a door's trigger";
        EXPECT_FALSE(game.shows("InfoPopup") || game.shows("TipBox/Yes")) << "the point lies on the challenge spot";

        // The description is stored beside the reference, because a prop that is destroyed during
        // the wait could no longer be asked for its path.
        std::vector<std::pair<Ref<Points>, std::string>> props;
        for (const Ref<Points>& prop : Object::findAll<Points>()) {
            if (prop->object().getInParents<NPC_AI>()) continue;  // carried
            props.emplace_back(prop, prop->object().path() + " at " + asText(prop->StartPosition()));
        }
        game.wait(30s);
        for (const auto& [prop, name] : props) {
            // A prop that is gone fails at once, and must be tested for first. One without a body,
            // or with a kinematic one, needs only to be unscored; a dynamic one may settle by
            // 0.03, say, but not by 0.06.
            const bool rests = prop && !prop->hasScored() &&
                               (!prop->sibling<Body>() || prop->sibling<Body>()->isKinematic() ||
                                glm::distance(prop->object().position(), prop->StartPosition()) < 0.05f);
            EXPECT_TRUE(rests) << name << " moved or broke: it floats, leans, overlaps or lies in somebody's way";
        }
        // Has to come before canRun, which moves the dog away from the spawn itself.
        EXPECT_LT(glm::distance(game.dog().position(), spawn), 1) << "somebody came for the dog";
        EXPECT_TRUE(canRun(game)) << "the dog cannot move";
        // Each further arrival would cost another half minute of waiting, so the first one that
        // fails is the last.
        if (failedSince(results)) return;
    }
}

void everyInteractionIsOfferedAndEndsAndFreesTheDog(const ShippedLevel& level) {
    Playthrough game = Playthrough::inLevel(level.name, launchWithDog(0));
    const FloorPlan plan(game.dog().position());
    const Vec3 spawn = game.dog().position();
    const InteractionController& controller = *InteractionController::Instance();
    for (const Ref<Interaction>& spot : Object::findAll<Interaction>()) {
        // An earlier interaction may have destroyed a spot that is still in this list, so the
        // reference is tested on each turn.
        if (!spot || spot->type == InteractionController::InteractionType::start) continue;
        SCOPED_TRACE(whereIs(spot->object()));
        // Each spot is approached from the spawn, not from wherever the one before left the dog.
        game.dog().setPosition(spawn);
        game.wait(0.2);
        game.waitForPlay();
        if (const Ref<Collider> trigger = spot->sibling<Collider>()) {
            if (!trigger->enabled()) continue;  // something else opens it
            const Vec3 middle = middleOf(*trigger);
            const auto approach = plan.spotToReach(middle);  // none up a ladder, or behind a door
            // Where the plan knows no spot from which to reach the trigger, the dog is put right
            // into its middle.
            game.dog().setPosition(approach ? plan.place(*approach) : middle);
            game.wait(0.1);
            // A spot that starts by itself may have run already, or even be gone, so it need not
            // be the active one. The null test has to come first.
            const bool wasOffered = !spot || spot->startAutomatically || controller.activeInteraction == spot;
            EXPECT_TRUE(wasOffered) << "not offered at " << asText(game.dog().position())
                                    << ": its trigger is out of reach, or overlaps a door's or another spot's";
            if (!wasOffered) continue;
        } else {
            // Without a collider there is no trigger to stand in, so the interaction is started
            // directly.
            spot->activateInteraction();
        }
        game.press(Key::E).waitUntil(
            "its cut-scene to end it", [&] { return !controller.InteractionActive(); }, 20s);
        EXPECT_FALSE(GameState::Instance()->cinematicAcive);
        game.wait(1s);
        game.waitForPlay();
        EXPECT_TRUE(canRun(game)) << "it leaves the dog stuck at " << asText(game.dog().position());
        // Comes after canRun, so it also covers the place to which that short run took the dog.
        EXPECT_TRUE(Limits(level.scene).contain(game.dog().position())) << "it drops the dog out of the level";
    }
}

void everyDoorLeadsWhereItsSignSaysAndBack(const ShippedLevel& shipped) {
    Playthrough game = Playthrough::inLevel(shipped.name, launchWithDog(0));
    Levels& levels = *Levels::Instance();
    // Going through a door changes the active level, so the one under test is kept here and loaded
    // again for each door.
    const LevelParams level = levels.getActiveLevel();
    const std::size_t count = Object::findAll<Doors>().size();
    // Street needs a door to each of the other scenes: with five day levels, at least four. Any
    // other scene needs at least one.
    EXPECT_GE(count, shipped.scene == "Street" ? dayLevels().size() - 1 : 1) << "doors";
    for (std::size_t index = 0; index < count; ++index) {
        levels.loadLevel(level, false, false);
        arrive(game, {});
        // Doors are looked up by index after each load, since references from before it would
        // point to objects of the old scene. This relies on findAll giving the same order each
        // time.
        Doors& door = *Object::findAll<Doors>().at(index);
        const LevelData& target = levels.getLevelData(door.levelToOpen);
        SCOPED_TRACE("the door to " + door.levelToOpen.makeString());

        // Finds the first listed level with the target's scene, so a door to a later level of that
        // scene is still expected to show the first one's name.
        const auto day = std::ranges::find(levels.levels, target.sceneName, &LevelData::sceneName);
        const Ref<WorldText> sign = door.object().parent()->getInChildren<WorldText>();
        ASSERT_TRUE(sign) << whereIs(door.object()) << " has no sign";
        EXPECT_EQ(sign->text(), localize(day->displayName));
        // The inner call goes out and returns the door that leads back; the outer call then takes
        // that door.
        goThrough(game, *goThrough(game, door));
        EXPECT_EQ(levels.getSelectedLevelScene(), shipped.scene);
    }
}

void keepsADogThatIsKnockedAway(const ShippedLevel& level) {
    Playthrough game = Playthrough::inLevel(level.name, launchWithDog(0));
    const Limits limits(level.scene);
    const FloorPlan plan(game.dog().position());
    Random whim;
    for (int knock = 0; knock < 60; ++knock) {
        const Vec3 from = plan.place(whim.range(0, plan.size()));
        // The speed is always 40 and only the direction varies. At the steepest pitch of 50
        // degrees, about 30.6 of it is vertical and 25.7 horizontal.
        const Vec3 velocity = fromEuler({whim.range(-50.0f, 0.0f), whim.range(0.0f, 360.0f), 0}) * FORWARD * 40.0f;
        game.waitForPlay().dog().setPosition(from + UP * 0.1f);
        game.dog().get<Body>()->setVelocity(velocity);
        game.wait(1.5s);
        ASSERT_TRUE(limits.contain(game.dog().position()))
            << "knocked from " << asText(from) << " at " << asText(velocity) << " m/s, it left the SafetyVolume for "
            << asText(game.dog().position()) << ": the walls there need to be thicker, higher or closed with a lid";
    }
}

// A sofa, a deck or a roof: somewhere above the floor that a dog gets to by running and jumping.
void hasSomewhereToJumpUpTo(const ShippedLevel& level) {
    const Playthrough game = Playthrough::inLevel(level.name);
    const FloorPlan plan(game.dog().position());
    // Starts far below any floor, so a plan without spots fails the check.
    float highest = -1e9f;
    for (int spot = 0; spot < plan.size(); ++spot) highest = std::max(highest, plan.place(spot).y);
    EXPECT_GE(highest, 0.5f) << "the dog can get no higher than " << highest << " m";
}

void hasRoomForSixDogsOnline(const ShippedLevel& level) {
    Playthrough game = Playthrough::inLevel(level.name);
    AuthoredScene scene(level.scene);
    const Limits limits(level.scene);
    // A point far from the level must be outside; a volume that contains it is too large to limit
    // anything.
    EXPECT_FALSE(limits.contain({99, 40, 99})) << "the scene does not set its SafetyVolume";
    // What would block a dog, leaving out other players and the Npcs layer, so that characters
    // standing about do not count.
    const LayerMask solid =
        layersMeeting(layerNamed("Player")).without(layerNamed("Player")).without(layerNamed("Npcs"));
    for (int number = 1; number <= 6; ++number) {
        const Object& point = scene.named(fmt::format("Spawn{}", number));
        EXPECT_TRUE(limits.contain(point.position())) << whereIs(point) << " lies outside the SafetyVolume";
        EXPECT_TRUE(hasGroundBelow(point.position())) << whereIs(point) << " has no ground below";
        // The sphere spans heights from 0.10 to 0.80 above the point, so level floor under the dog
        // is not reported as an obstacle.
        for (const Ref<Collider>& thing : physics().overlapSphere(point.position() + UP * 0.45f, 0.35f, solid)) {
            ADD_FAILURE() << whereIs(point) << " is blocked by " << whereIs(thing->object());
        }
    }
}

}  // namespace qm
