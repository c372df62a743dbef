#pragma once

#include "platform/scene/component.h"

namespace qm {

class Label;

/// For developers: shows the state of the daily bonus over every scene, green when it is ready and red when not.
class DailyBonusTestCounter : public Component {
public:
    static void describe(Type<DailyBonusTestCounter>& type);

private:
    void onStart() override;
    void refresh();

    Ref<Label> label;
};

}  // namespace qm
