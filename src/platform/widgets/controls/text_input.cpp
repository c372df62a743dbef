/*
 * Edits one line of UTF-8 text by character: `content` holds the bytes, while `caret` and
 * `maxLength` count code points. One input at a time is edited, the one in widgets().editing, and
 * setSelected() hands that role over. During editing, type() applies the frame's keys, runs
 * onChange and then looks for the keys that end it, while show() puts the stretch around the caret
 * into the label.
 */
#include "platform/widgets/controls/text_input.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/text/utf8.h"
#include "platform/widgets/widgets.h"

namespace qm {
namespace {

constexpr char32_t MASK = U'•';
constexpr float PLACEHOLDER_ALPHA = 0.45f;
constexpr double BLINK_PERIOD = 1;

std::u32string printable(std::string_view text, std::size_t limit) {
    std::u32string characters = decodeUtf8(text);
    // Filters before cutting, so dropped characters do not use up the limit: a, tab, b with a
    // limit of 2 gives "ab".
    std::erase_if(characters, [](char32_t code) { return code < U' ' || code == 0x7F; });
    return characters.substr(0, limit);
}

/// The characters [first, last) that a label has room for: as many as fit before `caret`, then after it.
std::pair<std::size_t, std::size_t> stretchThatFits(const Label& label, std::u32string_view text, std::size_t caret) {
    const auto fits = [&](std::size_t first, std::size_t last) {
        return label.widthOf(encodeUtf8(text.substr(first, last - first))) <= label.size().x;
    };
    if (fits(0, text.size())) return {0, text.size()};
    // Grows to the left first, so the text just before the caret stays in view. With room for 5
    // equal characters out of 8, a caret at 6 gives [1, 6), and a caret at 2 gives [0, 5).
    std::size_t first = caret, last = caret;
    while (first > 0 && fits(first - 1, last)) --first;
    while (last < text.size() && fits(first, last + 1)) ++last;
    return {first, last};
}

}  // namespace

void TextInput::describe(Type<TextInput>& type) {
    type.field("label", &TextInput::label)
        .inherit<HitArea>()
        .field("value", &TextInput::content)
        .field("placeholder", &TextInput::placeholder)
        .field("masked", &TextInput::masked)
        .field("maxLength", &TextInput::maxLength)
        .field("saveAs", &TextInput::prefsKey)
        .field("onChange", &TextInput::onChange)
        .field("onSubmit", &TextInput::onSubmit);
}

void TextInput::validate() const {
    if (!label) throw std::invalid_argument("it needs a label");
    // The preference is plain text, so saving would reveal what the mask hides.
    if (masked && !prefsKey.empty()) throw std::invalid_argument("a masked input must not be saved");
    onChange.validate();
    onSubmit.validate();
}

void TextInput::onCreate() {
    setValue(prefsKey.empty() ? content : prefs().getString(prefsKey, content));
}

void TextInput::setValue(std::string_view text) {
    const std::u32string characters = printable(text, maxLength);
    std::string cleaned = encodeUtf8(characters);
    // Setting the text it already has leaves the caret where it is; a new text puts it at the end.
    if (cleaned != content || caret > characters.size()) caret = characters.size();
    content = std::move(cleaned);
    show();
}

void TextInput::setPlaceholder(std::string text) {
    placeholderText = std::move(text);
    show();
}

bool TextInput::isSelected() const {
    return widgets().editing.get() == this;
}

void TextInput::setSelected(bool selected) {
    if (selected == isSelected()) return;
    // The other input must let go first: its own deselection clears `editing` and turns text entry
    // off, which would undo the two statements below if it came later.
    if (selected && widgets().editing) widgets().editing->setSelected(false);
    widgets().editing = selected ? this : nullptr;
    input().setTextEntry(selected);
    caret = decodeUtf8(content).size();
    caretMovedAt = Time::real();
    if (!selected) save();
    show();
}

void TextInput::save() const {
    if (!prefsKey.empty()) prefs().setString(prefsKey, content);
}

void TextInput::click() {
    setSelected(true);
    HitArea::click();
}

void TextInput::type() {
    const std::size_t caretBefore = caret;
    std::u32string characters = decodeUtf8(content);
    edit(characters);
    if (caret != caretBefore) caretMovedAt = Time::real();
    // Compares the text, so moving the caret alone does not run onChange.
    if (std::string edited = encodeUtf8(characters); edited != content) {
        content = std::move(edited);
        onChange.run();
    }

    if (input().claim(Key::Escape) || input().claim(Key::Joystick1Button1)) {
        setSelected(false);
    } else if (input().claim(Key::Return) || input().claim(Key::Joystick1Button0)) {
        // Runs while the input is still selected; the save in setSelected(false) then includes any
        // value that a handler has set.
        onSubmit.run();
        setSelected(false);
    }
}

void TextInput::edit(std::u32string& characters) {
    const Input& keys = input();
    if (keys.typed(Key::Backspace) && caret > 0) characters.erase(--caret, 1);
    if (keys.typed(Key::Delete)) characters.erase(caret, 1);
    if (keys.typed(Key::Left) && caret > 0) --caret;
    if (keys.typed(Key::Right) && caret < characters.size()) ++caret;
    if (keys.typed(Key::Home)) caret = 0;
    if (keys.typed(Key::End)) caret = characters.size();

    // Takes only what there is room for: at 250 of 254 characters, four more. A content over the
    // limit gives 0, not a negative number that would turn into a huge size_t.
    const std::u32string typed = printable(keys.text(), std::max<int>(0, maxLength - std::ssize(characters)));
    characters.insert(caret, typed);
    caret += typed.size();
}

void TextInput::show() {
    if (!label) return;
    std::u32string shown = decodeUtf8(content);
    if (masked) shown.assign(shown.size(), MASK);

    const bool editing = isSelected();
    // Without editing, the caret counts as 0, so a long text shows its beginning.
    const auto [first, last] = stretchThatFits(*label, shown, editing ? caret : 0);
    const bool hinting = content.empty() && !editing;
    label->setText(hinting ? placeholderText.value_or(localize(placeholder))
                           : encodeUtf8(shown.substr(first, last - first)));
    label->setAlpha(hinting ? PLACEHOLDER_ALPHA : 1);
    const bool caretLit = editing && std::fmod(Time::real() - caretMovedAt, BLINK_PERIOD) < BLINK_PERIOD / 2;
    // The label knows only the visible stretch, so the index counts from there: caret 6 with
    // `first` 1 becomes 5.
    label->setCaret(caretLit ? std::optional<int>(caret - first) : std::nullopt);
}

}  // namespace qm
