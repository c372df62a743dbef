/*
 * Keeps the playing state of an object's clips: their times, weights and fades. `fadeTo` sets the
 * weights to aim for, and `advance` moves times and weights towards them and returns the event
 * methods passed. A clip is playing, finished or halted; a finished one keeps its last time and
 * its weight until it is faded out, replaced or stopped.
 */
#include "platform/animation/clip_mixer.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// Speed and loop are left alone, so they still hold when the clip next starts.
void halt(ClipState& state) {
    state.playing = state.finished = false;
    state.time = state.weight = state.targetWeight = 0;
}

void start(ClipState& state) {
    if (state.playing) return;
    // Before the next check, so that a finished clip now set to run backwards goes to 0 and from
    // there to its end.
    if (state.finished) state.time = 0;
    if (state.speed < 0 && !state.loop && state.time <= 0) state.time = state.clip->length;
    state.playing = true;
    state.finished = false;
}

/// The events from `from` on, up to but not including `to` unless the clip ends there. Each is sent once at most,
/// however many rounds a long frame covers.
void collectEvents(const ClipState& state, double from, double to, std::vector<std::string>& methods) {
    const double direction = to < from ? -1 : 1;
    const double covered = std::abs(to - from);
    std::vector<std::pair<double, const ClipEvent*>> passed;
    for (const ClipEvent& event : state.clip->events) {
        double ahead = (event.time - from) * direction;
        // Wraps the distance into one round. In a clip of length 2 going from 1.5 to 2.25, an
        // event at 0.1 is -1.4 ahead, which becomes 0.6 and is less than the 0.75 covered, so it
        // is sent.
        if (state.loop) ahead -= std::floor(ahead / state.clip->length) * state.clip->length;
        if (ahead >= 0 && ahead < covered) passed.emplace_back(ahead, &event);
    }
    // By distance in the direction of play, so a clip running backwards sends later events first.
    std::ranges::sort(passed);
    for (const auto& [ahead, event] : passed) methods.push_back(event->method);
}

void run(ClipState& state, double seconds, std::vector<std::string>& methods) {
    const double length = state.clip->length;
    const double from = state.time;
    const double to = from + seconds * state.speed;
    if (!std::isfinite(to)) return;
    // A clip that is fading out still moves but sends no events.
    if (state.targetWeight > 0) collectEvents(state, from, to, methods);

    if (state.loop) {
        // The floor also wraps backwards: at length 2, -0.5 becomes 1.5.
        state.time = length > 0 ? to - std::floor(to / length) * length : 0;
        return;
    }
    state.time = std::clamp(to, 0.0, length);
    // Finished only once the end is passed. A clip of length 1 that lands exactly on 1 plays for
    // another step, in which an event at 1 is sent.
    state.finished = state.time != to;
    state.playing = !state.finished;
}

}  // namespace

void ClipMixer::add(const ClipPtr& clip, std::string name) {
    ClipState* state = find(name);
    // A clip of a known name is replaced in its place, so the first clip, which `Animation` takes
    // as its default, stays first.
    if (!state) state = &all.emplace_back();
    *state = {.name = std::move(name), .clip = clip, .loop = clip->loop};
}

ClipState* ClipMixer::find(std::string_view name) {
    const auto found = std::ranges::find(all, name, &ClipState::name);
    return found == all.end() ? nullptr : &*found;
}

const ClipState* ClipMixer::find(std::string_view name) const {
    return const_cast<ClipMixer*>(this)->find(name);
}

void ClipMixer::fadeTo(ClipState& chosen, float seconds) {
    // Asking again in mid-fade must not work out new rates, which would stretch the fade. With 0
    // seconds it goes on, and cuts the fade short.
    if (seconds > 0 && chosen.playing && chosen.targetWeight == 1) return;
    // With no pose to fade from, the chosen clip gets its full weight at once.
    const bool hasPose = std::ranges::any_of(all, [](const ClipState& state) { return state.weight > 0; });
    start(chosen);
    for (ClipState& state : all) {
        const bool isChosen = &state == &chosen;
        state.targetWeight = isChosen ? 1 : 0;
        if (seconds > 0 && hasPose) {
            // Each clip gets its own rate, so that all arrive together: over 0.5 seconds, a weight
            // of 0.25 falls at 0.5 a second.
            state.fadeRate = std::abs(state.targetWeight - state.weight) / seconds;
        } else if (isChosen) {
            state.weight = 1;
        } else if (state.playing || state.finished) {
            halt(state);
        }
    }
}

void ClipMixer::seek(ClipState& state, double time) {
    // Otherwise `start` would see a finished clip and put the time chosen here back to 0.
    if (state.finished) halt(state);
    state.time = time;
}

void ClipMixer::stop() {
    std::ranges::for_each(all, halt);
}

void ClipMixer::rewind() {
    for (ClipState& state : all) {
        // A finished clip's time is that of its last pose, and `start` resets it anyway.
        if (!state.finished) state.time = 0;
    }
}

bool ClipMixer::isPlaying() const {
    return std::ranges::any_of(all, &ClipState::playing);
}

bool ClipMixer::isMoving() const {
    return std::ranges::any_of(
        all, [](const ClipState& state) { return state.playing || state.weight != state.targetWeight; });
}

std::vector<std::string> ClipMixer::advance(double seconds) {
    std::vector<std::string> methods;
    for (ClipState& state : all) {
        // Finished clips go on to the fade below, so that a held last pose can still blend out.
        if (!state.playing && !state.finished) continue;
        if (state.playing) run(state, seconds, methods);
        state.weight = moveTowards(state.weight, state.targetWeight, float(state.fadeRate * seconds));
        if (state.targetWeight == 0 && state.weight == 0) halt(state);
    }
    return methods;
}

}  // namespace qm
