#pragma once

namespace qm {

/// The switches of the report families. The remote configuration may overwrite each of them.
class AnalyticsSettings {
public:
    /// Silences the web sink altogether, and most reporters in the other two.
    static inline bool REPORTING_ENABLED = true;

    static inline bool REPORT_STARS = true;
    static inline bool REPORT_SCENES = true;
    static inline bool REPORT_GAMEFLOW = true;
    static inline bool REPORT_SCORE = false;
    static inline bool REPORT_BUY = true;
    static inline bool REPORT_INTERACTIONS = false;
    static inline bool REPORT_ACHIEVEMENTS = false;
    static inline bool REPORT_TIME_MILESTONE = true;
    static inline bool REPORT_UPGRADE_AND_NIGHTMODE = true;
    static inline bool REPORT_RESOURCES_GAMEPLAY = true;
    static inline bool REPORT_RESOURCES_PARTIAL = true;

    static inline bool REPORT_SOCIAL = true;
    static inline bool REPORT_ADS = true;
    static inline bool REPORT_RATER = true;
    static inline bool REPORT_BUNDLE = true;

    static inline bool REPORT_PHOTON = true;
    static inline bool REPORT_MULTIPLAYER = true;
    static inline bool REPORT_MULTIPLAYER_DETAILS = true;
    static inline bool REPORT_MULTIPLAYER_ERRORS = true;
    static inline bool REPORT_MULTIPLAYER_LEVELS = true;
    static inline bool REPORT_MULTIPLAYER_REGIONS = true;

    static inline bool REPORT_BRAINCLOUD = true;
    static inline bool REPORT_BRAINCLOUD_NEXT_ATTEMPTS = true;
    static inline bool REPORT_BRAINCLOUD_ERRORS = true;
};

}  // namespace qm
