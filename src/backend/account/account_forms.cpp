/*
 * Fills, shows and saves the input fields of the sign-in and register forms. The base class
 * handles the address, the password and the panel, and the register form adds the repeated
 * password.
 */
#include "backend/account/account_forms.h"

#include "gui/panels/panel_animation_info.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/text_input.h"

namespace qm {
namespace {

// The three fields share this path, so selection, text and placeholder are replaced together.
void setInputData(TextInput& input, bool isSelected, const std::string& value, const std::string& label) {
    input.setSelected(isSelected);
    input.setValue(value);
    input.setPlaceholder(label);
}

}  // namespace

void AccountForm::describe(Type<AccountForm>& type) {
    type.field("emailLabel", &AccountForm::emailLabel).field("passwordLabel", &AccountForm::passwordLabel);
}

// The base leaves panel unbound; each form binds it under a name of its own, and this call relies
// on that.
void AccountForm::showPanel(bool show) {
    panel->Animate(show, false);
}

void AccountForm::setEmailInputData(bool isSelected, const std::string& value, const std::string& label) {
    setInputData(*emailLabel, isSelected, value, label);
    save();  // or the field would come back with the address saved before
}

void AccountForm::setPasswordInputData(bool isSelected, const std::string& value, const std::string& label) {
    setInputData(*passwordLabel, isSelected, value, label);
}

// Saves the address as it stands in the field; it is normalised only when the popup controller
// reads it back.
void AccountForm::save() {
    emailLabel->save();
}

void AccountSignInPopup::describe(Type<AccountSignInPopup>& type) {
    type.inherit<AccountForm>().field("signInPanel", &AccountSignInPopup::panel);
}

void AccountRegisterPopup::describe(Type<AccountRegisterPopup>& type) {
    type.inherit<AccountForm>()
        .field("registerPanel", &AccountRegisterPopup::panel)
        .field("passwordConfirmationLabel", &AccountRegisterPopup::passwordConfirmationLabel);
}

void AccountRegisterPopup::setConfirmationPasswordInputData(bool isSelected, const std::string& value,
                                                            const std::string& label) {
    setInputData(*passwordConfirmationLabel, isSelected, value, label);
}

}  // namespace qm
