#pragma once

#include <span>
#include <vector>

#include "economy/catalogue/stuff_data.h"
#include "platform/scene/component.h"
#include "state/prefs_keys.h"

namespace qm {

/// The catalogue of accessories, kept across scenes. An item's number is its place in the list of its kind.
class StuffSingleton : public Component {
public:
    static void describe(Type<StuffSingleton>& type);
    static Ref<StuffSingleton> Instance();

    /// Empty for a kind that is no accessory.
    std::span<StuffData> itemsOf(PrefsKeys::StuffType stuffType);
    /// Null for a number outside the list, such as -1.
    StuffData* find(PrefsKeys::StuffType stuffType, int number);

    /// Reads an item's stored state, shows it if it is visible by default or unlocked, and stores that.
    void loadStuffFromPrefs(int number, std::span<StuffData> list, PrefsKeys::StuffType stuffType,
                            bool vissibleByDefault);
    void loadDataFromPrefs();
    void saveStuffPrefs(int number, PrefsKeys::StuffType stuffType);
    void saveAllStuff();

    std::vector<StuffData> hats;
    std::vector<StuffData> collars;
    std::vector<StuffData> shoes;
    std::vector<StuffData> glasses;

    // The numbers of the items that stay hidden until something unlocks them.
    std::vector<int> HATS_notVissibleByDefault;
    std::vector<int> COLLARS_notVissibleByDefault;
    std::vector<int> SHOES_notVissibleByDefault;
    std::vector<int> GLASSES_notVissibleByDefault;

private:
    void onCreate() override;
};

}  // namespace qm
