#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class ConnectionDialog;
class TextInput;
class Toggle;

/// Switches between the two panels of a bare-bones alternative to the multiplayer selection. No shipped scene has it.
class MultiplayerPanelController : public Component {
public:
    static void describe(Type<MultiplayerPanelController>& type);

    void SwitchToCustomGamePanel() { showCustomGame(true); }
    void SwitchToMultiplayerPanel() { showCustomGame(false); }
    void BackButtonClick();
    void SubmitNickname(Ref<TextInput> input);

private:
    void showCustomGame(bool show);

    Ref<Object> MultiplayerPanel;
    Ref<Object> CustomGamePanel;
    Ref<ConnectionDialog> connectionDialog;
    bool isCustomGameActive = false;
};

/// The choices of those panels: each fills in `MultiplayerGameConfig` and opens the first level.
class MultiplayerToLevelController : public Component {
public:
    static void describe(Type<MultiplayerToLevelController>& type);

    void QuickPlay();
    void CreateGame();
    void JoinGame();
    void SubmitRoomName(Ref<TextInput> input);
    void LoadGameplayScene();

private:
    // Each tells the player what is missing.
    bool requireConnection() const;
    bool requireRoomName() const;

    Ref<ConnectionDialog> connectionDialog;
    Ref<Object> RoomNameWarning;
    Ref<Toggle> privateCheckbox;
    Ref<Toggle> timeChallengeCheckbox;
    std::string roomName;
};

}  // namespace qm
