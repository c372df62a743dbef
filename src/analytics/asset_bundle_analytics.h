#pragma once

#include <string>

namespace qm {

/// Reports the download of each content pack.
class AssetBundleAnalytics {
public:
    static void reportBundleDownloadStarted(const std::string& bundleName);
    /// Successes and errors share a counter: only a pack's first outcome of either kind is a first.
    static void reportBundleDownloadFinished(const std::string& bundleName, float timeInSeconds);
    static void reportBundleDownloadError(const std::string& bundleName, float timeInSeconds, const std::string& error);
};

}  // namespace qm
