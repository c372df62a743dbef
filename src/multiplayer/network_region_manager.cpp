#include "multiplayer/network_region_manager.h"

#include "platform/core/text.h"
#include "platform/prefs/prefs.h"
#include "platform/realtime/realtime.h"

namespace qm {

int NetworkRegionManager::GetRegionFlagFromString(std::string_view region) {
    const RegionCode code = parseEnum<RegionCode>(region).value_or(RegionCode::none);
    return code == RegionCode::none ? 0 : 1 << static_cast<int>(code);
}

bool NetworkRegionManager::CheckRegion(std::string_view region) {
    return (realtime().settings.enabledRegions & GetRegionFlagFromString(region)) != 0;
}

std::string NetworkRegionManager::GetAvailableRegions() {
    std::string regions;
    for (const std::string_view region : ENUM_NAMES<RegionCode>) {
        if (CheckRegion(region)) regions.append(regions.empty() ? "" : ",").append(region);
    }
    return regions;
}

void NetworkRegionManager::SetRegion(std::string_view region, bool available) {
    const int flag = GetRegionFlagFromString(region);
    if (flag == 0) return;
    int& enabled = realtime().settings.enabledRegions;
    enabled = available ? enabled | flag : enabled & ~flag;
    ClearCloudRegion();
}

void NetworkRegionManager::SetAvailableRegions(std::string_view regions) {
    realtime().settings.enabledRegions = 0;
    for (const std::string_view region : splitText(regions, ',')) SetRegion(region, true);
    ClearCloudRegion();
}

void NetworkRegionManager::ClearCloudRegion() {
    prefs().deleteKey(Realtime::BEST_REGION_KEY);
}

}  // namespace qm
