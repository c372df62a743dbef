#pragma once

#include "flow/levels/level_params.h"
#include "platform/scene/component.h"

namespace qm {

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

    /// None, with a warning, for a level that has no picture.
    static infoPopupPictureType levelParamsToPopupPictureType(const LevelParams& level);

    // TODO(gui): the view itself.
};

}  // namespace qm
