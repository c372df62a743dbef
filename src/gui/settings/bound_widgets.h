#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/controls/hit_area.h"

// Small companions that bind a widget on any screen to a preference, a scene or a link.
namespace qm {

class TextInput;

/// Keeps the toggle on its object in a plain preference.
class UITogglePrefs : public Component {
public:
    static void describe(Type<UITogglePrefs>& type);

    /// Wire it to the toggle's `onChange`.
    void SavePrefs();

private:
    void onCreate() override;

    std::string SaveAs;
    bool DefaultValue = false;
};

/// Keeps the text input on its object in a plain preference, edit by edit. Never for a password.
class UIInputPrefs : public Component {
public:
    static void describe(Type<UIInputPrefs>& type);

private:
    void onStart() override;
    void onFrame() override;

    std::string SaveAs;
    Ref<TextInput> input;
    std::string previousValue;
};

/// Loads a scene or opens a link when the control on its object is clicked.
class OnClickLoadSomething : public Component, public ControlListener {
public:
    enum class ResourceTypeOption : std::uint8_t { Scene, Web };

    static void describe(Type<OnClickLoadSomething>& type);

private:
    void onClick() override;

    ResourceTypeOption ResourceTypeToLoad = ResourceTypeOption::Scene;
    std::string ResourceToLoad;
};

/// Hides its object, the replay row, in a game that records no replays.
class SettingsEveryplayTurnOff : public Component {
    void onStart() override;
};

}  // namespace qm
