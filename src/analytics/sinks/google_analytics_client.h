#pragma once

#include <string>
#include <vector>

namespace qm {

struct ABTest;

/// The game's addition to the web sink.
class GoogleAnalyticsClient {
public:
    /// Sends a hit that names the current scene and carries the variant of each active test.
    static void SendEventHitWithDimensions(const std::string& category, const std::string& action,
                                           const std::string& label, int val, const std::vector<ABTest>& abtests);
};

}  // namespace qm
