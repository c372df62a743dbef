#pragma once

#include <filesystem>

#include "platform/render/texture.h"
#include "promotion/social/placed_singleton.h"

namespace qm {

/// Keeps the last screenshot as a file in the data folder.
class ScreenShotController : public Component {
public:
    static constexpr std::string_view screenshot_name = "mirefell_screenshot.png";

    static Ref<ScreenShotController> Instance() { return placedSingleton<ScreenShotController>(); }

    /// The file is written at the end of the frame.
    void captureScreenShot();
    /// Null without the file.
    TexturePtr getRecentScreenShot() const;

private:
    void onCreate() override { object().keepAcrossScenes(); }
    static std::filesystem::path screenshot_path();
};

}  // namespace qm
