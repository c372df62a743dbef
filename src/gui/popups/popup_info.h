#pragma once

#include <string>
#include <vector>

#include "gui/popups/popup_callback_manager.h"
#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class Label;
class PanelAnimationInfo;
class PopupInfoPriority;
class Sprite;

/// The view that shows one info popup at a time.
class PopupInfo : public Component {
public:
    /// Which buttons it offers.
    enum class infoPopupCloseType { Close, Ok, YesNo };
    enum class infoPopupPictureType {
        None,
        NewCatUnlocked,
        NewStuffUnlocked,
        NewLevelUnlocked_Garden_0,
        NewLevelUnlocked_House_1_0,
        NewLevelUnlocked_House_1_1,
        NewLevelUnlocked_Garden_2,
        NewLevelUnlocked_Garden_3,
        NewLevelUnlocked_Garden_1,
        AbortTimeChallenge,
        FirstTimeChallenge,
        RateOurGame,
        NewLevelUnlocked_Garden_4,
        NewLevelUnlocked_House_0_0_NIGHT,
        NewLevelUnlocked_Garden_0_NIGHT,
        NewLevelUnlocked_House_1_0_NIGHT,
        NewLevelUnlocked_House_1_1_NIGHT,
        NewLevelUnlocked_Garden_2_NIGHT,
        NewLevelUnlocked_Garden_3_NIGHT,
        NewLevelUnlocked_Garden_4_NIGHT,
        NewLevelUnlocked_House_0_0,
    };

    /// An object that is active while its picture is wanted.
    struct PopupPictures {
        static void describe(Record<PopupPictures>& record);

        Ref<Object> picture;
        infoPopupPictureType pictureType = infoPopupPictureType::None;
    };

    struct GUIElements {
        static void describe(Record<GUIElements>& record);

        Ref<Label> mainLabel;
        Ref<Label> titleBarText;
        Ref<Sprite> titleBar;
        Ref<PanelAnimationInfo> mainData, close, yes, no, ok;
        std::vector<PopupPictures> pictures;
    };

    static void describe(Type<PopupInfo>& type);

    /// None, with a warning, for a level that has no picture.
    static infoPopupPictureType levelParamsToPopupPictureType(const LevelParams& level);

    void setInfoData(const PopupInfoPriority& popupInfo);
    /// With `onlyTitle` the text goes into the title bar instead of the body.
    void setInfoData(infoPopupCloseType buttons, const std::string& text, infoPopupPictureType picture, bool onlyTitle,
                     PopupCallbackManager::popupCallbackMethod callback, PopupArgs callbackArgs);
    void showPopup(bool show);
    void callbackIfExist();

private:
    GUIElements elements;
    infoPopupCloseType closeType = infoPopupCloseType::Ok;
    PopupCallbackManager::popupCallbackMethod callbackMethod = nullptr;
    PopupArgs args;
};

}  // namespace qm
