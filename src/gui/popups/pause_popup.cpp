/*
 * Places the three button holders to suit a popup with or without a thumbnail, then passes the
 * request on to five panels, which animate independently of each other.
 */
#include "gui/popups/pause_popup.h"

#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"

namespace qm {

void PausePopup::GUIElements::describe(Record<GUIElements>& record) {
    record.field("restartButtonAnimation", &GUIElements::restartButtonAnimation)
        .field("mainMenuButtonAnimation", &GUIElements::mainMenuButtonAnimation)
        .field("returnButtonAnimation", &GUIElements::returnButtonAnimation)
        .field("closeButtonAnimation", &GUIElements::closeButtonAnimation)
        .field("backgroundAnimation", &GUIElements::backgroundAnimation)
        .field("restartPosition", &GUIElements::restartPosition)
        .field("mainMenuPosition", &GUIElements::mainMenuPosition)
        .field("returnPosition", &GUIElements::returnPosition);
}

void PausePopup::describe(Type<PausePopup>& type) {
    type.field("elements", &PausePopup::elements);
}

void PausePopup::onStart() {
    // One height serves all three holders. It has to be read before the first showPopup(), which
    // can move this holder to 0.
    everyPlayOnButtonsY = elements.restartPosition->localPosition().y;
}

void PausePopup::showPopup(bool show, bool withThumbnail) {
    // Only a show moves the holders, so on a hide the buttons leave from where they stand. If the
    // height read at the start is 120, they get y = 120 beside a thumbnail and 0 without one; x
    // and z stay.
    if (show) {
        everyPlayOn = withThumbnail;
        for (const Ref<Object>& holder :
             {elements.restartPosition, elements.mainMenuPosition, elements.returnPosition}) {
            Vec3 place = holder->localPosition();
            place.y = everyPlayOn ? everyPlayOnButtonsY : 0;
            holder->setLocalPosition(place);
        }
    }
    for (const auto& panel :
         {elements.restartButtonAnimation, elements.mainMenuButtonAnimation, elements.returnButtonAnimation,
          elements.closeButtonAnimation, elements.backgroundAnimation}) {
        panel->Animate(show, false);
    }
}

}  // namespace qm
