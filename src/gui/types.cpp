/*
 * Enters the GUI's component classes in the registry that it is given, grouped by area: overlays,
 * settings, panels, localization, HUD and popups. It creates no objects and keeps no state of its
 * own.
 */
#include "gui/types.h"

#include "gui/hud/game_gui_controller.h"
#include "gui/hud/game_mode_status.h"
#include "gui/hud/label_controller.h"
#include "gui/localization/filter_name_input.h"
#include "gui/localization/localization_font_change.h"
#include "gui/overlay/info_feedback.h"
#include "gui/overlay/info_feedback_gui.h"
#include "gui/overlay/invalid_input_message_controller.h"
#include "gui/overlay/loading_bar.h"
#include "gui/panels/gui_play_sound.h"
#include "gui/panels/panel_animation_info.h"
#include "gui/popups/pause_popup.h"
#include "gui/popups/popup_callback_manager.h"
#include "gui/popups/popup_controller.h"
#include "gui/popups/record_popup.h"
#include "gui/popups/reward_popup.h"
#include "gui/settings/bound_widgets.h"
#include "gui/settings/settings_controller.h"
#include "gui/settings/settings_gui_receivers.h"
#include "platform/scene/type.h"

namespace qm {

// A new GUI component needs its header above and its name in one of these lists.
void registerGuiTypes(TypeRegistry& types) {
    types.add<InfoFeedback, InfoFeedbackGUI, InvalidInputMessageController, LoadingBar>();
    // The `SettingsGUIReceiver` interface is left out because it is abstract and no `Component`;
    // the three widgets that implement it are listed instead. `TextFieldData` is no component
    // either: it describes itself as a record.
    types.add<SettingsController, SettingsGUIReceiverParent, SettingsGUIReceiverCheckbox, SettingsGUIReceiverSlider,
              SettingsGUIReceiverTextField>();
    types.add<UITogglePrefs, UIInputPrefs, OnClickLoadSomething, SettingsEveryplayTurnOff>();
    types.add<PanelAnimationInfo, GUIPlaySound>();
    types.add<LocalizationFontChange, LocalizationLabelModifier, FilterNameInput>();
    types.add<GameGUIController, LabelController, GameModeStatus>();
    types.add<PopupController, PopupCallbackManager, PopupInfo, PausePopup, RecordPopup, RewardPopup>();
}

}  // namespace qm
