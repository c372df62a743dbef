#pragma once

#include "platform/scene/type.h"

namespace qm {

/// A warning beside a text input, hidden until it is needed.
class InvalidInputMessageController : public Component {
public:
    static void describe(Type<InvalidInputMessageController>& type) {
        type.method("Show", &InvalidInputMessageController::Show).method("Hide", &InvalidInputMessageController::Hide);
    }

    void Show() {
        wanted = true;
        object().setActive(true);
    }
    void Hide() { object().setActive(false); }

private:
    // One that is authored inactive is only created by its first `Show`.
    void onCreate() override {
        if (!wanted) Hide();
    }

    bool wanted = false;
};

}  // namespace qm
