#pragma once

namespace qm {

/// Reports the adverts of the two networks.
class AdsAnalytics {
public:
    static void reportCorvelAdDisplayed(int displayCnt);
    static void reportCorvelAdCompleted(int displayCnt);
    static void reportAdmobAdDisplayed(int displayCnt);
    static void reportAdmobAdCompleted(int displayCnt);
};

}  // namespace qm
