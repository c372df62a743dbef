#pragma once

#include "state/stored_key.h"

namespace qm {

/// The keys of what the game remembers of the backend: remote configuration, A/B tests and content packs.
class PrefsKeysBackend {
public:
    // Values of the remote configuration. `cached` ones are applied at the next start, before the backend answers.

    static int getBackendKeyInt(const std::string& key, int defaultValue, bool cached);
    static bool getBackendKeyBool(const std::string& key, bool defaultValue, bool cached);
    static float getBackendKeyFloat(const std::string& key, float defaultValue, bool cached);
    static std::string getBackendKeyString(const std::string& key, std::string_view defaultValue, bool cached);
    static void setBackendKeyInt(const std::string& key, int value, bool cached);
    static void setBackendKeyBool(const std::string& key, bool value, bool cached);
    static void setBackendKeyFloat(const std::string& key, float value, bool cached);
    static void setBackendKeyString(const std::string& key, std::string_view value, bool cached);

    static constexpr StringKey OTHER_GAMES_LINK_GP{"analyticsback_otherGamesGP"};
    static constexpr Getter getAndroidMoreGamesLink{OTHER_GAMES_LINK_GP};
    static constexpr Setter setAndroidMoreGamesLink{OTHER_GAMES_LINK_GP};

    static constexpr StringKey OTHER_GAMES_LINK{"analyticsback_otherGames"};
    static constexpr Getter getIOSMoreGamesLink{OTHER_GAMES_LINK};
    static constexpr Setter setIOSMoreGamesLink{OTHER_GAMES_LINK};

    // A/B tests. Accessors without an id are for the single test of the older scheme.

    /// The ids of the active tests, separated by commas.
    static constexpr StringKey abtest_ids{"abtestIDs", "NO_ACTIVE_TESTS"};
    static constexpr Getter getAbtestIDS{abtest_ids};
    static constexpr Setter setAbtestIDS{abtest_ids};

    static constexpr StringKey abtest_id{"abtestID", "EMPTY_TEST"};
    static constexpr Getter getAbtestID{abtest_id};
    static constexpr Setter setAbtestID{abtest_id};

    static std::string getAbtestVariantName();
    static std::string getAbtestVariantName(const std::string& id);
    static void setAbtestVariantName(std::string_view val);
    static void setAbtestVariantName(std::string_view val, const std::string& id);
    static int getAbtestDimension();
    static int getAbtestDimension(const std::string& id);
    static void setAbtestDimension(int val);
    static void setAbtestDimension(int val, const std::string& id);
    static bool getAbtestEnabled();
    static bool getAbtestEnabled(const std::string& id);
    /// Disabling a test also clears its variant and dimension.
    static void setAbtestEnabled(bool val);
    static void setAbtestEnabled(bool val, const std::string& id);

    // Content packs, per version of the game: the current one unless another is given.

    static bool getBundlesDownloadedForCurrentVersion();
    static void setBundlesDownloadedForCurrentVersion(bool val);
    static bool getBundlesDownloadedForVersion(int version);
    static void setBundlesDownloadedForVersion(bool val, int version);
    static std::string getDownloadedBundleUrl(const std::string& bundleName);
    static void setDownloadedBundleUrl(const std::string& bundleName, std::string_view url);
    static int getDownloadedBundleVersion(const std::string& bundleName);
    static void setDownloadedBundleVersion(const std::string& bundleName, int ver);
    static std::string getBundleDownloadUrl();
    static void setBundleDownloadUrl(std::string_view url);
    static std::string getBundleUrlSource(int number, int version, std::string_view defaultUrl);
    static void setBundleUrlSource(int number, int version, std::string_view url);
    static int getBundleMaxSources(int version);
    static void setBundleMaxSources(int cnt, int version);
    static int getBundlePrimarySource(int version);
    static void setBundlePrimarySource(int cnt, int version);
};

}  // namespace qm
