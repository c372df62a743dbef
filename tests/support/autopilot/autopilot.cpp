/*
 * Plays by feeding stick and key input, one decision per frame. A call to steer first has
 * beginFrame let go of the last keys and check that the dog can be steered, then picks the target
 * with the best points per metre, follows a route to it over the floor plan, and jumps and swipes
 * on the way. Keys, route and timers carry over from call to call, so a frame must run between two
 * calls; finishChallenge, runTo and romp see to that themselves.
 */
#include "support/autopilot/autopilot.h"

#include "character/camera/camera_controller.h"
#include "economy/catalogue/main_characters.h"
#include "flow/doors/door_controller.h"
#include "flow/game_state.h"
#include "flow/play/gameflow_controller.h"
#include "flow/scoring/combo.h"
#include "flow/scoring/point_controller.h"
#include "flow/scoring/points.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "world/interactions/interaction.h"

namespace qm {
namespace {

/// Props this close together fall together.
constexpr float HEAP_RADIUS = 0.9f;
/// What starting on a target costs, in metres of running.
constexpr float EFFORT = 2;
/// A swipe passes under what stands higher than this.
constexpr float SWIPE_HEIGHT = 0.5f;
// A jump asked to go higher than this gets a second press of the key.
constexpr float SINGLE_JUMP_HEIGHT = 0.85f;
// Seconds granted for a target on top of the time that the way there should take.
constexpr double PATIENCE = 1.5;
constexpr double REPLAN_PERIOD = 1;
// How near, in metres, a waypoint must be before followRoute tries to skip it.
constexpr float LOOK_AHEAD = 4;

float runSpeed() {
    return MainCharacters::Instance()->selectedCharacter().stats->RUN_SPEED;
}

// Degrees about the vertical, with 0 along +z and 90 along +x; the height of the direction plays
// no part.
float yawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

// Members are initialised in the order of their declaration, so dog must stay declared before
// plan, which is drawn from its position. The targets come last because interaction spots look up
// their approach in the plan.
Autopilot::Autopilot(Playthrough& game)
    : game(game), cameras(Object::findFirst<CameraController>()), dog(game.dog()), plan(dog->position()) {
    findTargets();
}

// Keys are otherwise let go in the next beginFrame, so without this the last ones would stay down
// for whoever plays next.
Autopilot::~Autopilot() {
    for (const Key key : keysDown) feed::keyUp(key);
}

// Playing

int Autopilot::finishChallenge(int enough) {
    int score = 0;
    game.waitUntil(
        "the end of the challenge",
        [&] {
            // The condition does the steering, as waitUntil runs a frame after each time it is
            // false. Once the challenge is over the points are not read again, so the score is
            // that of the last frame before.
            if (GameState::Instance()->timeChallengeFinished) return true;
            score = PointController::Instance()->Points();
            if (score < enough) steer();
            return false;
        },
        Driver::Seconds(2 * GameflowController::TIME_CHALLENGE_DURATION));
    pad.leftStick({0, 0});
    return score;
}

void Autopilot::steer() {
    if (!beginFrame()) return;
    const Ref<InteractionController> spots = InteractionController::Instance();  // a room has none
    if (spots && spots->activeInteraction && !Object::findFirst<DoorController>()->activeDoors) press(Key::E);

    // Out of time: the target is dropped and its failure lowers its appeal from now on. Until the
    // next replan nothing is pursued and the stick stays as it was.
    if (chosen && Time::now() > giveUpTime) ++std::exchange(chosen, nullptr)->failures;
    // A target that has just closed brings the replan forward to this frame.
    if (chosen && !isOpen(*chosen)) replanTime = std::min(replanTime, Time::now());
    if (Time::now() >= replanTime) chooseTarget();
    if (chosen) pursue(*chosen);
    swipeAtWhatIsAhead();
}

bool Autopilot::runTo(Vec3 place, const std::function<bool()>& hasArrived) {
    // Without a spot to reach the place from, the loop below does not run and only hasArrived
    // decides.
    const std::optional<FloorPlan::Spot> end = plan.spotToReach(place);
    replanTime = 0;
    for (const double deadline = Time::real() + 90; end && Time::real() < deadline && !hasArrived(); game.frames()) {
        if (!beginFrame()) continue;
        if (Time::now() >= replanTime) setRoute(plan.route(plan.nearest(dog->position()), *end));
        // The route ends at a grid spot near the place, so the last stretch goes straight for the
        // place itself.
        if (!followRoute()) headFor(place);
        getUnstuck();
        swipeAtWhatIsAhead();
    }
    pad.leftStick({0, 0});
    return hasArrived();
}

void Autopilot::romp(Driver::Seconds duration, const std::function<void()>& eachFrame) {
    Random whim(plan.size());
    double turnTime = 0;
    Vec3 heading{0};
    for (const double end = Time::real() + duration.count(); Time::real() < end; game.frames()) {
        eachFrame();
        if (!beginFrame()) continue;
        if (Time::real() >= turnTime) {
            turnTime = Time::real() + whim.range(0.5f, 6.0f);
            heading = rotationAround(UP, whim.range(0.0f, 360.0f)) * FORWARD;
        }
        // The goal moves along with the dog, so it is never reached and only its direction
        // matters.
        headFor(dog->position() + heading);
        // The height goes up to 1.7, which takes in both single and double jumps.
        if (whim.value() < 0.02f) jump(whim.range(0.0f, 2 * SINGLE_JUMP_HEIGHT));
        swipeAtWhatIsAhead();
    }
    pad.leftStick({0, 0});
}

// Choosing

void Autopilot::findTargets() {
    // Props keep the far-off default place for now. The first chooseTarget therefore takes each
    // open one as moved, and fills in its place and approach.
    for (const Ref<Points>& prop : Object::findAll<Points>()) {
        const float bonus = prop->object().getInParents<Combo>() ? 2 : 1;
        targets.push_back({.source = prop, .points = static_cast<float>(prop->PointsForMess) * bonus});
    }
    for (const Ref<Interaction>& spot : Object::findAll<Interaction>()) {
        const Ref<Collider> trigger = spot->sibling<Collider>();
        if (!trigger || !trigger->enabled() || spot->type == InteractionController::InteractionType::start) continue;
        // Worked out once, since chooseTarget refreshes the places of props but not those of
        // spots.
        const Vec3 place = middleOf(*trigger);
        // Its cut-scene takes time.
        const float points = static_cast<float>(spot->pointsForCompletion + spot->partialPoints) / runSpeed();
        targets.push_back({spot, true, points, 0, place, plan.spotToReach(place)});
    }
}

bool Autopilot::isOpen(const Target& target) const {
    if (!target.source || !target.source->running()) return false;
    if (target.isSpot) return target.source->sibling<Collider>()->enabled();
    // The cast holds because findTargets makes every target that is not a spot from a Points.
    const auto& prop = static_cast<const Points&>(*target.source);
    // Such a prop counts as done once it is beyond twice its mess distance, even before it scores:
    // with a distance of 0.5, from 1 metre on. This frees the dog to go elsewhere.
    const bool isAboutToScore =
        prop.isBaseClass() && glm::distance(prop.object().position(), prop.StartPosition()) > 2 * prop.messDistance;
    return !prop.hasScored() && !isAboutToScore;
}

// Adds up the open targets of the heap, this one included. Props worth 10 and 20 side by side make
// 30, or 15 if a jump is needed, and 2.5 after one failure. The target must have an approach.
float Autopilot::appealOf(const Target& target) const {
    float points = 0;
    for (const Target& other : targets) {
        if (glm::distance(other.place, target.place) < HEAP_RADIUS && isOpen(other)) points += other.points;
    }
    const bool needsJump = target.place.y - plan.place(*target.approach).y > SWIPE_HEIGHT;
    return points / (needsJump ? 2 : 1) / std::pow(6.0f, static_cast<float>(target.failures));
}

void Autopilot::chooseTarget() {
    for (Target& target : targets) {
        if (target.isSpot || !isOpen(target)) continue;
        const Vec3 place = target.source->object().position();
        // A prop that has hardly moved keeps its approach, which saves the ray casts of
        // spotToReach.
        if (glm::distance(place, target.place) < 0.1f) continue;
        target.place = place;
        target.approach = plan.spotToReach(place);
    }

    std::unordered_map<FloorPlan::Spot, std::pair<float, Target*>> offers;
    float mostAppeal = 0;
    for (Target& target : targets) {
        if (!target.approach || !isOpen(target)) continue;
        // Finishing what was begun keeps it from dithering.
        const float appeal = appealOf(target) * (&target == chosen ? 2 : 1);
        // Several targets may share a spot, and the most appealing one speaks for it. A new entry
        // holds 0 and no target; if it stays so, isBest turns it down, as its rate is not above 0.
        if (auto& offer = offers[*target.approach]; appeal > offer.first) offer = {appeal, &target};
        mostAppeal = std::max(mostAppeal, appeal);
    }

    // Cleared only after the loop above, which still compares with it. It stays null when the
    // search accepts nothing.
    const Target* before = std::exchange(chosen, nullptr);
    float bestRate = 0;
    const auto isBest = [&](FloorPlan::Spot spot, float distance) {
        const auto offer = offers.find(spot);
        if (offer == offers.end() || offer->second.first / (distance + EFFORT) <= bestRate) return false;
        bestRate = offer->second.first / (distance + EFFORT);
        chosen = offer->second.second;
        return true;
    };
    // Distances only rise during the search, so it can stop once even the greatest appeal would
    // lose from here on. With a best rate of 20 / (1 + 2) = 6.7 and a greatest appeal of 30, that
    // is at about 2.5 metres.
    const auto isHopeless = [&](float distance) { return mostAppeal / (distance + EFFORT) <= bestRate; };
    setRoute(plan.search(plan.nearest(dog->position()), isBest, isHopeless));

    // The same target keeps its old deadline; otherwise every replan would put off giving up.
    if (chosen == before) return;
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        length += glm::distance(route[i - 1], route[i]) + 3 * std::max(route[i].y - route[i - 1].y, 0.0f);
    }
    // A way of 10 metres at a speed of 5 or more gives 1.5 + 1.3 * 10 / 5 = 4.1 seconds. Each
    // metre of climbing was counted as three more.
    giveUpTime = Time::now() + PATIENCE + 1.3f * length / std::min(runSpeed(), 5.0f);
}

void Autopilot::pursue(const Target& target) {
    const Vec3 here = dog->position();
    if (!followRoute()) headFor(target.place);
    const float height = target.place.y - here.y;
    const bool isFacing = std::abs(deltaAngle(dog->eulerAngles().y, yawOf(target.place - here))) < 35;
    // Measured from the floor of the approach, so a jump under way does not change the answer.
    const bool isAbove = target.place.y - plan.place(*target.approach).y > SWIPE_HEIGHT - 0.1f;
    if (isAbove && isFacing && flatDistance(here, target.place) < 1.2f) jump(height);
    getUnstuck();
}

// Getting there

void Autopilot::setRoute(std::vector<Vec3> way) {
    route = std::move(way);
    waypoint = 0;
    replanTime = Time::now() + REPLAN_PERIOD;
}

// A waypoint above the dog is not passed until the dog has climbed to it, while one below counts
// as soon as the dog is over it. Corners are cut only towards a waypoint on the dog's level, so
// that jumps stay in the route.
bool Autopilot::followRoute() {
    const Vec3 here = dog->position();
    const auto isLevelWith = [&](Vec3 place) { return std::abs(place.y - here.y) <= FloorPlan::HIGHEST_STEP; };
    const auto isPassed = [&](Vec3 place) {
        return flatDistance(here, place) < 0.35f && place.y - here.y <= FloorPlan::HIGHEST_STEP;
    };
    while (waypoint < route.size() && isPassed(route[waypoint])) ++waypoint;
    if (waypoint == route.size()) return false;

    // Cut the grid's corners.
    while (waypoint + 1 < route.size() && flatDistance(here, route[waypoint]) < LOOK_AHEAD &&
           isLevelWith(route[waypoint + 1]) && plan.isClear(here, route[waypoint + 1])) {
        ++waypoint;
    }
    const Vec3 next = route[waypoint];
    headFor(next);
    if (next.y - here.y > FloorPlan::HIGHEST_STEP && flatDistance(here, next) < 1.1f) jump(next.y - here.y);
    return true;
}

// Turns the direction in the world into one relative to the camera. Heading 90 with the place at
// 100 doubles the difference to 20; seen by a camera at 90, the stick points 20 degrees right of
// straight up.
void Autopilot::headFor(Vec3 place) {
    const float heading = dog->eulerAngles().y;
    // With the stick at right angles to it, the dog turns on the spot.
    const float turn = std::clamp(2 * deltaAngle(heading, yawOf(place - dog->position())), -85.0f, 85.0f);
    const float view = toEuler(cameras->getCameraRotation()).y;
    const float angle = glm::radians(heading + turn - view);
    pad.leftStick({std::sin(angle), std::cos(angle)});
}

// The longer the dog is stuck, the higher it jumps: after 0.8 seconds it asks for 0.4, and after
// 1.7 seconds for more than a single jump gives.
void Autopilot::getUnstuck() {
    const Vec3 here = dog->position();
    if (flatDistance(here, lastPlace) > 0.3f) {
        lastPlace = here;
        lastProgressTime = Time::now();
    } else if (Time::now() > lastProgressTime + 0.8) {
        jump(static_cast<float>(Time::now() - lastProgressTime) / 2);
    }
}

void Autopilot::jump(float height) {
    if (Time::now() < lastJumpTime + 0.7) return;
    lastJumpTime = Time::now();
    wantsDoubleJump = height > SINGLE_JUMP_HEIGHT;
    press(Key::Space);
}

void Autopilot::swipeAtWhatIsAhead() {
    // Looked up once, at the first call.
    static const LayerMask props =
        LayerMask::of({layerNamed("Props"), layerNamed("SmallProps"), layerNamed("BigProps"), layerNamed("Cargo")});
    if (physics().castSphere(dog->position() + UP * 0.28f, 0.22f, dog->forward(), 0.7f, props)) press(Key::F);
}

// The controls

bool Autopilot::beginFrame() {
    if (!keysDown.empty()) {
        // A key must be up for a frame before it can go down again, and the stick stays as it is meanwhile.
        for (const Key key : std::exchange(keysDown, {})) feed::keyUp(key);
        return false;
    }
    const GameState& state = *GameState::Instance();
    if (state.pausedGame || state.cinematicAcive) {
        pad.leftStick({0, 0});
        for (const char* close : {"DoorPopup/Close", "RecordPopup/Close", "InfoPopup/No", "InfoPopup/Ok"}) {
            if (state.pausedGame && game.shows(close)) game.click(close).wait(0.5);
        }
        // Time in which the dog cannot move must not count against the target, nor look like being
        // stuck.
        giveUpTime += Time::delta();
        lastProgressTime = Time::now();
        return false;
    }
    // Pressed directly, since jump would refuse so soon after the first one.
    if (wantsDoubleJump && Time::now() > lastJumpTime + 0.15) {
        wantsDoubleJump = false;
        press(Key::Space);
    }
    return true;
}

void Autopilot::press(Key key) {
    if (std::ranges::count(keysDown, key)) return;
    keysDown.push_back(key);
    feed::keyDown(key);
}

}  // namespace qm
