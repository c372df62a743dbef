#pragma once

#include "platform/scene/singleton.h"

namespace qm {

/// Applies the quality level to a scene.
class QualityController : public Component {
public:
    // TODO(content): only what the level calls is declared.
    static Ref<QualityController> Instance() { return findOrCreateSingleton<QualityController>(); }

    float getTimeToLaunchGame() const { return 5; }
};

}  // namespace qm
