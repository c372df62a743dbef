#pragma once

#include <string>

#include "promotion/social/placed_singleton.h"

namespace qm {

/// Hands screenshots to the platform's share sheet.
class ShareController : public Component {
public:
    static Ref<ShareController> Instance() { return placedSingleton<ShareController>(); }

    /// Captures the screen now, and opens the sheet two real seconds later.
    void nativeShareScreenshot(const std::string& _title, const std::string& _message);

private:
    void onCreate() override { object().keepAcrossScenes(); }
    Routine waitForScreenShotAndShare();
    void actualNativeShareScreenshot();

    std::string title;
    std::string message;
};

}  // namespace qm
