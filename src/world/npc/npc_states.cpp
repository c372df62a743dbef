/*
 * Registers the settings of each state by field name and plays a state's sound. The describe
 * functions of the states go through one helper that adds the common fields and returns the
 * record, so that each can chain its own after them. The playStateAudio overloads share one order
 * of choice: nothing when audio is off, stateSound when there are no clips, otherwise a clip from
 * the list. The speed helpers treat zero as a value that hasn't been set.
 */
#include "world/npc/npc_states.h"

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "world/npc/fake_tween_path.h"
#include "world/npc/npc_ai.h"
#include "world/sounds/character_sounds.h"

namespace qm {

namespace {

// Stats is the state's own type, through which the inherited members are named, so the base needs
// no record of its own inside the derived one. A common field added here reaches every state that
// calls this helper.
template <class Stats>
Record<Stats>& withCommonFields(Record<Stats>& record) {
    return record.field("animationData", &Stats::animationData)
        .field("speed", &Stats::speed)
        .field("turnSpeed", &Stats::turnSpeed)
        .field("audio", &Stats::audio)
        .field("useAlternateAnimation", &Stats::useAlternateAnimation)
        .field("isKinematicDefault", &Stats::isKinematicDefault)
        .field("raycastEnabled", &Stats::raycastEnabled);
}

// The list must not be empty, which both callers check first. With three clips the random call is
// range(0, 3) and the index has to be 0, 1 or 2, so this relies on range leaving out its upper
// bound. Without playRandomAudio the first clip is taken. The result refers into the list, so it
// is valid only while the list stays unchanged.
const Sound& chooseClip(const StateAudio& state) {
    return state.audioClips[state.playRandomAudio ? rng().range(0, static_cast<int>(state.audioClips.size())) : 0];
}

// Serves the overloads that have something to play on, an Object or an AudioSource; both go to the
// same two calls.
template <class Speaker>
void playThrough(Speaker& speaker, const StateAudio& state) {
    if (!state.playAudio) return;
    if (state.audioClips.empty()) return CharacterSounds::playCustomSound(state.stateSound, speaker);
    // A chosen slot that holds no sound is passed over in silence, and no other clip is drawn in
    // its place.
    if (const Sound& clip = chooseClip(state)) audio().playOn(speaker, clip);
}

}  // namespace

// With a bare position there is no speaker to play on, so the clip goes through playCapped under
// the ID that NPC_AI supplies. The checks must stay in step with those of playThrough.
void StateAudio::playStateAudio(Vec3 position) const {
    if (!playAudio) return;
    if (audioClips.empty()) return CharacterSounds::playCustomSound(stateSound, position);
    if (const Sound& clip = chooseClip(*this)) audio().playCapped(clip, NPC_AI::getCappedID(), position);
}

void StateAudio::playStateAudio(Object& object) const {
    playThrough(object, *this);
}

void StateAudio::playStateAudio(AudioSource& source) const {
    playThrough(source, *this);
}

// Gives the playback rate that matches a speed of travel: at a baseSpeed of 2, a speed of 3 gives
// 1.5. A baseSpeed of 0 would divide by zero, so the speed itself is returned then. The overload
// without an argument uses the state's own speed and yields 0 while that is unset, so
// correctSpeedIfZero has to come first.
float StateStatsSerializable::getAnimationRelativeSpeed(float defaultSpeed) const {
    return animationData.baseSpeed == 0 ? defaultSpeed : defaultSpeed / animationData.baseSpeed;
}

// Overwrites the fields, each on its own: speed 0 and turnSpeed 90 with defaults of 4 and 120
// become 4 and 90. Once filled, a value is kept on later calls, even if the defaults differ. An
// authored 0 therefore can't be used to make a state stand still.
void StateStatsSerializable::correctSpeedIfZero(float defaultSpeed, float defaultTurnSpeed) {
    if (speed == 0) speed = defaultSpeed;
    if (turnSpeed == 0) turnSpeed = defaultTurnSpeed;
}

void NpcStateAnimation::describe(Record<NpcStateAnimation>& record) {
    record.field("STATE_ANIMATION_NAME", &NpcStateAnimation::STATE_ANIMATION_NAME)
        .field("baseSpeed", &NpcStateAnimation::baseSpeed)
        .field("ALT_ANIMATION_NAME", &NpcStateAnimation::ALT_ANIMATION_NAME);
}

// A playStateAudio call reads only playAudio, playRandomAudio, audioClips and stateSound. The
// repeat flag and the frequencies don't affect it, so repeating is up to whoever calls it.
void StateAudio::describe(Record<StateAudio>& record) {
    record.field("playAudio", &StateAudio::playAudio)
        .field("playRandomAudio", &StateAudio::playRandomAudio)
        .field("playRepeatedly", &StateAudio::playRepeatedly)
        .field("playInRandomFrequency", &StateAudio::playInRandomFrequency)
        .field("minFrequency", &StateAudio::minFrequency)
        .field("maxFrequency", &StateAudio::maxFrequency)
        .field("defaultFrequency", &StateAudio::defaultFrequency)
        .field("audioClips", &StateAudio::audioClips)
        .field("stateSound", &StateAudio::stateSound);
}

void StateStatsSerializable::describe(Record<StateStatsSerializable>& record) {
    withCommonFields(record);
}

void NormalStatsSerializable::describe(Record<NormalStatsSerializable>& record) {
    withCommonFields(record).field("isFacingPlayer", &NormalStatsSerializable::isFacingPlayer);
}

// tempFollowSpeed is not registered: it is a working value that starts at 0 and has its own
// setter, unlike followMaxSpeed.
void FollowStatsSerializable::describe(Record<FollowStatsSerializable>& record) {
    withCommonFields(record)
        .field("followMaxSpeed", &FollowStatsSerializable::followMaxSpeed)
        .field("followRandomRadius", &FollowStatsSerializable::followRandomRadius)
        .field("followObject", &FollowStatsSerializable::followObject)
        .field("randomFollow", &FollowStatsSerializable::randomFollow)
        .field("constantFollowFrequency", &FollowStatsSerializable::constantFollowFrequency);
}

// Some field names recur in the random-run state, but the values are separate: checkFrequency
// starts at 1 here and at 5 there.
void RunningStatsSerializable::describe(Record<RunningStatsSerializable>& record) {
    withCommonFields(record)
        .field("runningAwayEnabled", &RunningStatsSerializable::runningAwayEnabled)
        .field("runningAwayCheckEnabled", &RunningStatsSerializable::runningAwayCheckEnabled)
        .field("statesWhereCheck", &RunningStatsSerializable::statesWhereCheck)
        .field("isRunRandom", &RunningStatsSerializable::isRunRandom)
        .field("checkFrequency", &RunningStatsSerializable::checkFrequency)
        .field("runRandomRadius", &RunningStatsSerializable::runRandomRadius)
        .field("runRandomMaxTime", &RunningStatsSerializable::runRandomMaxTime)
        .field("runRandomMinTime", &RunningStatsSerializable::runRandomMinTime);
}

// sqrRandomRunDistance is left out, as it follows from randomRunDistance: the default of 900 is 30
// squared. Registering another distance doesn't update it, so a distance of 20 needs
// setSqrRandomRunDistance(400).
void RandomrunStatsSerializable::describe(Record<RandomrunStatsSerializable>& record) {
    withCommonFields(record)
        .field("checkRandomrun", &RandomrunStatsSerializable::checkRandomrun)
        .field("statesWhereCheck", &RandomrunStatsSerializable::statesWhereCheck)
        .field("checkFrequency", &RandomrunStatsSerializable::checkFrequency)
        .field("randomRunDistance", &RandomrunStatsSerializable::randomRunDistance)
        .field("runRandomMaxTime", &RandomrunStatsSerializable::runRandomMaxTime)
        .field("runRandomMinTime", &RandomrunStatsSerializable::runRandomMinTime);
}

// requiredSqrDistanceToCatchTarget is entered already squared, so its default of 4 means 2 m. The
// receiver's function is named by text, so the compiler won't notice when that function is
// renamed.
void ChasingStatsSerializable::describe(Record<ChasingStatsSerializable>& record) {
    withCommonFields(record)
        .field("chasingEnabled", &ChasingStatsSerializable::chasingEnabled)
        .field("statesWhereCheck", &ChasingStatsSerializable::statesWhereCheck)
        .field("chasingCheckEnabled", &ChasingStatsSerializable::chasingCheckEnabled)
        .field("requiredSqrDistanceToCatchTarget", &ChasingStatsSerializable::requiredSqrDistanceToCatchTarget)
        .field("isCatchOnCollision", &ChasingStatsSerializable::isCatchOnCollision)
        .field("catchReceiver", &ChasingStatsSerializable::catchReceiver)
        .field("catchFunctionName", &ChasingStatsSerializable::catchFunctionName)
        .field("checkFrequency", &ChasingStatsSerializable::checkFrequency)
        .field("stateToChangeAfterCatch", &ChasingStatsSerializable::stateToChangeAfterCatch);
}

// fakePathPoint is progress along the path, not a setting, so it isn't registered and starts at 0.
void TweenStatsSerializable::describe(Record<TweenStatsSerializable>& record) {
    withCommonFields(record).field("fakePath", &TweenStatsSerializable::fakePath);
}

void FreeroamStatsSerializable::describe(Record<FreeroamStatsSerializable>& record) {
    withCommonFields(record)
        .field("isFreeRoamSphereLimited", &FreeroamStatsSerializable::isFreeRoamSphereLimited)
        .field("freeRoamLimitDistance", &FreeroamStatsSerializable::freeRoamLimitDistance)
        .field("runRandomRadius", &FreeroamStatsSerializable::runRandomRadius)
        .field("runRandomMaxTime", &FreeroamStatsSerializable::runRandomMaxTime)
        .field("runRandomMinTime", &FreeroamStatsSerializable::runRandomMinTime);
}

// As with the random run, the squared twin isn't registered: 6400 belongs to the default
// maxDistance of 80, and a maxDistance of 50 needs setSqrMaxDistance(2500).
void IdleStatsSerializable::describe(Record<IdleStatsSerializable>& record) {
    withCommonFields(record)
        .field("stopCheckEnabled", &IdleStatsSerializable::stopCheckEnabled)
        .field("statesWhereCheck", &IdleStatsSerializable::statesWhereCheck)
        .field("maxDistance", &IdleStatsSerializable::maxDistance)
        .field("checkFrequency", &IdleStatsSerializable::checkFrequency)
        .field("isFacingPlayer", &IdleStatsSerializable::isFacingPlayer);
}

void DeadStatsSerializable::describe(Record<DeadStatsSerializable>& record) {
    withCommonFields(record);
}

void AttackStatsSerializable::describe(Record<AttackStatsSerializable>& record) {
    withCommonFields(record)
        .field("shouldFaceWhenAttacking", &AttackStatsSerializable::shouldFaceWhenAttacking)
        .field("performAttackRecursively", &AttackStatsSerializable::performAttackRecursively)
        .field("shoudPlayAlternateAnimationOnAttack", &AttackStatsSerializable::shoudPlayAlternateAnimationOnAttack)
        .field("timeBetweenAttacks", &AttackStatsSerializable::timeBetweenAttacks)
        .field("attackReceiver", &AttackStatsSerializable::attackReceiver)
        .field("attackFunctionName", &AttackStatsSerializable::attackFunctionName)
        .field("isAttackTimeLimited", &AttackStatsSerializable::isAttackTimeLimited)
        .field("attackMaxTime", &AttackStatsSerializable::attackMaxTime)
        .field("stateToChangeAfterTime", &AttackStatsSerializable::stateToChangeAfterTime);
}

// These settings belong to no single state, so the common fields don't apply. raycastsEnabled and
// raycastEnabledByQuality are left out; both start as false and have setters for use at run time.
void RaycastDataSerializable::describe(Record<RaycastDataSerializable>& record) {
    record.field("rayDistance", &RaycastDataSerializable::rayDistance)
        .field("shoulderMultiplier", &RaycastDataSerializable::shoulderMultiplier)
        .field("enemyHeight", &RaycastDataSerializable::enemyHeight)
        .field("shouldUseMiddleRay", &RaycastDataSerializable::shouldUseMiddleRay)
        .field("navigationMask", &RaycastDataSerializable::navigationMask)
        .field("navigationDisabledMask", &RaycastDataSerializable::navigationDisabledMask)
        .field("minimumQualityToRaycast", &RaycastDataSerializable::minimumQualityToRaycast);
}

}  // namespace qm
