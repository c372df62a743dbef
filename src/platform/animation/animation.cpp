#include "platform/animation/animation.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/render/asset_codecs.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// Before every other late step, so that those see this frame's pose.
constexpr int STEP_ORDER = -10000;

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
    if (!mixer.isMoving()) return;
    const std::vector<std::string> events = mixer.advance(seconds);
    poser.apply(mixer.states(), object());
    for (const std::string& method : events) object().sendMessage(method);
}

void Animation::onCreate() {
    if (authoredSpeed) setSpeed(defaultClip(), *authoredSpeed);
}

void Animation::onEnable() {
    if (playOnEnable && !isPlaying()) play(chosen);
}

void Animation::onLateFrame() {
    advance(Time::delta());
}

void Animation::onCloned(const Component& original, const CloneMap&) {
    mixer = static_cast<const Animation&>(original).mixer;
    mixer.stop();
}

void Animation::validate() const {
    if (!chosen.empty() && !has(chosen)) throw std::runtime_error(fmt::format("unknown clip '{}'", chosen));
}

}  // namespace qm
