#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The set of regions that the client may connect to, by their codes: "eu", "us", "asia", "jp" and "au". Any other
/// text is ignored.
class NetworkRegionManager {
public:
    /// 0 for a text that is no region.
    static int GetRegionFlagFromString(std::string_view region);
    static bool CheckRegion(std::string_view region);
    /// The enabled codes, joined by commas.
    static std::string GetAvailableRegions();

    // Both of these also clear the remembered region.
    static void SetRegion(std::string_view region, bool available);
    static void SetAvailableRegions(std::string_view regions);

    /// Makes the next connection measure the regions again.
    static void ClearCloudRegion();

    /// Where the region's rooms are, "HOST" or "HOST:PORT"; empty for a text that is no region.
    static std::string GetRoomsServer(std::string_view region);
    /// An empty address gives the region back to the game's own server. A text that is no address changes nothing.
    static void SetRoomsServer(std::string_view region, const std::string& address);
};

}  // namespace qm
