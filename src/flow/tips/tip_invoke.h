#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/names.h"

namespace qm {

/// Shows a tip after a random delay of game time, and with some probability. Never online.
class TipInvoke : public Component {
public:
    static void describe(Type<TipInvoke>& type);

    /// Starts the delay, unless the tip is spent.
    void invokeTip();
    void showTip();
    /// Cancels a delay that is running.
    void breakInvoke() { cancelInvoke(); }

private:
    static constexpr float SHORTEST_DELAY = 0.1f;

    void onCreate() override;
    void schedule();

    TextKey textLocalizationKey;
    float invokeAfterMin = SHORTEST_DELAY;
    float invokeAfterMax = SHORTEST_DELAY;
    float probability = 1;
    bool closeTipWithOk = false;
    float autoFadeDuration = 0;  // 0 keeps it until it is answered
    bool invokeOnStart = true;
    bool activeTip = true;
    bool activeOnlyOnce = true;  // a failed draw spends it too
};

}  // namespace qm
