#pragma once

#include "platform/scene/component.h"

namespace qm {

class Label;
class Sprite;

/// Shows whether the game is in single-player or multiplayer mode, in the sprite on its object and the label below it.
class GameModeStatus : public Component {
public:
    static constexpr const char* MULTIPLAYER_ICON = "multiplayer_btn";
    static constexpr const char* SINGLEPLAYER_ICON = "singleplayer_btn";

private:
    void onCreate() override;

    Ref<Sprite> modeIcon;
    Ref<Label> gameModeLabel;
};

}  // namespace qm
