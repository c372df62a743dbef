#include "gui/types.h"

#include "gui/hud/game_gui_controller.h"
#include "gui/localization/filter_name_input.h"
#include "gui/localization/localization_font_change.h"
#include "gui/panels/gui_play_sound.h"
#include "gui/panels/panel_animation_info.h"
#include "gui/popups/popup_callback_manager.h"
#include "platform/scene/type.h"

namespace qm {

void registerGuiTypes(TypeRegistry& types) {
    types.add<PanelAnimationInfo, GUIPlaySound>();
    types.add<LocalizationFontChange, LocalizationLabelModifier, FilterNameInput>();
    types.add<GameGUIController, PopupCallbackManager>();
}

}  // namespace qm
