#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Offers the last replay in the pause and record popups.
class EveryplayReplayer : public Component {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    bool showReplayerInPosition(int index, bool showWhenReady) { return false; }
    void setDefaultFrame(int index) {}
    void startStopCoroutine() {}
    void startShowFrameCoroutine() {}
    void stopStopCoroutine() {}
    void stopShowFrameCoroutine() {}
    void hideReplayer() {}
};

}  // namespace qm
