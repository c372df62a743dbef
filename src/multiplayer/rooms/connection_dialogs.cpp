/*
 * Shows the two dialogs of a failed or lost connection through the panel animation beside them.
 * Opening either one first takes down the loading display. Closing the reconnect dialog also ends
 * its offer, because that clears the pause time it rests on.
 */
#include "multiplayer/rooms/connection_dialogs.h"

#include "flow/scene_manager.h"
#include "gui/overlay/info_feedback.h"
#include "gui/panels/panel_animation_info.h"
#include "multiplayer/menu/multiplayer_menu_controller.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

// The label may be missing; the panel then opens with the text it already has.
void showMessage(const Component& dialog, Ref<Label> label, const std::string& text) {
    InfoFeedback::Instance()->hideLoading();
    if (label) label->setText(text);
    dialog.sibling<PanelAnimationInfo>()->Animate(true, false);
}

}  // namespace

void ConnectionDialog::describe(Type<ConnectionDialog>& type) {
    type.field("MsgLabel", &ConnectionDialog::MsgLabel)
        .method("Hide", &ConnectionDialog::Hide)
        .method("LoadMenu", &ConnectionDialog::LoadMenu);
}

void ConnectionDialog::Show(const std::string& text, bool) {
    showMessage(*this, MsgLabel, text);
}

void ConnectionDialog::Hide() {
    sibling<PanelAnimationInfo>()->Animate(false, false);
}

void ConnectionDialog::LoadMenu() {
    StaticHelpers::Log("Going back to menu after error");
    runtime().loadScene(SceneManager::multiplayerGameSelect);
}

bool ConnectionDialog::isOpen() const {
    return sibling<PanelAnimationInfo>()->isVissible;
}

void ReconnectDialog::describe(Type<ReconnectDialog>& type) {
    type.field("MsgLabel", &ReconnectDialog::MsgLabel)
        .method("Hide", &ReconnectDialog::Hide)
        .method("TryLoadLevel", &ReconnectDialog::TryLoadLevel);
}

void ReconnectDialog::Show(const std::string& text) {
    showMessage(*this, MsgLabel, text);
}

void ReconnectDialog::Hide() {
    // Clears only the pause time. The room name stays, and the next pause has to set the time anew
    // before an offer can be made.
    Reset();
    sibling<PanelAnimationInfo>()->Animate(false, false);
}

void ReconnectDialog::TryLoadLevel() {
    if (const auto menu = Object::findFirst<MultiplayerMenuController>()) {
        // The room name is used before Hide runs. Without a menu the failure is logged, and the
        // dialog closes all the same.
        menu->joinGamePressed(RoomName);
    } else {
        logError("MultiplayerMenuController not found!");
    }
    Hide();
}

}  // namespace qm
