/*
 * Signs in through a lazily created singleton and keeps the outcome in two flags.
 */
#include "promotion/leaderboards/gc_state.h"

#include "platform/scene/type.h"
#include "platform/services/game_services.h"

namespace qm {

Ref<GCState> GCState::Instance() {
    if (!instance) instance = Object::create("GCState")->add<GCState>();
    return instance;
}

void GCState::StartState() {
    if (std::exchange(listenersAdded, true)) return;
    // The answer may come after removeSefl() has destroyed this object; whileAlive keeps the
    // captured `this` from being used then.
    gameServices().connect(whileAlive([this](GameServices::ConnectionResult result) {
        GCAuthed = result == GameServices::ConnectionResult::Success;
        if (!GCAuthed) GCAuthedFailed = true;
    }));
}

void GCState::removeSefl() {
    listenersAdded = false;
    // Cleared so that the next Instance() creates a new object.
    instance = {};
    object().destroy();
}

}  // namespace qm
