#include "gui/types.h"

#include "gui/localization/filter_name_input.h"
#include "gui/localization/localization_font_change.h"
#include "gui/panels/gui_play_sound.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"

namespace qm {

void registerGuiTypes(TypeRegistry& types) {
    types.add<PanelAnimationInfo, GUIPlaySound>();
    types.add<LocalizationFontChange, LocalizationLabelModifier, FilterNameInput>();
}

}  // namespace qm
