/*
 * Reads the text of an input, passes it through the censor and writes the result back, falling
 * back on the sibling input when no field was wired.
 */
#include "gui/localization/filter_name_input.h"

#include "gui/localization/censorship.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/text_input.h"

namespace qm {

void FilterNameInput::describe(Type<FilterNameInput>& type) {
    type.field("inputField", &FilterNameInput::inputField).method("correctInput", &FilterNameInput::correctInput);
}

void FilterNameInput::onCreate() {
    if (!inputField) inputField = sibling<TextInput>();
}

void FilterNameInput::correctInput() {
    inputField->setValue(Censorship::CorrectName(inputField->value()));
}

}  // namespace qm
