/*
 * Keeps the enabled regions as bits of one integer in the realtime settings, and each region's
 * room server in a table beside it. A region's enum value serves both as its bit position and as
 * its table index. Changing the enabled set also deletes the stored best region, which might no
 * longer be allowed.
 */
#include "multiplayer/network_region_manager.h"

#include "platform/core/text.h"
#include "platform/prefs/prefs.h"
#include "platform/realtime/realtime.h"
#include "platform/realtime/wire/address.h"

namespace qm {

int NetworkRegionManager::GetRegionFlagFromString(std::string_view region) {
    const RegionCode code = parseEnum<RegionCode>(region).value_or(RegionCode::none);
    // A code whose enum value is 2 gives 1 << 2 = 4. Callers take 0 to mean an unknown region.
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
    // With 5 enabled, adding flag 2 gives 7, and removing flag 4 gives 1.
    enabled = available ? enabled | flag : enabled & ~flag;
    ClearCloudRegion();
}

void NetworkRegionManager::SetAvailableRegions(std::string_view regions) {
    // The list replaces the old set and does not add to it; an empty list leaves no region
    // enabled.
    realtime().settings.enabledRegions = 0;
    for (const std::string_view region : splitText(regions, ',')) SetRegion(region, true);
    // SetRegion returns early for an unknown code, so this covers a list without a single valid
    // one.
    ClearCloudRegion();
}

void NetworkRegionManager::ClearCloudRegion() {
    prefs().deleteKey(Realtime::BEST_REGION_KEY);
}

std::string NetworkRegionManager::GetRoomsServer(std::string_view region) {
    const std::optional<RegionCode> code = parseEnum<RegionCode>(region);
    if (!code || *code == RegionCode::none) return "";
    return realtime().settings.regionAddresses.at(static_cast<int>(*code));
}

void NetworkRegionManager::SetRoomsServer(std::string_view region, const std::string& address) {
    const std::optional<RegionCode> code = parseEnum<RegionCode>(region);
    if (!code || *code == RegionCode::none || (!address.empty() && !ServerAddress::parse(address))) return;
    RealtimeSettings& settings = realtime().settings;
    settings.regionAddresses.at(static_cast<int>(*code)) = address.empty() ? settings.server : address;
}

}  // namespace qm
