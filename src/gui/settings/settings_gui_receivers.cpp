/*
 * Carries a settings row's value to the widgets on its children and carries the player's changes
 * back. A row collects its receivers once at creation, and each `init` stores the value first and
 * then passes it to them in the same type, so a receiver converts or refuses it by itself. In the
 * other direction, a widget's event reaches a receiver, which updates its own state and hands the
 * number to the row on its object's parent through `tellRow`. That path only stores the number and
 * calls no `init`, so a change does not come back to the widget.
 */
#include "gui/settings/settings_gui_receivers.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/label.h"

namespace qm {
namespace {

/// False when the receiver's parent is no row.
bool tellRow(const Component& receiver, float value) {
    // Looks one level up only, so a receiver must sit on a direct child of the row's object for
    // its changes to arrive.
    const Ref<Object> parent = receiver.object().parent();
    const auto row = parent ? parent->get<SettingsGUIReceiverParent>() : Ref<SettingsGUIReceiverParent>();
    if (row) row->updateValues(value);
    return static_cast<bool>(row);
}

std::string lowerCase(std::string text) {
    // The cast to `unsigned char` is needed because `std::tolower` is undefined for negative
    // values, which a plain `char` can hold for non-ASCII text.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void SettingsGUIReceiverParent::onCreate() {
    // The list is not refreshed later. An `init` that runs before this reaches no receiver and
    // only stores the value.
    childReceivers = object().getAllInChildren<SettingsGUIReceiver>();
}

void SettingsGUIReceiverParent::init(float value) {
    floatValue = value;
    for (const auto& receiver : childReceivers) receiver->init(value);
}

void SettingsGUIReceiverParent::init(int value) {
    floatValue = static_cast<float>(value);
    for (const auto& receiver : childReceivers) receiver->init(value);
}

void SettingsGUIReceiverParent::init(const std::string& value) {
    // `floatValue` keeps its former number here, so after a text has been set the two stored
    // values may describe different things.
    stringValue = value;
    for (const auto& receiver : childReceivers) receiver->init(value);
}

void SettingsGUIReceiverParent::logError(const std::string& childName) const {
    // The qualification is needed: inside this class the plain name finds the member, which takes
    // one argument.
    qm::logError("{} in {} has no SettingsGUIReceiver", childName, object().path());
}

void SettingsGUIReceiverCheckbox::describe(Type<SettingsGUIReceiverCheckbox>& type) {
    type.field("reverseCheckbox", &SettingsGUIReceiverCheckbox::reverseCheckbox)
        .method("toggleCheckBox", &SettingsGUIReceiverCheckbox::toggleCheckBox);
}

void SettingsGUIReceiverCheckbox::init(int intValue) {
    // Set before the range check, so that even a refused value lets later toggles through.
    initialized = true;
    if (intValue != 0 && intValue != 1) {
        return logWarning(
            "SettingsGUIReceiverCheckBox, init(int), intValue = {}. value should be 0 or 1, wrong init method?",
            intValue);
    }
    // With `reverseCheckbox` set, 1 gives an unchecked box and 0 a checked one. `value()` applies
    // the same comparison again and so gets back the original 1 or 0.
    checkBoxActive = (intValue == 1) != reverseCheckbox;
    sibling<Toggle>()->setValue(checkBoxActive);
}

void SettingsGUIReceiverCheckbox::init(const std::string& stringValue) {
    initialized = true;
    const std::string word = lowerCase(stringValue);
    // Delegates to the number overload, so that the reversal is applied in one place. Case does
    // not matter: "True" and "1" both end as 1.
    if (word == "true" || word == "1") return init(1);
    if (word == "false" || word == "0") return init(0);
    logWarning(
        "SettingsGUIReceiverCheckBox, init(string), stringValue = {}. value should be '0' or '1', wrong init method?",
        stringValue);
}

void SettingsGUIReceiverCheckbox::toggleCheckBox() {
    // Changes that arrive before the first `init` are dropped, so they cannot overwrite the row's
    // value.
    if (!initialized) return;
    // Flips its own copy without reading the toggle, so it must run exactly once for each change
    // by the player.
    checkBoxActive = !checkBoxActive;
    if (!tellRow(*this, static_cast<float>(value())))
        logWarning("SettingsGUIReceiverCheckBox, notifyParent(), Parent is == null, message cannot be sent");
}

void SettingsGUIReceiverSlider::describe(Type<SettingsGUIReceiverSlider>& type) {
    type.method("setSliderValueTouch", &SettingsGUIReceiverSlider::setSliderValueTouch);
}

void SettingsGUIReceiverSlider::init(float floatValue) {
    // Written as a negated range so that NaN is refused too, since its comparisons are all false.
    // A refused value leaves both the slider and `sliderValue` as they were.
    if (!(floatValue >= 0 && floatValue <= 1)) {
        return logWarning(
            "SettingsGUIReceiverSlider, init(int/float), intValue/floatValue = {}. value should be 0.0 - 1.0, wrong "
            "init method?",
            floatValue);
    }
    sliderValue = floatValue;
    sibling<Slider>()->setValue(sliderValue);
}

void SettingsGUIReceiverSlider::init(const std::string& stringValue) {
    logWarning(
        "SettingsGUIReceiverSlider, init(int), stringValue = {}. String is invalid for slider, value should be 0.0 - "
        "1.0, wrong init method?",
        stringValue);
}

void SettingsGUIReceiverSlider::setSliderValueTouch() {
    sliderValue = sibling<Slider>()->value();
    if (!tellRow(*this, sliderValue))
        logWarning("SettingsGUIReceiverSlider, notifyParent(), Parent is == null, message cannot be sent");
}

void SettingsGUIReceiverTextField::TextFieldData::describe(Record<TextFieldData>& record) {
    record.field("LocalizationKey", &TextFieldData::LocalizationKey).field("color", &TextFieldData::color);
}

void SettingsGUIReceiverTextField::describe(Type<SettingsGUIReceiverTextField>& type) {
    type.field("Data", &SettingsGUIReceiverTextField::Data)
        .field("label", &SettingsGUIReceiverTextField::label)
        .method("switchTextFieldValue", &SettingsGUIReceiverTextField::switchTextFieldValue);
}

void SettingsGUIReceiverTextField::validate() const {
    // The rest of the class relies on this: with no entries, the upper bound of the clamp would be
    // -1, the step to the next entry would divide by zero, and `show` would index an empty list.
    if (Data.empty()) throw std::runtime_error("it needs at least one entry in Data");
}

void SettingsGUIReceiverTextField::init(int intValue) {
    if (intValue < 0) logWarning("SettingsGUIReceiverTextField, init(int), intValue = {} is out of range", intValue);
    // With three entries, 7 shows entry 2 without a warning, and -1 warns and shows entry 0. The
    // row still holds the number it was given until the player switches.
    show(std::clamp(intValue, 0, dataCount() - 1));
}

void SettingsGUIReceiverTextField::init(const std::string& stringValue) {
    for (int index = 0; index < dataCount(); ++index) {
        // The first entry with the key wins if it occurs twice. Without a match, the entry shown
        // so far stays.
        if (Data[index].LocalizationKey == stringValue) return show(index);
    }
    logError(
        "SettingsGUIReceiverTextField, setTextFieldValue(string), stringValue = {}. String value should be as defined "
        "in SettingsGUIReceiverTextField inspector",
        stringValue);
}

void SettingsGUIReceiverTextField::switchTextFieldValue() {
    // Wraps round: with three entries, 2 is followed by (2 + 1) % 3 = 0. `show` has to come first,
    // because the row is then told the new `currentData`.
    show((currentData + 1) % dataCount());
    tellRow(*this, static_cast<float>(currentData));
}

void SettingsGUIReceiverTextField::show(int index) {
    // Does no range check; the callers pass an index within `Data`.
    currentData = index;
    label->setColor(Data[index].color);
    label->setKey(Data[index].LocalizationKey);
}

}  // namespace qm
