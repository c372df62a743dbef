#pragma once

#include "platform/scene/component.h"

namespace qm {

class Toggle;

/// On the free-run toggle: a free-run room is always private.
class FreerunPrivateGameLocker : public Component {
public:
    static void describe(Type<FreerunPrivateGameLocker>& type);

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Toggle> toggle;
    Ref<Toggle> privateButton;
    bool previousValue = false;
};

}  // namespace qm
