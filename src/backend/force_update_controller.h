#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class PanelAnimationInfo;

/// The panel that tells the player to update the game before playing online.
class ForceUpdateController : public Component {
public:
    static void describe(Type<ForceUpdateController>& type);

    /// Shows it, and says so, when the running version occurs anywhere in the text.
    bool showForceUpdatePopup(const std::string& versions);
    void showForceUpdate(bool show);
    void closePressed() { showForceUpdate(false); }
    void downloadPressed();

private:
    Ref<PanelAnimationInfo> forceUpdatePanel;
    std::string versionsForceingUpdate;  // the first list that it was given
};

}  // namespace qm
