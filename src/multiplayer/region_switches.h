#pragma once

#include <map>
#include <string>

namespace qm {

/// The values that single regions have for one switch, by region code.
class RegionSwitches {
public:
    bool valueOr(const std::string& region, bool everywhereElse) const {
        const auto entry = entries.find(region);
        return entry == entries.end() ? everywhereElse : entry->second;
    }
    void set(const std::string& region, bool value) { entries[region] = value; }

private:
    std::map<std::string, bool> entries;
};

}  // namespace qm
