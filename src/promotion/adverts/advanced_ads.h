#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Decides whether a request gets a video, an interstitial or nothing from the two advert networks, by the real time
/// since the last ones, and tells the loading scene when it may go on.
class AdvancedAds : public Component {
public:
    static Ref<AdvancedAds> Instance();
    /// The device is online, and the player has not switched adverts off.
    static bool getAdsEnabled();

    /// Restarts both intervals, and keeps the networks loaded from now on.
    void Init();
    /// For a player who has hardly played, it does nothing and tells nobody.
    void showAd();
    /// Restarts the interstitials' interval, and with `isVideo` that of the videos too.
    void SaveAdShown(bool isVideo);
    /// Forgets the loaded interstitial, and asks for another.
    void initAdmob();

    static inline bool debug_logs_enabled = false;

private:
    void onCreate() override;

    void initAdmobAds();
    void initCorvelAds();
    void tryToLoadAdMobInterstitial();
    void tryToLoadCorvelAd() { initCorvelAds(); }

    void tryToShowAd(float videoThreshold, float interstitialThreshold);
    bool checkThresholdAndShowVideo(float threshold);
    void showVideo() { showCorvelAd(); }
    void showCorvelAd();
    void showInterstitial();
    void videoNotifyExternalSingletons();

    void OnAdMobInterstisialsLoaded();
    void OnAdMobInterstisialsOpen();
    void OnAdMobInterstisialsClosed();
    void OnAdMobInterstisialsFailedLoading();

    static inline Ref<AdvancedAds> instance;

    double video_time_stamp = 0;
    double ad_time_stamp = 0;  // of the last advert of either kind
    bool admob_intestitial_loaded = false;
    bool first_impression = true;
    bool try_show_admob = false;
};

}  // namespace qm
