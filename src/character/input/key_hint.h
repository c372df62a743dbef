#pragma once

#include <string>

#include "platform/widgets/screen_element.h"

namespace qm {

class Label;

/// Names the key or pad button that does the same as a screen button, and hides for those who touch the screen.
class KeyHint : public ScreenElement {
public:
    static void describe(Type<KeyHint>& type);

private:
    void arrange() override;
    void bequeath(Inheritance& inheritance) const override;
    const std::string& hint() const;

    Ref<Label> label;
    std::string keyboard;
    std::string pad;
};

}  // namespace qm
