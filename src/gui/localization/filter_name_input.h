#pragma once

#include "platform/scene/component.h"

namespace qm {

class TextInput;

/// Runs a name input through `Censorship`. Wire the input's `onChange` or `onSubmit` to `correctInput`.
class FilterNameInput : public Component {
public:
    static void describe(Type<FilterNameInput>& type);

    void correctInput();

private:
    void onCreate() override;

    Ref<TextInput> inputField;  // by default the one on its object
};

}  // namespace qm
