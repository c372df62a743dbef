#pragma once

#include "platform/scene/component.h"

namespace qm {

class PanelAnimationInfo;

/// The view of the pause popup. Its buttons make room for a replay's thumbnail when there is one.
class PausePopup : public Component {
public:
    struct GUIElements {
        static void describe(Record<GUIElements>& record);

        Ref<PanelAnimationInfo> restartButtonAnimation, mainMenuButtonAnimation, returnButtonAnimation;
        Ref<PanelAnimationInfo> closeButtonAnimation, backgroundAnimation;
        /// Authored at the height that they have beside a thumbnail; without one they stand at 0.
        Ref<Object> restartPosition, mainMenuPosition, returnPosition;
    };

    static void describe(Type<PausePopup>& type);

    void showPopup(bool show, bool withThumbnail);

private:
    void onStart() override;

    GUIElements elements;
    float everyPlayOnButtonsY = 0;
    bool everyPlayOn = false;
};

}  // namespace qm
