#pragma once

#include <string>

#include "platform/scene/singleton.h"

namespace qm {

/// Hands screenshots to the platform's share sheet.
class ShareController : public Component {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static Ref<ShareController> Instance() { return findOrCreateSingleton<ShareController>(); }

    void nativeShareScreenshot(const std::string& title, const std::string& message) {}
};

}  // namespace qm
