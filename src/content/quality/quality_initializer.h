#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The rule that picks a first quality level from the size of the screen.
class QualityAndroidSettings : public Component {
public:
    /// From a resolution in pixels.
    static int levelFor(glm::ivec2 resolution, bool tablet);
    static bool isTabletSized(Vec2 pixels, float dpi);

    /// The rule stays within 0 to 2 by itself, and does not look at `maxLevel`.
    int AutoChooseQualityLevel(int maxLevel) const;
    bool IsTablet() const;
};

/// A quality level for each iOS device, for a port that wants it in place of the rule. Nothing consults it.
class QualityIOSSettings : public Component {
public:
    static void describe(Type<QualityIOSSettings>& type);

    int iphone3GS = 0, iphone4 = 0, iphone4s = 1, iphone5 = 2, iphone5c = 2, iphone5s = 3;
    int iphone6 = 3, iphone6plus = 3, iphoneNew = 3;
    int ipod4 = 0, ipod5 = 1, ipodNew = 2;
    int ipad1 = 0, ipad2 = 1, ipad3 = 1, ipad4 = 2, ipadAir = 3, ipadAir2 = 3, ipadNew = 3;
    int ipadMini1 = 1, ipadMini2 = 2, ipadMini3 = 3;
    int defaultOther = 0;
};

/// Gives the first run its quality level, and hands a level to the engine.
class QualityInitializer : public Component {
public:
    static void describe(Type<QualityInitializer>& type);

    /// 0 without `androidSettings`.
    int getDeviceQuality() const;
    static void applyQuality(int qual);
    static void applyQualityIfDifferent(int qual);

private:
    Ref<QualityAndroidSettings> androidSettings;
    Ref<QualityIOSSettings> iosSettings;
    int qualityMaxLevel = 2;
    int defaultQuality = 0;
};

}  // namespace qm
