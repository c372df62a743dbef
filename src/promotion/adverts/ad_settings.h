#pragma once

namespace qm {

/// When network adverts may show. The remote configuration may overwrite each of these.
class AdSettings {
public:
    // Seconds between adverts: "start_next" before the first of a run, and "normal" after it. Nothing is scheduled by
    // the "start_first" and iOS ones.
    static inline float threshold_start_first_inter_IOS = 300;
    static inline float threshold_start_next_inter_IOS = 45;
    static inline float threshold_normal_inter_IOS = 150;
    static inline float threshold_start_first_video_IOS = 105;
    static inline float threshold_start_next_video_IOS = 45;
    static inline float threshold_normal_video_IOS = 60;
    static inline float threshold_start_first_inter_android = 75;
    static inline float threshold_start_next_inter_android = 45;
    static inline float threshold_normal_inter_android = 45;
    static inline float threshold_start_first_video_android = 45;
    static inline float threshold_start_next_video_android = 45;
    static inline float threshold_normal_video_android = 45;

    /// Without a loaded interstitial, the network is asked to load and show one.
    static inline bool hard_admob_ads = false;
    // No advert before so many levels and seconds of play in the player's lifetime.
    static inline int min_level_count = 1;
    static inline float min_gameplay_time = 30;

    // What the video network knows the game by.
    static constexpr const char* corvel_ads_android = "1000001";
    static constexpr const char* corvel_ads_IOS = "1000002";
};

}  // namespace qm
