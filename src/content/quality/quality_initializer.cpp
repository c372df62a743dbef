/*
 * Picks a quality level from the screen's pixels and physical size, and passes levels on to the
 * engine. getDeviceQuality asks the Android rule, which measures the window's display, decides
 * whether it counts as a tablet and maps both facts to a level. Choosing and applying are
 * separate: getDeviceQuality just returns a number, and applyQuality has to be called to put it in
 * force.
 */
#include "content/quality/quality_initializer.h"

#include "platform/render/graphics.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr int HIGH_RESOLUTION = 1700;
constexpr int MEDIUM_RESOLUTION = 1150;
constexpr float TABLET_INCHES = 6.7f;

}  // namespace

// Takes the longer side, so turning the device does not change the result. A tablet gets one level
// less than a phone of the same resolution, down to 0: 1920x1080 gives 2 on a phone and 1 on a
// tablet, 1280x720 gives 1 and 0, and 800x480 gives 0 on both.
int QualityAndroidSettings::levelFor(glm::ivec2 resolution, bool tablet) {
    const int longSide = std::max(resolution.x, resolution.y);
    if (longSide >= HIGH_RESOLUTION) return tablet ? 1 : 2;
    if (longSide >= MEDIUM_RESOLUTION) return tablet ? 0 : 1;
    return 0;
}

// Pixels over dpi give inches, and the length of that vector is the diagonal. 1920x1200 at 320 dpi
// is 6 by 3.75 inches, about 7.1 across, so a tablet; 1920x1080 at 400 dpi is about 5.5, so not.
bool QualityAndroidSettings::isTabletSized(Vec2 pixels, float dpi) {
    return glm::length(pixels / dpi) >= TABLET_INCHES;
}

int QualityAndroidSettings::AutoChooseQualityLevel(int) const {
    return levelFor(graphics().window().displaySize(), IsTablet());
}

bool QualityAndroidSettings::IsTablet() const {
    return isTabletSized(Vec2(graphics().window().displaySize()), graphics().window().dpi());
}

void QualityIOSSettings::describe(Type<QualityIOSSettings>& type) {
    type.field("iphone3GS", &QualityIOSSettings::iphone3GS)
        .field("iphone4", &QualityIOSSettings::iphone4)
        .field("iphone4s", &QualityIOSSettings::iphone4s)
        .field("iphone5", &QualityIOSSettings::iphone5)
        .field("iphone5c", &QualityIOSSettings::iphone5c)
        .field("iphone5s", &QualityIOSSettings::iphone5s)
        .field("iphone6", &QualityIOSSettings::iphone6)
        .field("iphone6plus", &QualityIOSSettings::iphone6plus)
        .field("iphoneNew", &QualityIOSSettings::iphoneNew)
        .field("ipod4", &QualityIOSSettings::ipod4)
        .field("ipod5", &QualityIOSSettings::ipod5)
        .field("ipodNew", &QualityIOSSettings::ipodNew)
        .field("ipad1", &QualityIOSSettings::ipad1)
        .field("ipad2", &QualityIOSSettings::ipad2)
        .field("ipad3", &QualityIOSSettings::ipad3)
        .field("ipad4", &QualityIOSSettings::ipad4)
        .field("ipadAir", &QualityIOSSettings::ipadAir)
        .field("ipadAir2", &QualityIOSSettings::ipadAir2)
        .field("ipadNew", &QualityIOSSettings::ipadNew)
        .field("ipadMini1", &QualityIOSSettings::ipadMini1)
        .field("ipadMini2", &QualityIOSSettings::ipadMini2)
        .field("ipadMini3", &QualityIOSSettings::ipadMini3)
        .field("defaultOther", &QualityIOSSettings::defaultOther);
}

void QualityInitializer::describe(Type<QualityInitializer>& type) {
    type.field("androidSettings", &QualityInitializer::androidSettings)
        .field("iosSettings", &QualityInitializer::iosSettings)
        .field("qualityMaxLevel", &QualityInitializer::qualityMaxLevel)
        .field("defaultQuality", &QualityInitializer::defaultQuality);
}

int QualityInitializer::getDeviceQuality() const {
    return androidSettings ? androidSettings->AutoChooseQualityLevel(qualityMaxLevel) : 0;
}

void QualityInitializer::applyQuality(int qual) {
    graphics().setQuality(qual);
}

// Spares the engine a quality change when the level is already in force.
void QualityInitializer::applyQualityIfDifferent(int qual) {
    if (graphics().quality() != qual) applyQuality(qual);
}

}  // namespace qm
