/*
 * Runs a character's states and what comes with them: clips, speeds, sounds, attacks and the timed
 * checks that watch the target. changeState is the hub. It cancels what was scheduled, starts the
 * checks for the new state, and enters that state by copying its record into the live fields. The
 * checks, a catch, the end of a timed attack and outside scripts all lead back to it. The records
 * are prepared once, before the first state is entered, because takeRecord overwrites the authored
 * speed and turnSpeed that serve as their defaults.
 */
#include "world/npc/npc_ai.h"

#include <algorithm>

#include "content/quality/quality_controller.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "world/npc/fake_tween_path.h"

namespace qm {

namespace {

// Its type matters: a float as the last argument picks the playAnimation overload that takes a
// fade time, while a bool picks the one that chooses between the default fade and none.
constexpr float ATTACK_FADE = 0.1f;

// A record with an empty statesWhereCheck matches no state, so its check is never started.
template <class Stats>
bool isCheckedIn(const Stats& record, NpcState state) {
    return std::ranges::find(record.statesWhereCheck, state) != record.statesWhereCheck.end();
}

}  // namespace

// The name chaseObject is bound to chaseByMessage because chaseObject has two overloads, and its
// bare address would be ambiguous here.
void NPC_AI::describe(Type<NPC_AI>& type) {
    type.field("state", &NPC_AI::state)
        .field("movementType", &NPC_AI::movementType)
        .field("requiredDistanceToChangeTarget", &NPC_AI::requiredDistanceToChangeTarget)
        .field("modifyAnimationSpeed", &NPC_AI::modifyAnimationSpeed)
        .field("chasingStats", &NPC_AI::chasingStats)
        .field("attackStats", &NPC_AI::attackStats)
        .field("deadStats", &NPC_AI::deadStats)
        .field("followStats", &NPC_AI::followStats)
        .field("freeroamStats", &NPC_AI::freeroamStats)
        .field("idleStats", &NPC_AI::idleStats)
        .field("normalStats", &NPC_AI::normalStats)
        .field("randomrunStats", &NPC_AI::randomrunStats)
        .field("runningStats", &NPC_AI::runningStats)
        .field("tweenStats", &NPC_AI::tweenStats)
        .field("raycastData", &NPC_AI::raycastData)
        .field("speed", &NPC_AI::speed)
        .field("turnSpeed", &NPC_AI::turnSpeed)
        .field("sight", &NPC_AI::sight)
        .field("player", &NPC_AI::player)
        .field("cargo", &NPC_AI::cargo)
        .field("animation_", &NPC_AI::animation_)
        .method("changeState", &NPC_AI::changeState)
        .method("setPlayerObject", &NPC_AI::setPlayerObject)
        .method("chaseObject", &NPC_AI::chaseByMessage)
        .method("die", &NPC_AI::die)
        .method("checkIfShouldRun", &NPC_AI::checkIfShouldRun)
        .method("checkIfShouldChase", &NPC_AI::checkIfShouldChase)
        .method("checkIfShouldStop", &NPC_AI::checkIfShouldStop)
        .method("checkIfShouldChangeToRandom", &NPC_AI::checkIfShouldChangeToRandom)
        .method("catchTarget", &NPC_AI::catchTarget)
        .method("attack", &NPC_AI::attack)
        .method("endAttackAfterTime", &NPC_AI::endAttackAfterTime)
        .method("backToBasicAnimation", &NPC_AI::backToBasicAnimation)
        .method("playCurrentStateAudio", &NPC_AI::playCurrentStateAudio)
        .method("tryToUnstuck", &NPC_AI::tryToUnstuck)
        .method("endUnstucking", &NPC_AI::endUnstucking)
        .method("faceTarget", &NPC_AI::faceTarget);
}

// Throws on a clip name the model does not have. An empty name passes, since playAnimation ignores
// it. Without an Animation there is nothing to compare with, so the clip names go unchecked.
void NPC_AI::validate() const {
    checkMessage(chasingStats.catchReceiver, chasingStats.catchFunctionName);
    checkMessage(attackStats.attackReceiver, attackStats.attackFunctionName);
    // Repeats the fallback of onCreate in a local, as a const method cannot store it in the field.
    const Ref<Animation> clips = animation_ ? animation_ : sibling<Animation>();
    if (!clips) return;
    // deadStats is not in the list: entering Dead plays no clip. A new record whose clips are
    // played belongs here as well as in prepareRecords.
    for (const StateStatsSerializable* record : std::initializer_list<const StateStatsSerializable*>{
             &chasingStats, &attackStats, &followStats, &freeroamStats, &idleStats, &normalStats, &randomrunStats,
             &runningStats, &tweenStats}) {
        for (const std::string& clip :
             {record->animationData.STATE_ANIMATION_NAME, record->animationData.ALT_ANIMATION_NAME}) {
            if (!clip.empty() && !clips->has(clip)) throw std::runtime_error("the model has no clip '" + clip + "'");
        }
    }
}

void NPC_AI::onCreate() {
    myRigidbody = sibling<Body>();
    if (!animation_) animation_ = sibling<Animation>();
}

// Enters the authored state in full, with its record, timers and sound. If a script has already
// set a state, that one is started anew. The goal begins at the character's own position, so there
// is a defined goal before any chooser runs.
void NPC_AI::onStart() {
    if (!player) player = Object::findWithTag("Player");
    goToPosition = object().position();
    changeState(state);
}

// Not left to the start step: a script may give a state to a character that is still switched off.
void NPC_AI::prepareRecords() {
    // changeState tests this flag, so the preparation happens once. A second run would take the
    // speed of the current state for the authored default.
    recordsPrepared = true;
    resetRaycastsEnabled();
    defaultSpeed = speed;
    defaultTurnSpeed = turnSpeed;
    // The distances are squared here because they are compared with squared lengths, which saves a
    // square root per check. A sight of 10 becomes 100. Changing sight or the other distances
    // later has no effect on these copies.
    requiredSqrDistanceToChangeTarget = requiredDistanceToChangeTarget * requiredDistanceToChangeTarget;
    sqrSight = sight * sight;
    idleStats.setSqrMaxDistance(idleStats.maxDistance * idleStats.maxDistance);
    randomrunStats.setSqrRandomRunDistance(randomrunStats.randomRunDistance * randomrunStats.randomRunDistance);

    using Records = std::initializer_list<StateStatsSerializable*>;
    // For these records the clip speed comes from getAnimationRelativeSpeed, while the standing
    // ones below use their speed value directly. Correction comes first in both loops, so a speed
    // left at zero is replaced before it is used for a clip.
    for (auto* moving : Records{&chasingStats, &runningStats, &randomrunStats, &freeroamStats, &tweenStats, &deadStats,
                                &followStats}) {
        moving->correctSpeedIfZero(defaultSpeed, defaultTurnSpeed);
        changeAnimationSpeed(moving->animationData.STATE_ANIMATION_NAME, moving->getAnimationRelativeSpeed());
    }
    for (auto* standing : Records{&normalStats, &idleStats, &attackStats}) {
        standing->correctSpeedIfZero(defaultSpeed, defaultTurnSpeed);
        changeAnimationSpeed(standing->animationData.STATE_ANIMATION_NAME, standing->speed);
    }
}

// Entering a state

void NPC_AI::changeState(AiState newState) {
    // The order of steps matters. Old timers are cancelled before startPerception adds new ones,
    // which would otherwise be lost. The state is stored before enterState, which switches on it,
    // as do goal choosers such as changeRandomDirection.
    if (!recordsPrepared) prepareRecords();
    // Follow needs somebody to follow, and FakeTween a path of at least two points; otherwise the
    // character goes to Idle. enterFakeTween relies on this and uses the path without a test of
    // its own.
    const bool followsNobody = newState == AiState::Follow && !followStats.followObject && !player;
    const bool hasNoPath =
        newState == AiState::FakeTween && !(tweenStats.fakePath && tweenStats.fakePath->isWalkable());
    if (followsNobody || hasNoPath) newState = AiState::Idle;

    // The centre for the goals of FreeRoam. It stays put until the next change of state, so a
    // roaming character does not drift away from where it began.
    startPosition = object().position();
    audioSource = sibling<AudioSource>();
    cancelInvoke();
    isAvoidingObstacle = false;
    startPerception(newState);
    state = newState;
    enterState();
    // An attack's receiver may have moved it on already, to a state whose sound has started.
    if (state == newState) startStateAudio();
}

void NPC_AI::startPerception(AiState newState) {
    // Fleeing goes before chasing: when both records list the new state and both checks are
    // enabled, only the check for running is scheduled. The stop and random run checks are
    // independent and may run beside it.
    if (runningStats.runningAwayCheckEnabled && isCheckedIn(runningStats, newState)) {
        invokeRepeating(&NPC_AI::checkIfShouldRun, runningStats.checkFrequency, runningStats.checkFrequency);
    } else if (chasingStats.chasingCheckEnabled && isCheckedIn(chasingStats, newState)) {
        invokeRepeating(&NPC_AI::checkIfShouldChase, chasingStats.checkFrequency, chasingStats.checkFrequency);
    }
    if (idleStats.stopCheckEnabled && isCheckedIn(idleStats, newState)) {
        // The random first delay puts characters that enter a state together out of step, so their
        // checks do not all fall in the same frame.
        invokeRepeating(&NPC_AI::checkIfShouldStop, rng().value(), idleStats.checkFrequency);
    }
    if (randomrunStats.checkRandomrun && isCheckedIn(randomrunStats, newState)) {
        invokeRepeating(&NPC_AI::checkIfShouldChangeToRandom, randomrunStats.checkFrequency,
                        randomrunStats.checkFrequency);
    }
}

// Keeps a pointer to the record's audio, so the record must outlive the state; those passed here
// are members of this object. The speeds are copied, so a later change to the record's turnSpeed
// does not reach a state already entered.
void NPC_AI::takeRecord(const StateStatsSerializable& record) {
    currentAudio = &record.audio;
    speed = record.speed;
    turnSpeed = record.turnSpeed;
    if (myRigidbody) myRigidbody->setKinematic(record.isKinematicDefault);
    setRaycastEnabledByState(record.raycastEnabled);
}

void NPC_AI::enterState() {
    switch (state) {
        case AiState::Normal: takeRecord(normalStats); return playStanding(normalStats);
        case AiState::Follow: return enterFollow();
        case AiState::Run: return enterRun();
        case AiState::RandomRun:
            takeRecord(randomrunStats);
            // Starts the clip at once, without the fade that the other moving states use.
            playMoving(randomrunStats, false);
            return changeRandomDirection();
        case AiState::Chase:
            takeRecord(chasingStats);
            // With chasing disabled the state is still Chase, but the cargo stays on and the clip
            // does not change.
            if (!chasingStats.chasingEnabled) return;
            dropCargo();
            return playAnimation(chasingStats.animationData.STATE_ANIMATION_NAME, 1, false, true);
        case AiState::FakeTween: return enterFakeTween();
        case AiState::FreeRoam:
            takeRecord(freeroamStats);
            playMoving(freeroamStats);
            return changeTargetOnSphere();
        case AiState::Idle: takeRecord(idleStats); return playStanding(idleStats);
        case AiState::Dead: takeRecord(deadStats); return dropCargo();
        case AiState::Attack: return enterAttack();
    }
}

// playMoving gives the clip the record's own speed, and changeFollowPoint then scales it to the
// pace needed now. In the reverse order the scaled speed would be lost until the next repetition.
void NPC_AI::enterFollow() {
    if (!followStats.followObject) followStats.followObject = player;
    takeRecord(followStats);
    playMoving(followStats);
    changeFollowPoint();
    invokeRepeating(&NPC_AI::changeFollowPoint, followStats.constantFollowFrequency,
                    followStats.constantFollowFrequency);
}

void NPC_AI::enterRun() {
    takeRecord(runningStats);
    if (!runningStats.runningAwayEnabled) return;
    dropCargo();
    playMoving(runningStats);
    cancelInvoke();  // a fleeing character notices nothing: only a script ends its flight
    // Comes after the cancel because it schedules its own next choice, which the cancel would
    // remove.
    if (runningStats.isRunRandom) changeRandomRunAwayDirection();
}

void NPC_AI::enterFakeTween() {
    takeRecord(tweenStats);
    // The path is joined at its nearest point rather than its first, so a character that returns
    // to this state goes on from where it stands.
    tweenStats.setFakePathPoint(tweenStats.fakePath->getNearestPoint(object().position()));
    goToPosition = tweenStats.fakePath->getPoint(tweenStats.FakePathPoint());
    playMoving(tweenStats);
}

void NPC_AI::enterAttack() {
    takeRecord(attackStats);
    playAnimation(attackStats.animationData.STATE_ANIMATION_NAME, attackStats.getAnimationRelativeSpeed(), false, true);
    if (attackStats.isAttackTimeLimited) invoke(&NPC_AI::endAttackAfterTime, attackStats.attackMaxTime);
    if (attackStats.performAttackRecursively) {
        invokeRepeating(&NPC_AI::attack, attackStats.timeBetweenAttacks, attackStats.timeBetweenAttacks);
    }
    // Runs last because the receiver may change the state during the call. That change then
    // cancels the two timers set above; set after the call, they would go on into the new state.
    attack();
}

// The cargo gets its collider back and a Body, and leaves the character's hierarchy, so that
// physics can take it. The reference is kept, so a later run, chase or death comes here again;
// getOrAdd then finds the Body already there.
void NPC_AI::dropCargo() {
    if (!cargo) return;
    cargo->setEnabled(true);
    cargo->object().getOrAdd<Body>();
    cargo->object().setParent({});
}

// The message does two things: with an object it only replaces the target, and without one it
// starts the chase of the present target.
void NPC_AI::chaseByMessage(Ref<Object> newTarget) {
    newTarget ? chaseObject(newTarget) : chaseObject();
}

// Perception

float NPC_AI::sqrDistanceToTarget() const {
    // Needs a target: callers test player first.
    const Vec3 offset = player->position() - object().position();
    return glm::dot(offset, offset);
}

void NPC_AI::checkIfShouldRun() {
    if (!player || !runningStats.runningAwayCheckEnabled || !runningStats.runningAwayEnabled) return;
    // The comparison is strict. With a sight of 10, a target 6 across and 8 along gives 36 + 64 =
    // 100, which is not below 100, so it goes unnoticed until it comes closer.
    if (sqrDistanceToTarget() < sqrSight) changeState(AiState::Run);
}

void NPC_AI::checkIfShouldChase() {
    if (!player || !chasingStats.chasingEnabled || !chasingStats.chasingCheckEnabled) return;
    if (sqrDistanceToTarget() < sqrSight) changeState(AiState::Chase);
}

void NPC_AI::checkIfShouldStop() {
    // Without a target the distance is undefined, so the character stays in its state.
    if (player && sqrDistanceToTarget() > idleStats.SqrMaxDistance()) changeState(AiState::Idle);
}

void NPC_AI::checkIfShouldChangeToRandom() {
    if (player && sqrDistanceToTarget() > randomrunStats.SqrRandomRunDistance()) changeState(AiState::RandomRun);
}

// Stores the quality's verdict apart from the working switch, so that setRaycastEnabledByState can
// combine the two at each change of state. With a minimum of 2, a level of 1 keeps the rays off
// even in states whose record asks for them.
void NPC_AI::resetRaycastsEnabled() {
    const bool allowed = QualityController::Instance()->QualityLevel() >= raycastData.minimumQualityToRaycast;
    raycastData.setRaycastsEnabled(allowed);
    raycastData.setRaycastEnabledByQuality(allowed);
}

void NPC_AI::setRaycastEnabledByState(bool areEnabled) {
    raycastData.setRaycastsEnabled(areEnabled && raycastData.RaycastEnabledByQuality());
}

// Catching and attacking

void NPC_AI::onCollisionEnter(const Collision& collision) {
    // Contact catches with either setting of isCatchOnCollision; that flag only turns off the
    // distance test in onFrame.
    if (player.get() == &collision.object) catchTarget();
}

// The receiver is told first, while the state is still Chase. If the state after the catch is
// Chase too, nothing is restarted and the same target can be caught again.
void NPC_AI::catchTarget() {
    if (state != AiState::Chase || !player) return;
    if (chasingStats.catchReceiver) Send(chasingStats.catchReceiver, chasingStats.catchFunctionName);
    if (chasingStats.stateToChangeAfterCatch != AiState::Chase) changeState(chasingStats.stateToChangeAfterCatch);
}

void NPC_AI::attack() {
    if (attackStats.attackReceiver) Send(attackStats.attackReceiver, attackStats.attackFunctionName);
    if (!attackStats.shoudPlayAlternateAnimationOnAttack) return;
    const std::string& blow = attackStats.animationData.ALT_ANIMATION_NAME;
    playAnimation(blow, 1, false, ATTACK_FADE);
    // A missing blow clip has length 0, so the return to the basic clip is then scheduled with no
    // delay.
    invoke(&NPC_AI::backToBasicAnimation, getAnimationLength(blow));
}

void NPC_AI::backToBasicAnimation() {
    playAnimation(attackStats.animationData.STATE_ANIMATION_NAME, 1, false, ATTACK_FADE);
}

void NPC_AI::Send(Ref<Object> receiver_, std::string_view fn) {
    if (!fn.empty()) (receiver_ ? *receiver_ : object()).sendMessage(fn, object());
}

// Clips

bool NPC_AI::isAnimationKeyOk(std::string_view name) const {
    return !name.empty() && animation_ && animation_->has(name);
}

// When modifySpeed is false, clipSpeed is not used and the clip keeps the speed it was last given,
// for example by prepareRecords.
void NPC_AI::playAnimation(std::string_view name, float clipSpeed, bool modifySpeed, bool crossFade) {
    if (crossFade) return playAnimation(name, clipSpeed, modifySpeed, Animation::DEFAULT_FADE);
    if (!isAnimationKeyOk(name)) return;
    if (modifySpeed) changeAnimationSpeed(name, clipSpeed);
    animation_->play(name);
}

void NPC_AI::playAnimation(std::string_view name, float clipSpeed, bool modifySpeed, float crossFadeTime) {
    if (!isAnimationKeyOk(name)) return;
    if (modifySpeed) changeAnimationSpeed(name, clipSpeed);
    animation_->crossFade(name, crossFadeTime);
}

void NPC_AI::playStanding(const StateStatsSerializable& record) {
    const NpcStateAnimation& clips = record.animationData;
    playAnimation(record.useAlternateAnimation ? clips.ALT_ANIMATION_NAME : clips.STATE_ANIMATION_NAME, 1, false, true);
}

void NPC_AI::playMoving(const StateStatsSerializable& record, bool crossFade) {
    playAnimation(record.animationData.STATE_ANIMATION_NAME, record.getAnimationRelativeSpeed(), true, crossFade);
}

void NPC_AI::changeAnimationSpeed(std::string_view name, float animationSpeed) {
    if (modifyAnimationSpeed && isAnimationKeyOk(name)) animation_->setSpeed(name, animationSpeed);
}

void NPC_AI::changeAnimationSpeed(std::string_view name, float characterSpeed, float baseSpeed) {
    // The clip runs in proportion to the pace: a character at 3 with a base of 6 plays it at 0.5.
    // A base of 0 cannot be divided by, so the character's speed is then used as it is.
    changeAnimationSpeed(name, baseSpeed == 0 ? characterSpeed : characterSpeed / baseSpeed);
}

float NPC_AI::getAnimationLength(std::string_view name) const {
    return isAnimationKeyOk(name) ? animation_->length(name) : 0;
}

// Sounds

void NPC_AI::startStateAudio() {
    // Sound timers are set after enterState, so the cancel inside enterRun does not silence a
    // fleeing character.
    if (!currentAudio->playAudio) return;
    if (!currentAudio->playRepeatedly) {
        playCurrentStateAudio();
    } else if (currentAudio->playInRandomFrequency) {
        playAudioRecursively();
    } else {
        invokeRepeating(&NPC_AI::playCurrentStateAudio, 0, currentAudio->defaultFrequency);
    }
}

void NPC_AI::playCurrentStateAudio() {
    audioSource ? currentAudio->playStateAudio(*audioSource) : currentAudio->playStateAudio(object().position());
}

void NPC_AI::playAudioRecursively() {
    playCurrentStateAudio();
    const StateAudio& sound = *currentAudio;
    // Schedules itself again after each sound, with a new delay every time: limits of 2 and 6 and
    // a random value of 0.25 give 3. The cancel in changeState ends the chain.
    invoke(&NPC_AI::playAudioRecursively, sound.playInRandomFrequency
                                              ? lerp(sound.minFrequency, sound.maxFrequency, rng().value())
                                              : sound.defaultFrequency);
}

}  // namespace qm
