#pragma once

#include <vector>

#include "platform/realtime/wire/room_types.h"
#include "platform/scene/component.h"

namespace qm {

class Grid;
class Sprite;

/// One choice of the region dialog.
class RegionButton : public Component {
public:
    static void describe(Type<RegionButton>& type);
    /// As in "eu (Europe)".
    static std::string GetRegionNameFromCode(qm::RegionCode code);

    /// Shows it while its region is enabled, and highlights it while that is the current one.
    void refresh();
    void buttonPressed();
    void disableHighlight();

private:
    void onCreate() override;

    qm::RegionCode RegionCode = qm::RegionCode::none;
    Ref<Sprite> buttonHighLight;
};

/// Lets the player choose the region. It lies beside the dialog's `PanelAnimationInfo`.
class RegionDialogController : public Component {
public:
    static void describe(Type<RegionDialogController>& type);

    void OpenWindow();
    void CloseWindow();
    void refreshRegions();
    void disableAllHighlights();
    /// Reconnects there, and sends "RegionSwitched" up the hierarchy.
    void SwitchRegion(RegionCode code);

private:
    Ref<Grid> RegionBtnGrid;
    std::vector<Ref<RegionButton>> regionButtons;
};

}  // namespace qm
