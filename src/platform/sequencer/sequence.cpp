/*
 * Plays a cut-scene from a list of cues sorted by fire time. `play` builds the list, and
 * `advance`, run at once and then in each frame, first passes the due fires and ends one at a time
 * and then processes the running cues. `fired` splits the list into cues that have fired and cues
 * still to come, so the order must hold while it plays. `rewind` takes the list away and undoes
 * the fired part backwards.
 */
#include "platform/sequencer/sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr long NEVER = std::numeric_limits<long>::max();

long toMilliseconds(double seconds) {
    return std::lround(seconds * 1000);
}

/// A fault in one event does not stop the others, one of which may be all that frees the player.
template <class... Arguments>
void call(Ref<SequenceEvent> event, void (SequenceEvent::*method)(Arguments...), Arguments... arguments) {
    if (event) event->guarded([&] { (*event.*method)(arguments...); });
}

}  // namespace

void Sequence::describe(Type<Sequence>& type) {
    type.field("playOnStart", &Sequence::playOnStart)
        .method("play", &Sequence::play)
        .method("rewind", &Sequence::rewind);
}

std::vector<Ref<SequenceEvent>> Sequence::events() const {
    std::vector<Ref<SequenceEvent>> own = object().getAllInChildren<SequenceEvent>();
    std::erase_if(own, [this](const Ref<SequenceEvent>& event) {
        // Events below a nested `Sequence` find that one as their nearest and are left to it.
        return !event->enabled() || event->object().getInParents<Sequence>().get() != this;
    });
    return own;
}

void Sequence::onStart() {
    if (playOnStart) play();
}

void Sequence::play() {
    if (playing) return;
    cues.clear();
    fired = 0;
    for (const Ref<SequenceEvent>& event : events()) {
        const long begin = toMilliseconds(event->fireTime());
        cues.push_back({event, begin, begin + toMilliseconds(event->duration())});
    }
    // Must be stable, so that events with equal times keep the order of `events()`.
    std::ranges::stable_sort(cues, {}, &Cue::begin);
    playing = true;
    startedAt = Time::now();
    advance();
}

void Sequence::rewind() {
    playing = false;
    // The state is emptied before any event is called, so an event that calls `play` from its
    // `undo` starts on a clean list.
    std::vector<Cue> played = std::exchange(cues, {});
    played.resize(std::exchange(fired, 0));
    for (auto cue = played.rbegin(); cue != played.rend(); ++cue) {
        if (cue->running) call(cue->event, &SequenceEvent::end);
        call(cue->event, &SequenceEvent::undo);
    }
}

void Sequence::onFrame() {
    if (playing) advance();
}

// An event may rewind or replay its own sequence, so nothing found here is kept across a call.
void Sequence::advance() {
    while (playing && passNextMark()) {
    }
    for (std::size_t i = 0; i < fired; ++i) {
        if (!cues[i].running) continue;
        const double elapsed = Time::now() - startedAt - static_cast<double>(cues[i].begin) / 1000;
        // Times are rounded to milliseconds: a cue at 1 ms already fires at 0.6 ms, where the
        // difference is -0.4 ms.
        call(cues[i].event, &SequenceEvent::process, static_cast<float>(std::max(elapsed, 0.0)));
    }
    if (fired == cues.size() && std::ranges::none_of(cues, &Cue::running)) playing = false;
}

bool Sequence::passNextMark() {
    const long now = toMilliseconds(Time::now() - startedAt);
    const auto ending =
        std::ranges::min_element(cues, {}, [](const Cue& cue) { return cue.running ? cue.end : NEVER; });
    // When no cue runs, `min_element` still returns some cue, so `running` is tested again.
    const long nextEnd = ending != cues.end() && ending->running ? ending->end : NEVER;
    const long nextFire = fired < cues.size() ? cues[fired].begin : NEVER;
    if (std::min(nextEnd, nextFire) > now) return false;

    // On a tie the end goes first: an event from 0 to 1 s ends before one at 1 s fires. An event
    // without a duration therefore ends before the next one of the same time fires.
    if (nextEnd <= nextFire) {
        // Cleared before the calls, so a rewind from inside them does not end the event a second
        // time.
        ending->running = false;
        const Ref<SequenceEvent> event = ending->event;
        if (event) call(event, &SequenceEvent::process, event->duration());
        call(event, &SequenceEvent::end);
    } else {
        cues[fired].running = true;
        // `fired` is raised before the event runs, so a rewind from inside its `fire` undoes it
        // too.
        call(cues[fired++].event, &SequenceEvent::fire);
    }
    return true;
}

}  // namespace qm
