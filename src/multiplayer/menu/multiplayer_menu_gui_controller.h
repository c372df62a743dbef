/*
 * Declares the widget side of the multiplayer menu, with calls going both ways: the controller
 * uses the show and enable methods, while the widgets' notices come in through the methods
 * registered in describe and, once accepted, go on to multiplayerController. The widget references
 * are registered there too and are not assigned in this class. The only state it keeps for itself
 * is the chosen level.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class InvalidInputMessageController;
class Label;
class MultiplayerLevelData;
class MultiplayerMenuController;
class PanelAnimationInfo;
class ScrollList;
class Sprite;
class TextInput;
class Toggle;

/// The widgets of the multiplayer selection. It checks what the player typed before `MultiplayerMenuController` acts.
class MultiplayerMenuGUIController : public Component {
public:
    static void describe(Type<MultiplayerMenuGUIController>& type);

    // What is shown.
    void showMainPanel(bool show);
    void showCustomJoinGamePopup(bool show);
    void showCustomCreateGamePopup(bool show);
    void enableGameMode(bool enable) { gameMode->setActive(enable); }
    void enableGameType(bool enable) { gameType->setActive(enable); }
    void enableCustomGame(bool enable);
    void setConnectionData(const std::string& status, Color iconColor);
    void setGameTypeText(const std::string& text);
    void setGameModeText(const std::string& text);
    void showFreerunInfoLabel();

    // What was typed.
    bool validateUserName() const;
    bool validateCreateRoomName() const;
    bool validateJoinRoomName() const;
    std::string getInputName() const;

    // The widgets' notices.
    void OnLevelSelected(Ref<Object> centeredObject);
    void RefreshCreateBtn(Ref<Object> levelButton);
    void quickPlayPressed();
    void joinCustomGamePressed();
    void createCustomGamePressed();
    void closeCustomGameCreatePopup();
    void closeCustomGameJoinPopup();
    void createGamePressed();
    void joinGamePressed();
    void backPressed();
    void buyCurrentLevel(Ref<MultiplayerLevelData> levelData);
    void gameModeValueChanged();
    void gameTypeValueChanged();

private:
    void onStart() override;
    /// Shows the warning when there is none.
    bool requireNickname() const;

    Ref<MultiplayerMenuController> multiplayerController;
    Ref<Sprite> connectionIcon;
    Ref<Label> connectionStatusLabel;
    // Shown and hidden as one by showMainPanel.
    std::vector<Ref<PanelAnimationInfo>> mainPanelAnimations;
    Ref<TextInput> NicknameInput;
    Ref<Label> nameInput;
    Ref<InvalidInputMessageController> InvalidNickname;
    Ref<Object> createCustomGameButton;
    Ref<Object> joinCustomGameButton;

    Ref<PanelAnimationInfo> customGameJoinPopupAnimationPanel;
    Ref<TextInput> JoinRoomNameLabel;
    Ref<InvalidInputMessageController> InvalidJoinRoomName;

    Ref<PanelAnimationInfo> customGameCreatePopupAnimationPanel;
    Ref<TextInput> CreateRoomNameLabel;
    Ref<InvalidInputMessageController> InvalidCreateRoomName;
    // Its centred entry is the level for a new room, so each entry must carry a
    // MultiplayerLevelData.
    Ref<ScrollList> LevelSelectorGrid;
    Ref<Object> CreateGameButton;
    // enableGameMode only hides this. createGamePressed still reads FreerunToggle, and the
    // controller then applies the region's own switch.
    Ref<Object> gameMode;
    Ref<Toggle> FreerunToggle;
    Ref<Label> gameModeLabel;
    Ref<Object> publicGameFreerunInfo;
    Ref<Object> gameType;
    Ref<Toggle> PrivateToggle;
    Ref<Label> gameTypeLabel;

    // The entry last reported as centred, kept so that the same one does not refresh the button
    // again. A purchase refreshes the button without changing this.
    Ref<Object> selectedLevelGO;
    // Written only by RefreshCreateBtn. It can name a locked level, so it must be checked before a
    // room is created.
    LevelParams selectedLevelParams;
};

}  // namespace qm
