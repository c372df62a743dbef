#pragma once

namespace qm {

/// An info popup in the queue. Lower priorities show first.
class PopupInfoPriority {
public:
    static constexpr int POPUP_PRIOTITY_RATER = 2;
    static constexpr int POPUP_PRIOTITY_TIME_CHALLENGE = 5;
    static constexpr int POPUP_PRIOTITY_NEW_HOUSE = 10;
    static constexpr int POPUP_PRIOTITY_NEW_CAT = 20;
    static constexpr int POPUP_PRIOTITY_NEW_ITEM = 30;
    static constexpr int POPUP_PRIOTITY_INFO = 40;
    static constexpr int POPUP_PRIOTITY_LOW = 50;
    static constexpr int POPUP_PRIORITY_ABORT = 100;

    // TODO(gui): the entry itself.
};

}  // namespace qm
