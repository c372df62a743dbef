#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/widgets/names.h"

// A row of the settings screen is a `SettingsGUIReceiverParent` with receivers on its children. The row pushes its
// value into them when the screen opens, and they write back what the player chooses.
namespace qm {

class Label;

/// Shows a row's value in a widget. A value that the widget cannot show is refused with a warning.
class SettingsGUIReceiver {
public:
    virtual void init(int intValue) = 0;
    virtual void init(const std::string& stringValue) = 0;
    virtual void init(float floatValue) = 0;
    virtual void printReceiver() {}

protected:
    ~SettingsGUIReceiver() = default;
};

/// One row. It keeps the value that it was given even when a receiver refuses it.
class SettingsGUIReceiverParent : public Component {
public:
    template <class T>
    static std::vector<T> ConvertToArray(const std::vector<T>& list) {
        return list;
    }

    // These three also tell every receiver.
    void init(float value);
    void init(int value);
    void init(const std::string& value);

    void updateValues(float value) { floatValue = value; }
    void updateValues(const std::string& value) { stringValue = value; }
    void logError(const std::string& childName) const;

    float floatValue = 1;  ///< also for whole numbers and switches
    std::string stringValue;

private:
    void onCreate() override;

    std::vector<Ref<SettingsGUIReceiver>> childReceivers;
};

/// 1 or 0, in the toggle on its object.
class SettingsGUIReceiverCheckbox : public Component, public SettingsGUIReceiver {
public:
    static void describe(Type<SettingsGUIReceiverCheckbox>& type);

    void init(int intValue) override;
    void init(const std::string& stringValue) override;
    void init(float floatValue) override { init(truncateToInt(floatValue)); }
    /// Wire it to the toggle's `onChange`.
    void toggleCheckBox();
    int value() const { return checkBoxActive != reverseCheckbox ? 1 : 0; }

private:
    bool reverseCheckbox = false;  // checked stands for 0
    bool checkBoxActive = false;
    bool initialized = false;
};

/// From 0 to 1, in the slider on its object.
class SettingsGUIReceiverSlider : public Component, public SettingsGUIReceiver {
public:
    static void describe(Type<SettingsGUIReceiverSlider>& type);

    void init(int intValue) override { init(static_cast<float>(intValue)); }
    void init(const std::string& stringValue) override;
    void init(float floatValue) override;
    /// Wire it to the slider's `onChange`.
    void setSliderValueTouch();
    float value() const { return sliderValue; }

private:
    float sliderValue = 0;
};

/// An index into a list of texts, which a button cycles through.
class SettingsGUIReceiverTextField : public Component, public SettingsGUIReceiver {
public:
    struct TextFieldData {
        static void describe(Record<TextFieldData>& record);

        TextKey LocalizationKey;
        Color color;
    };

    static void describe(Type<SettingsGUIReceiverTextField>& type);

    /// Beyond either end of the list, it shows that end.
    void init(int intValue) override;
    /// By the entry's key.
    void init(const std::string& stringValue) override;
    void init(float floatValue) override { init(truncateToInt(floatValue)); }
    /// Wire it to the button's `onClick`.
    void switchTextFieldValue();
    int value() const { return currentData; }

private:
    void validate() const override;
    int dataCount() const { return static_cast<int>(Data.size()); }
    void show(int index);

    std::vector<TextFieldData> Data;
    Ref<Label> label;
    int currentData = 0;
};

}  // namespace qm
