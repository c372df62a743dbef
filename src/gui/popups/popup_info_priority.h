/*
 * Holds everything one call of PopupInfo::setInfoData needs, plus the priority that ranks it. The
 * values are fixed by the constructor and only read through the getters.
 */
#pragma once

#include "gui/popups/popup_info.h"

namespace qm {

/// An info popup in the queue. Lower priorities show first.
class PopupInfoPriority {
public:
    // By the rule above, a popup with priority 2 goes ahead of one with 100. The gaps leave room
    // for a new kind between two others without renumbering.
    static constexpr int POPUP_PRIOTITY_RATER = 2;
    static constexpr int POPUP_PRIOTITY_TIME_CHALLENGE = 5;
    static constexpr int POPUP_PRIOTITY_NEW_HOUSE = 10;
    static constexpr int POPUP_PRIOTITY_NEW_CAT = 20;
    static constexpr int POPUP_PRIOTITY_NEW_ITEM = 30;
    static constexpr int POPUP_PRIOTITY_INFO = 40;
    static constexpr int POPUP_PRIOTITY_LOW = 50;
    static constexpr int POPUP_PRIORITY_ABORT = 100;

    // Text and arguments are taken by value and moved in. Inside each initializer's parentheses
    // the name means the parameter, not the member.
    PopupInfoPriority(int priority, PopupInfo::infoPopupCloseType closeType, std::string text,
                      PopupInfo::infoPopupPictureType picture, bool titleOnly,
                      PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args)
        : priority(priority),
          closeType(closeType),
          text(std::move(text)),
          picture(picture),
          titleOnly(titleOnly),
          callbackMethod(callbackMethod),
          args(std::move(args)) {}

    int Priority() const { return priority; }
    PopupInfo::infoPopupCloseType CloseType() const { return closeType; }
    // Returns a reference into this object, so it must not outlive the entry.
    const std::string& Text() const { return text; }
    PopupInfo::infoPopupPictureType Picture() const { return picture; }
    bool TitleOnly() const { return titleOnly; }
    PopupCallbackManager::popupCallbackMethod CallbackMethod() const { return callbackMethod; }
    const PopupArgs& Args() const { return args; }

private:
    int priority;
    PopupInfo::infoPopupCloseType closeType;
    std::string text;
    PopupInfo::infoPopupPictureType picture;
    bool titleOnly;
    PopupCallbackManager::popupCallbackMethod callbackMethod;
    PopupArgs args;
};

}  // namespace qm
