#pragma once

#include <vector>

#include "platform/sequencer/sequence_event.h"

namespace qm {

/// A cut-scene: plays the events on its object and below it in game time.
///
/// Events fire and end in the order of their times. At one time, those that were running end first, and then the new
/// ones fire in the order in which they are written.
class Sequence : public Component {
public:
    static void describe(Type<Sequence>& type);

    /// From the start; the events at time 0 fire at once. Does nothing while it plays.
    void play();
    /// Ends the events that are running, and undoes all that have fired, last first.
    void rewind();
    bool isPlaying() const { return playing; }

    std::vector<Ref<SequenceEvent>> events() const;

private:
    struct Cue {
        Ref<SequenceEvent> event;
        long begin;  // in milliseconds, so that 0.1 + 0.2 is the same time as 0.3
        long end;
        bool running = false;
    };

    void onStart() override;
    void onFrame() override;
    void advance();
    /// Fires or ends the one event that is next, if it is due.
    bool passNextMark();

    bool playOnStart = false;

    std::vector<Cue> cues;  // by their fire times
    std::size_t fired = 0;
    double startedAt = 0;
    bool playing = false;
};

}  // namespace qm
