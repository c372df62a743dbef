#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qm {

class SwapShader;

/// The highlight of an open task, such as a combo or an interaction spot: a group of swappers, switched together.
class SwapShaderController : public Component {
public:
    static void describe(Type<SwapShaderController>& type);

    void SwapAll();
    void RevertAll();
    bool Swapped() const { return swapped; }
    /// Takes `oldSwapper` out of the group, if it is in it, and adds `newSwapper`.
    void swapSwapShaders(Ref<SwapShader> oldSwapper, Ref<SwapShader> newSwapper);

    bool swapOnce = true;       ///< a task that was done before is not highlighted again
    bool swapOnEnable = false;  ///< an interaction spot highlights again whenever it is enabled

private:
    void onCreate() override;
    void onStart() override;

    std::vector<Ref<SwapShader>> swapShaders;
    /// Every swapper at or below this object is a member too, which spares data a list of equally named props.
    Ref<Object> membersBelow;
    bool autoSwap = false;
    bool swapped = false;
};

}  // namespace qm
