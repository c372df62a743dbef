#pragma once

#include <string_view>

namespace qm {

/// The compiled switches, multipliers and caps: what the game knows before it reads any stored or remote value.
class ConfigData {
public:
    static constexpr bool DEBUG_MODE = false;
    static constexpr bool ADS_ENABLED = true;
    static constexpr bool SINGLE_LEVEL = false;
    static constexpr bool RATER_POPUP_ENABLED = true;
    static constexpr bool GOOGLE_PLAY_GAME_SERVICES_ENABLED = true;
    /// "Connect" fetches the content packs. Only tests change it at run time.
    static inline bool REQUIRES_ASSET_BUNDLES = false;
    static constexpr bool USE_PRODUCTION_BUNDLE_SOURCES = true;
    static constexpr bool USE_PRODUCTION_BACKEND_DATA = true;
    static constexpr bool USE_PRODUCTION_BACKEND_IF_TEST_UNAVAILABLE = true;
    static constexpr bool CONNECT_TO_BACKEND = true;
    /// Seconds after which start-up stops waiting for the backend and opens the menu.
    static constexpr float HARD_TIMEOUT_BACKEND = 8;

    static constexpr std::string_view IOS_APP_ID = "0000000000";
    static constexpr std::string_view ANDROID_APP_ID = "example.quillmoss.game";
    static constexpr std::string_view IOS_LEADERBOARDS_PREFIX = "quill_";
    static constexpr std::string_view CORVEL_ANALYTICS_ID = "5b0c1e7a-93d4-4f26-8a61-d20e47c9b3f8";

    static inline int GOLD_MULTIPLIER = 1;
    static inline int GEMS_MULTIPLIER = 1;
    static inline int MAX_GEMS_FOR_COMBO_FIRST_TIME = 1;
    static inline int MAX_GEMS_FOR_COMBO_NEXT_TIME = 0;
    static inline int MAX_GOLD_FOR_COMBO_FIRST_TIME = 300;
    static inline int MAX_GOLD_FOR_COMBO_NEXT_TIME = 150;

    /// Replays can be recorded.
    static inline bool EVERYPLAY_ENABLED = true;
    /// The main menu shows the replay button.
    static inline bool EVERYPLAY_VISIBLE = false;
    /// Pending notifications are cleared before each new one, rather than once per pause.
    static inline bool NOTIFICATION_SAFE = false;
    static inline bool SEND_STATS_FOR_NON_EMAIL_USERS = true;
    static inline bool LEADERBOARDS_ENABLED = true;
    static inline bool ACHIEVEMENTS_ENABLED = true;
    static inline bool USE_ASSET_BUNDLES = false;
    static inline bool FACEBOOK_REWARD_ENABLED = false;

    // The remote configuration may overwrite these.
    static inline bool LOCAL_NOTIFICATION_ENABLED = true;
    static inline bool USE_CLOUD_LOGIN = true;
    static inline bool MULTIPLAYER_ENABLED = true;
    static inline bool SKIP_CUSTOMIZATION_FIRST_LAUNCH = false;
    static inline float GEM_PROBABILITY_MULTIPLIER = 0.6f;
    static inline float GOLD_PROBABILITY_MULTIPLIER = 1;
    static inline float GLOBAL_POINTS_MULTIPLIER = 1;
};

}  // namespace qm
