#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The loading screen in front of every level.
class LoadingController : public Component {
public:
    // TODO(flow): only what the level calls is declared, and does nothing yet.
    static Ref<LoadingController> Instance() { return {}; }

    void hideLoadingForce() {}
};

}  // namespace qm
