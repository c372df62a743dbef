/*
 * Hands the component types of the economy to the type registry in one call. They are grouped by
 * area: the upgrade prompt, the catalogues, the daily bonus, dressing, the customization screen
 * and the wallet.
 */
#include "economy/types.h"

#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "economy/customization/character_customization_gui.h"
#include "economy/customization/character_customization_initializer.h"
#include "economy/customization/character_customization_zoom.h"
#include "economy/customization/character_stats_controller.h"
#include "economy/daily_bonus/daily_bonus_collectible.h"
#include "economy/daily_bonus/daily_bonus_gui_controller.h"
#include "economy/daily_bonus/daily_bonus_marks.h"
#include "economy/daily_bonus/daily_bonus_test_counter.h"
#include "economy/dressing/shoes_list.h"
#include "economy/dressing/stuff_customization_initializer.h"
#include "economy/dressing/stuff_initializer.h"
#include "economy/time_to_upgrade_character.h"
#include "economy/wallet/gameplay_resources.h"
#include "platform/scene/type.h"

namespace qm {

// A component that is new to the economy gets its line here, next to its include above. `add`
// takes one type or several, so related types can share a call.
void registerEconomyTypes(TypeRegistry& types) {
    types.add<TimeToUpgradeCharacter>();
    types.add<MainCharacters, StuffSingleton>();
    types.add<DailyBonusCollectible, DailyBonusSpawner, DailyBonusMark, DailyBonusLevelMark>();
    types.add<DailyBonusGUIController, DailyBonusTestCounter>();
    // StuffInitializer looks up ShoesList by type on each shoe prefab it copies, so these two
    // belong together.
    types.add<ShoesList, StuffCustomizationInitializer, StuffInitializer>();
    types.add<CharacterCustomization, CharacterCustomizationGUI, CharacterCustomizationInitializer>();
    types.add<CharacterCustomizationZoom, CharacterStatsController>();
    types.add<GameplayResources>();
}

}  // namespace qm
