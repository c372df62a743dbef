/*
 * Fills and shows one popup in two steps. setInfoData stores the close type, the callback and its
 * arguments and updates the labels and pictures; showPopup then reads the stored close type to
 * pick the buttons to animate in. Data must therefore be set before the popup is shown, or the
 * buttons follow the previous popup. callbackIfExist runs the stored callback and is registered by
 * name, and levelParamsToPopupPictureType picks the picture for a level.
 */
#include "gui/popups/popup_info.h"

#include "gui/panels/panel_animation_info.h"
#include "gui/popups/popup_info_priority.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace qm {

void PopupInfo::PopupPictures::describe(Record<PopupPictures>& record) {
    record.field("picture", &PopupPictures::picture).field("pictureType", &PopupPictures::pictureType);
}

void PopupInfo::GUIElements::describe(Record<GUIElements>& record) {
    record.field("mainLabel", &GUIElements::mainLabel)
        .field("titleBarText", &GUIElements::titleBarText)
        .field("titleBar", &GUIElements::titleBar)
        .field("mainData", &GUIElements::mainData)
        .field("close", &GUIElements::close)
        .field("yes", &GUIElements::yes)
        .field("no", &GUIElements::no)
        .field("ok", &GUIElements::ok)
        .field("pictures", &GUIElements::pictures);
}

void PopupInfo::describe(Type<PopupInfo>& type) {
    type.field("elements", &PopupInfo::elements).method("callbackIfExist", &PopupInfo::callbackIfExist);
}

void PopupInfo::setInfoData(const PopupInfoPriority& popupInfo) {
    setInfoData(popupInfo.CloseType(), popupInfo.Text(), popupInfo.Picture(), popupInfo.TitleOnly(),
                popupInfo.CallbackMethod(), popupInfo.Args());
}

void PopupInfo::setInfoData(infoPopupCloseType buttons, const std::string& text, infoPopupPictureType picture,
                            bool onlyTitle, PopupCallbackManager::popupCallbackMethod callback,
                            PopupArgs callbackArgs) {
    closeType = buttons;
    elements.titleBar->setEnabled(onlyTitle);
    // Both labels are written on each call, so text from an earlier popup in the other layout
    // cannot stay behind.
    elements.titleBarText->setText(onlyTitle ? text : "");
    elements.mainLabel->setText(onlyTitle ? "" : text);
    // Matching objects are switched on and the others off in one pass, so no picture of the
    // previous popup survives.
    for (const PopupPictures& each : elements.pictures) each.picture->setActive(each.pictureType == picture);
    callbackMethod = callback;
    args = std::move(callbackArgs);
}

// With show false each condition below is false, so every button is animated out whichever close
// type is set.
void PopupInfo::showPopup(bool show) {
    elements.mainData->Animate(show, false);
    elements.close->Animate(show && closeType == infoPopupCloseType::Close, false);
    elements.ok->Animate(show && closeType == infoPopupCloseType::Ok, false);
    elements.yes->Animate(show && closeType == infoPopupCloseType::YesNo, false);
    elements.no->Animate(show && closeType == infoPopupCloseType::YesNo, false);
}

void PopupInfo::callbackIfExist() {
    // A null callback means there is nothing to do. The callback and its arguments are kept
    // afterwards, so a second call would run it again.
    if (callbackMethod) callbackMethod(args);
}

PopupInfo::infoPopupPictureType PopupInfo::levelParamsToPopupPictureType(const LevelParams& level) {
    using enum infoPopupPictureType;
    constexpr auto HOUSE = PrefsKeys::LevelType::House;
    constexpr auto GARDEN = PrefsKeys::LevelType::Garden;
    // Marks a row that stands for the whole level, whatever third value the caller passes.
    constexpr int ANY_PART = -1;
    static constexpr std::pair<LevelParams, infoPopupPictureType> PICTURES[] = {
        {{HOUSE, 0, ANY_PART}, NewLevelUnlocked_House_0_0},
        {{HOUSE, 1, 0}, NewLevelUnlocked_House_1_0},
        {{HOUSE, 1, 1}, NewLevelUnlocked_House_1_1},
        {{HOUSE, 1000, ANY_PART}, NewLevelUnlocked_House_0_0_NIGHT},
        {{HOUSE, 1001, ANY_PART}, NewLevelUnlocked_House_1_0_NIGHT},
        {{GARDEN, 0, ANY_PART}, NewLevelUnlocked_Garden_0},
        {{GARDEN, 2, ANY_PART}, NewLevelUnlocked_Garden_2},
        {{GARDEN, 3, ANY_PART}, NewLevelUnlocked_Garden_3},
        {{GARDEN, 4, ANY_PART}, NewLevelUnlocked_Garden_4},
        {{GARDEN, 1000, ANY_PART}, NewLevelUnlocked_Garden_0_NIGHT},
        {{GARDEN, 1002, ANY_PART}, NewLevelUnlocked_Garden_2_NIGHT},
        {{GARDEN, 1003, ANY_PART}, NewLevelUnlocked_Garden_3_NIGHT},
        {{GARDEN, 1004, ANY_PART}, NewLevelUnlocked_Garden_4_NIGHT},
    };
    for (const auto& [key, picture] : PICTURES) {
        // The first test needs an exact row, the second a whole-level row. House 1 with part 1
        // matches its own row; House 0 with part 3 matches the row for {HOUSE, 0, -1}; House 1
        // with part 2 matches neither and ends in the warning.
        if (key == level || key == LevelParams{level.type, level.number, ANY_PART}) return picture;
    }
    logWarning("PopupInfo, levelParamsToPopupPictureType(), level enum does not exist!");
    return None;
}

}  // namespace qm
