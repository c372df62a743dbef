#pragma once

#include "platform/cloud/wire/json.h"

namespace qm {

/// Facts about the player's installation, as the backend keeps them: named texts.
struct CloudAttributes {
    /// Also gives the document.
    std::string loadFromCurrentPrefs();
    std::string toJson();
    static void saveAttributesFromCloudToPrefs(const Json& attributes);

    bool firstLaunch = false;
    bool adsEnabled = false;
    int lastVersion = 0;
    int currentVersion = 0;
    int firstVersion = 0;
    int quality = 0;
    int defaultQuality = 0;
    std::string abtest_name;
    bool abtest_active = false;
    std::string abtest_id;
    int abtest_dimension = 0;
    std::string registrationOS;
    std::string currentOS;
};

}  // namespace qm
