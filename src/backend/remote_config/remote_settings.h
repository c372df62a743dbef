#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qm {

struct LevelParams;

/// One value of the game that the backend may overwrite.
struct RemoteSetting {
    using Value = std::variant<int, float, bool, std::string>;

    /// Offers the present value to `lookUp`, which answers with the new one. An unchanged value is left alone, since a
    /// setter may clamp what was authored.
    template <class LookUp>
    void update(LookUp lookUp) const {
        const Value present = get();
        const Value wanted = std::visit([&](const auto& value) { return Value(lookUp(value)); }, present);
        if (wanted != present) set(wanted);
    }

    std::string property;
    std::string cacheKey;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    /// Whether the backend's value is kept for the next start.
    bool cached = true;
    /// When given, the backend's value only counts while this switch is on.
    const bool* onlyWith = nullptr;
};

using RemoteSettings = std::vector<RemoteSetting>;

/// The families of settings, each in the order in which it is applied: from the cache by `BraincloudPrefsManager`, and
/// from the backend by `BrainCloudStats`.
namespace remote_settings {

/// `build` ends the names of the switches that are set per platform and version, as in "android_2000".
RemoteSettings global(const std::string& build = "");
RemoteSettings adverts();
RemoteSettings rater();
RemoteSettings multiplayer();
RemoteSettings region(const std::string& code);
RemoteSettings analytics();
RemoteSettings dog(int index);
/// None for a level that is not in the catalogue.
RemoteSettings level(const LevelParams& key);
RemoteSettings dailyBonus();

}  // namespace remote_settings
}  // namespace qm
