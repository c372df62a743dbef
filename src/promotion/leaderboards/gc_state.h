#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Whether the player is signed in to the game services of a platform that asks for that. Nothing creates it yet.
class GCState : public Component {
public:
    static Ref<GCState> Instance();

    /// Signs in, once.
    void StartState();
    /// Goes away, and with it any answer that is still to come.
    void removeSefl();

    bool GCAuthed = false;
    bool GCAuthedFailed = false;
    bool listenersAdded = false;

private:
    void onApplicationQuit() override { instance = {}; }

    static inline Ref<GCState> instance;
};

}  // namespace qm
