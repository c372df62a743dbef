#pragma once

#include <optional>
#include <string>

#include "platform/realtime/wire/room_types.h"
#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class MultiplayerLevelData;
class MultiplayerMenuGUIController;

/// What the choices of the multiplayer selection do. `MultiplayerMenuGUIController` has checked their input.
class MultiplayerMenuController : public Component {
public:
    static void describe(Type<MultiplayerMenuController>& type);

    void showMainPanel();
    /// Offers what a region allows; by default, the current one.
    void refreshCustomGameButtons(const std::optional<std::string>& overrideRegion = std::nullopt);
    void RegionSwitched(RegionCode code);

    void quickPlayPressed();
    void joinCustomGamePressed();
    void createCustomGamePressed();
    void closeCustomGameCreatePopup();
    void closeCustomGameJoinPopup();
    void createGamePressed(const LevelParams& level, bool timeChallenge, bool isPrivate, const std::string& roomName);
    void joinGamePressed(const std::string& roomName);
    void TryPlay(const LevelParams& level);
    void backPressed();
    void buyCurrentLevel(MultiplayerLevelData& levelData);

private:
    void onCreate() override;
    void onStart() override;

    Ref<MultiplayerMenuGUIController> guiController;
};

/// Opens the multiplayer selection from a button.
class MultiplayerSceneOpener : public Component {
public:
    static void describe(Type<MultiplayerSceneOpener>& type);

    void OpenMultiplayerScene();
};

}  // namespace qm
