/*
 * Polls the toggle beside it every frame and, on a change, forces the private toggle on and locks
 * it, or unlocks it again.
 */
#include "multiplayer/menu/freerun_private_game_locker.h"

#include "platform/scene/type.h"
#include "platform/widgets/controls/button.h"

namespace qm {

void FreerunPrivateGameLocker::describe(Type<FreerunPrivateGameLocker>& type) {
    type.field("privateButton", &FreerunPrivateGameLocker::privateButton);
}

void FreerunPrivateGameLocker::onCreate() {
    toggle = sibling<Toggle>();
}

void FreerunPrivateGameLocker::onFrame() {
    const bool isFreerun = toggle->value();
    // previousValue starts false, so a toggle that begins on is handled in the first frame.
    if (std::exchange(previousValue, isFreerun) == isFreerun) return;
    // By a click, so that its label follows.
    if (isFreerun && !privateButton->value()) privateButton->click();
    privateButton->setAvailable(!isFreerun);
}

}  // namespace qm
