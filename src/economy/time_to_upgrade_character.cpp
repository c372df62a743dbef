/*
 * Slides a panel in and out, and slows game time to the paused scale in between.
 */
#include "economy/time_to_upgrade_character.h"

#include "flow/game_state.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"

namespace qm {

void TimeToUpgradeCharacter::describe(Type<TimeToUpgradeCharacter>& type) {
    type.field("panelAnimation", &TimeToUpgradeCharacter::panelAnimation);
}

void TimeToUpgradeCharacter::show() {
    panelAnimation->Animate(true, false);
    Time::setScale(PAUSED_TIME_SCALE);
}

void TimeToUpgradeCharacter::hide() {
    // Time goes back to exactly 1, whatever scale was set before show().
    Time::setScale(1);
    panelAnimation->Animate(false, false);
}

}  // namespace qm
