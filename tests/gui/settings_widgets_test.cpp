/*
 * Tests the rows of the settings screen and the controls tied directly to stored preferences. A
 * row wraps one control: init hands a value down to it, and a click on the control sends the
 * change back up to the row. The bound controls skip the row's value and read and write the
 * preferences themselves. Each test describes its control as scene text and then looks at both
 * ends.
 */
#include <gtest/gtest.h>

#include "gui/settings/settings_gui_receivers.h"
#include "platform/prefs/prefs.h"
#include "platform/services/device.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "support/log_capture.h"
#include "support/sandbox.h"

namespace qm {
namespace {

class SettingsWidgets : public testing::Test, public Sandbox {
protected:
    /// A row around one child named "Control".
    SettingsGUIReceiverParent& row(const std::string& child) {
        load("- {name: Row, Canvas: {}, SettingsGUIReceiverParent: {}, children: [{name: Control, " + child + "}]}");
        frames();
        return componentOn<SettingsGUIReceiverParent>("Row");
    }
};

TEST_F(SettingsWidgets, AReversedCheckboxIsCheckedForZero) {
    auto& group =
        row("prefab: ui_toggle, with: {onChange: .toggleCheckBox}, "
            "SettingsGUIReceiverCheckbox: {reverseCheckbox: true}");
    const Toggle& toggle = componentOn<Toggle>("Control");
    // Text is accepted whatever its case, and true leaves a reversed box unchecked.
    group.init("TRUE");
    EXPECT_FALSE(toggle.value());
    // The fraction is cut off, so 0.9 counts as 0 and checks the box. The click then unchecks it,
    // which reversed gives 1.
    group.init(0.9f);
    EXPECT_TRUE(toggle.value());
    click("Control");
    EXPECT_EQ(group.floatValue, 1);
}

TEST_F(SettingsWidgets, ARowKeepsAValueThatItsSliderRefuses) {
    auto& group = row("prefab: ui_slider, SettingsGUIReceiverSlider: {}");
    const LogCapture log;
    group.init(0.25f);
    // Outside 0 to 1 the slider keeps its earlier 0.25 and logs the refusal, while the row still
    // takes the 1.5.
    group.init(1.5f);
    EXPECT_EQ(componentOn<Slider>("Control").value(), 0.25f);
    EXPECT_EQ(group.floatValue, 1.5f);
    EXPECT_NE(log.text().find("floatValue = 1.5. value should be 0.0 - 1.0"), std::string::npos);
}

TEST_F(SettingsWidgets, ATextFieldTakesAKeyAndStaysInsideItsList) {
    auto& group = row("Label: {}, SettingsGUIReceiverTextField: {label: ., Data: [low, medium, high]}");
    const LogCapture log;
    group.init("medium");
    // An unknown key changes nothing, so "Medium" stays. A number below the list is held at its
    // first entry, so -3 gives "Low".
    group.init("unheard of");
    EXPECT_EQ(label("Control"), "Medium");
    group.init(-3);
    EXPECT_EQ(label("Control"), "Low");
}

TEST_F(SettingsWidgets, ABoundToggleStartsFromItsDefaultAndStoresEachChange) {
    row("prefab: ui_toggle, with: {onChange: .SavePrefs}, UITogglePrefs: {SaveAs: flag, DefaultValue: true}");
    EXPECT_TRUE(componentOn<Toggle>("Control").value());
    click("Control");
    // The fallback of -1 tells a stored 0 from nothing having been stored.
    EXPECT_EQ(prefs().getInt("flag", -1), 0);
}

TEST_F(SettingsWidgets, ABoundInputStoresEditsWithoutASubmit) {
    // Stored before the row is built, because the input takes its starting text from there; typing
    // "x" then makes "Rex".
    prefs().setString("name", "Re");
    row("prefab: ui_input, UIInputPrefs: name");
    click("Control").type("x").frames();
    EXPECT_EQ(prefs().getString("name"), "Rex");
}

TEST_F(SettingsWidgets, ALinkButtonOpensItsAddress) {
    row("prefab: ui_button, OnClickLoadSomething: {ResourceTypeToLoad: Web, ResourceToLoad: 'https://example.org'}");
    click("Control");
    // Comparing the whole list also catches a link that is opened twice.
    EXPECT_EQ(device().openedLinks(), std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace qm
