/*
 * Captures the screen to one fixed file, which each new capture replaces, and reads that file back
 * as a texture for sharing.
 */
#include "promotion/social/screen_shot_controller.h"

#include "gui/overlay/info_feedback.h"
#include "platform/core/files.h"
#include "platform/prefs/data_folder.h"
#include "platform/render/graphics.h"
#include "platform/services/downloaded.h"

namespace qm {

std::filesystem::path ScreenShotController::screenshot_path() {
    return dataFolder().path() / screenshot_name;
}

void ScreenShotController::captureScreenShot() {
    constexpr float INDICATOR_SECONDS = 2;
    graphics().captureToFile(screenshot_path());
    if (InfoFeedback::isReady()) InfoFeedback::Instance()->showLoadingBar(INDICATOR_SECONDS);
}

TexturePtr ScreenShotController::getRecentScreenShot() const {
    // An unreadable file is passed on as empty data, and whatever does not decode ends as null, so
    // callers have to check the result.
    std::optional<Picture> picture = decodePicture(readFile(screenshot_path()).value_or(""));
    return picture ? Texture::create(std::move(*picture), {.mipmaps = true}) : nullptr;
}

}  // namespace qm
