/*
 * Ties widgets to stored preferences, scenes and links through the component on the same object.
 * The toggle is loaded on creation and saved when SavePrefs is called, while the text input is
 * compared with its last known value each frame and saved on a difference.
 */
#include "gui/settings/bound_widgets.h"

#include "platform/prefs/prefs.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/services/device.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/text_input.h"
#include "state/config_data.h"

namespace qm {

void UITogglePrefs::describe(Type<UITogglePrefs>& type) {
    type.field("SaveAs", &UITogglePrefs::SaveAs)
        .field("DefaultValue", &UITogglePrefs::DefaultValue)
        .method("SavePrefs", &UITogglePrefs::SavePrefs);
}

void UITogglePrefs::onCreate() {
    // The default counts only while nothing is stored under the key; any stored number above 0
    // means on.
    sibling<Toggle>()->setValue(prefs().getInt(SaveAs, DefaultValue ? 1 : 0) > 0);
}

void UITogglePrefs::SavePrefs() {
    prefs().setInt(SaveAs, sibling<Toggle>()->value() ? 1 : 0);
}

void UIInputPrefs::describe(Type<UIInputPrefs>& type) {
    type.field("SaveAs", &UIInputPrefs::SaveAs);
}

void UIInputPrefs::onStart() {
    input = sibling<TextInput>();
    input->setValue(prefs().getString(SaveAs, input->value()));
    // Read back from the input after loading, so the first frame sees no change and writes
    // nothing.
    previousValue = input->value();
}

void UIInputPrefs::onFrame() {
    if (input->value() == previousValue) return;
    previousValue = input->value();
    prefs().setString(SaveAs, previousValue);
}

void OnClickLoadSomething::describe(Type<OnClickLoadSomething>& type) {
    type.field("ResourceToLoad", &OnClickLoadSomething::ResourceToLoad)
        .field("ResourceTypeToLoad", &OnClickLoadSomething::ResourceTypeToLoad);
}

void OnClickLoadSomething::onClick() {
    // A link leaves the current scene in place, hence the early return.
    if (ResourceTypeToLoad == ResourceTypeOption::Web) return device().openLink(ResourceToLoad);
    runtime().loadScene(ResourceToLoad);
}

void SettingsEveryplayTurnOff::onStart() {
    if (!ConfigData::EVERYPLAY_ENABLED) object().setActive(false);
}

}  // namespace qm
