#pragma once

#include "platform/widgets/calls.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/names.h"

namespace qm {

class Label;

/// One line of text that the player types. A click starts the editing; Return submits, and that, Escape or a press
/// elsewhere ends it.
class TextInput : public HitArea {
public:
    static void describe(Type<TextInput>& type);

    const std::string& value() const { return content; }
    /// Keeps to the length limit, drops control characters, and raises no notice.
    void setValue(std::string_view text);
    /// Shown, faintly, while it is empty; in place of the authored `placeholder`.
    void setPlaceholder(std::string text);

    /// Whether it is being edited.
    bool isSelected() const;
    void setSelected(bool selected);

    /// Stores the value as a plain preference under `saveAs`, if there is one. The end of editing does so too, and the
    /// stored value comes back when it is created.
    void save() const;
    const std::string& saveAs() const { return prefsKey; }

    void click() override;
    bool takesFocus() const override { return true; }
    /// Takes in this frame's typing while it is being edited.
    void type();

private:
    void onCreate() override;
    void onDisable() override { setSelected(false); }
    void validate() const override;
    void arrange() override { show(); }

    void edit(std::u32string& characters);
    void show();

    Ref<Label> label;
    std::string content;
    TextKey placeholder;
    std::optional<std::string> placeholderText;
    bool masked = false;
    int maxLength = 254;  // characters
    std::string prefsKey;
    Calls onChange;
    Calls onSubmit;

    std::size_t caret = 0;
    double caretMovedAt = 0;
};

}  // namespace qm
