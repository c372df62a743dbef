/*
 * Captures the screen, waits, then reads the picture back and offers it to the share channel with
 * the stored texts. The wait gives the capture time to reach its file; without a picture nothing
 * is offered.
 */
#include "promotion/social/share_controller.h"

#include "platform/services/sharing/outbox.h"
#include "promotion/social/screen_shot_controller.h"

namespace qm {

void ShareController::nativeShareScreenshot(const std::string& _title, const std::string& _message) {
    // Kept in members because the routine reads them only after its wait.
    title = _title;
    message = _message;
    ScreenShotController::Instance()->captureScreenShot();
    startRoutine(waitForScreenShotAndShare());
}

Routine ShareController::waitForScreenShotAndShare() {
    co_await realSeconds(2);
    actualNativeShareScreenshot();
}

void ShareController::actualNativeShareScreenshot() {
    const TexturePtr picture = ScreenShotController::Instance()->getRecentScreenShot();
    ScreenShotController::Instance()->captureScreenShot();
    if (picture) outbox().offer(Outbox::Channel::share, {.title = title, .text = message, .picture = picture});
}

}  // namespace qm
