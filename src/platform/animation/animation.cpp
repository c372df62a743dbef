#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/render/asset_codecs.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// Before every other late step, so that those see this frame's pose.
constexpr int STEP_ORDER = -10000;

/// How many metres the picture spans from top to bottom where the animated object stands, from which on one frame in
/// two, and then in three, is posed. At 23 metres a person, seen through the usual lens from twenty metres away, is
/// some fifty pixels high in a picture 720 high, and a limb moves by about a pixel a frame.
constexpr float HALF_RATE_SPAN = 23;
constexpr float THIRD_RATE_SPAN = 46;
/// Out of sight: further from the middle of the picture than this angle, whose cosine is given, reaches at the widest
/// screen, by more than the size of a person at that distance.
constexpr float OUT_OF_SIGHT_COSINE = 0.26f;  // 75 degrees
constexpr float OUT_OF_SIGHT_BEYOND = 4;
constexpr int OUT_OF_SIGHT_FRAMES = 3;

}  // namespace

void Animation::describe(Type<Animation>& type) {
    type.field("clip", &Animation::chosen)
        .field("playOnEnable", &Animation::playOnEnable)
        .field("speed", &Animation::authoredSpeed)
        .field("clips", &Animation::extraClips)
        .method("playDefault", &Animation::playDefault)
        .method("stop", &Animation::stop)
        .stepOrder(STEP_ORDER)
        .expands([](Object& object, const Node& fields) {
            for (const Node& name : fields["clips"].items()) {
                object.get<Animation>()->addClip(readValue<ClipPtr>(name), name.text());
            }
        });
}

void Animation::addClip(const ClipPtr& clip, std::string name) {
    if (clip) mixer.add(clip, std::move(name));
}

bool Animation::has(std::string_view name) const {
    return mixer.find(name) != nullptr;
}

std::vector<std::string> Animation::clipNames() const {
    std::vector<std::string> names;
    for (const ClipState& state : mixer.states()) names.push_back(state.name);
    return names;
}

float Animation::length(std::string_view name) const {
    const ClipState* state = mixer.find(name);
    return state ? state->clip->length : 0;
}

std::string Animation::defaultClip() const {
    return chosen.empty() && !mixer.states().empty() ? mixer.states().front().name : chosen;
}

void Animation::setDefaultClip(std::string name) {
    chosen = std::move(name);
}

float Animation::speed(std::string_view name) const {
    const ClipState* state = mixer.find(name);
    return state ? state->speed : 0;
}

void Animation::setSpeed(std::string_view name, float speed) {
    if (ClipState* state = mixer.find(name)) state->speed = speed;
}

float Animation::time(std::string_view name) const {
    const ClipState* state = mixer.find(name);
    return state && !state->finished ? float(state->time) : 0;
}

void Animation::setTime(std::string_view name, float seconds) {
    if (ClipState* state = mixer.find(name)) mixer.seek(*state, seconds);
}

void Animation::setLoop(std::string_view name, bool loop) {
    if (ClipState* state = mixer.find(name)) state->loop = loop;
}

float Animation::weight(std::string_view name) const {
    const ClipState* state = mixer.find(name);
    return state ? state->weight : 0;
}

void Animation::play(std::string_view name) {
    crossFade(name, 0);
}

void Animation::playDefault() {
    play(defaultClip());
}

void Animation::crossFade(std::string_view name, float seconds) {
    if (ClipState* state = mixer.find(name)) mixer.fadeTo(*state, seconds);
}

void Animation::stop() {
    mixer.stop();
}

void Animation::rewind() {
    mixer.rewind();
}

bool Animation::isPlaying() const {
    return mixer.isPlaying();
}

bool Animation::isPlaying(std::string_view name) const {
    const ClipState* state = mixer.find(name);
    return state && state->playing;
}

void Animation::advance(double seconds) {
    advance(seconds, true);
}

/// The clips always move on, so that their times, fades and events are those of every frame; a pose left out is only
/// seen later. Never left out are the last pose of a clip that ends, and one that moves a collider, which a clip that
/// has just come in may do from its first frame: so that is asked once the clips have moved on.
void Animation::advance(double seconds, bool pose) {
    if (!mixer.isMoving()) return;
    const std::vector<std::string> events = mixer.advance(seconds);
    if (pose || !mixer.isMoving() || poser.movesWatched(mixer.states())) poser.apply(mixer.states(), object());
    for (const std::string& method : events) object().sendMessage(method);
}

/// Out of sight, or far from the camera, the limbs of a person or a pet move too little from one frame to the next to
/// be told apart, and not every frame is posed there. That depends on where the camera is alone, and so is the same
/// whether the game is drawn or not. Every frame is posed where a pose moves a collider, or anything else that follows
/// its objects, and where it moves no skin: a windmill's sails or a wheel of the fair are large, and would be seen to
/// turn in steps.
bool Animation::posesThisFrame() {
    if (!bendsSkin) bendsSkin = static_cast<bool>(object().getInChildren<SkinnedRenderer>(Inactive::Include));
    if (!*bendsSkin) return true;
    const int every = framesPerPose();
    return every == 1 || (Time::frame() + stagger) % every == 0;
}

int Animation::framesPerPose() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return 1;
    const Object& eye = camera->object();
    const Vec3 offset = object().position() - eye.position();
    const float distance = glm::length(offset);
    if (distance > OUT_OF_SIGHT_BEYOND && glm::dot(offset, eye.forward()) < distance * OUT_OF_SIGHT_COSINE) {
        return OUT_OF_SIGHT_FRAMES;
    }
    const float span = camera->heightAt(distance);
    return span >= THIRD_RATE_SPAN ? 3 : span >= HALF_RATE_SPAN ? 2 : 1;
}

void Animation::onCreate() {
    // Far objects take turns, rather than all posing in the same frame; by where they start, which is the same in
    // every game of the level.
    const Vec3 start = object().position();
    stagger = static_cast<unsigned>(std::clamp(std::abs(std::floor(start.x) + std::floor(start.z)), 0.0f, 1e6f));
    if (authoredSpeed) setSpeed(defaultClip(), *authoredSpeed);
}

void Animation::onEnable() {
    if (playOnEnable && !isPlaying()) play(chosen);
}

void Animation::onLateFrame() {
    advance(Time::delta(), posesThisFrame());
}

void Animation::onCloned(const Component& original, const CloneMap&) {
    mixer = static_cast<const Animation&>(original).mixer;
    mixer.stop();
}

void Animation::validate() const {
    if (!chosen.empty() && !has(chosen)) throw std::runtime_error(fmt::format("unknown clip '{}'", chosen));
}

}  // namespace qm
