#pragma once

#include "platform/scene/component.h"
#include "state/prefs_keys.h"

namespace qm {

struct StuffData;

/// Shows one accessory on a stand in the shop.
class StuffCustomizationInitializer : public Component {
public:
    static void describe(Type<StuffCustomizationInitializer>& type);

    Ref<Object> InitializeStuff(const StuffData& stuff);

    int stuffNumber = 0;
    PrefsKeys::StuffType stuffType = PrefsKeys::StuffType::Cat;

private:
    void onCreate() override;
};

}  // namespace qm
