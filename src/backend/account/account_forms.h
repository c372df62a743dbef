#pragma once

#include "platform/scene/component.h"

namespace qm {

class PanelAnimationInfo;
class TextInput;

/// The fields that both account forms have. Only the address is ever saved.
class AccountForm : public Component {
public:
    static void describe(Type<AccountForm>& type);

    void showPanel(bool show);
    void setEmailInputData(bool isSelected, const std::string& value, const std::string& label);
    void setPasswordInputData(bool isSelected, const std::string& value, const std::string& label);
    void save();

    Ref<TextInput> emailLabel;
    Ref<TextInput> passwordLabel;

protected:
    Ref<PanelAnimationInfo> panel;
};

/// The form that signs in to an account.
class AccountSignInPopup : public AccountForm {
public:
    static void describe(Type<AccountSignInPopup>& type);
};

/// The form that makes an account.
class AccountRegisterPopup : public AccountForm {
public:
    static void describe(Type<AccountRegisterPopup>& type);

    void setConfirmationPasswordInputData(bool isSelected, const std::string& value, const std::string& label);

    Ref<TextInput> passwordConfirmationLabel;
};

}  // namespace qm
