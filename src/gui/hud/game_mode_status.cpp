/*
 * Sets the mode icon and its label once, on creation; nothing here follows a later change of mode.
 */
#include "gui/hud/game_mode_status.h"

#include "flow/game_state.h"
#include "gui/localization/string_keys.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "state/config_data.h"

namespace qm {

void GameModeStatus::onCreate() {
    modeIcon = sibling<Sprite>();
    gameModeLabel = object().getInChildren<Label>();
    // Without multiplayer there is no mode to tell apart, so both are blanked and the game state
    // is not asked.
    if (!ConfigData::MULTIPLAYER_ENABLED) {
        modeIcon->setEnabled(false);
        gameModeLabel->setText("");
        return;
    }
    const bool online = GameState::MultiplayerMode();
    modeIcon->setSpriteName(online ? MULTIPLAYER_ICON : SINGLEPLAYER_ICON);
    gameModeLabel->setKey(
        std::string(online ? StringKeys::MULTIPLAYER_MODE_MULTIPLAYER : StringKeys::MULTIPLAYER_MODE_SINGLEPLAYER));
}

}  // namespace qm
