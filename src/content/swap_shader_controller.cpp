/*
 * Switches a group of swappers together and remembers whether the group is on. onCreate completes
 * the member list and tells each member its controller, which is how a swapper can later hand its
 * place to another; onStart then swaps at once if autoSwap is set.
 */
#include "content/swap_shader_controller.h"

#include <algorithm>

#include "content/swap_shader.h"
#include "platform/scene/type.h"

namespace qm {

void SwapShaderController::describe(Type<SwapShaderController>& type) {
    type.field("swapShaders", &SwapShaderController::swapShaders)
        .field("membersBelow", &SwapShaderController::membersBelow)
        .field("swapOnce", &SwapShaderController::swapOnce)
        .field("autoSwap", &SwapShaderController::autoSwap)
        .field("swapOnEnable", &SwapShaderController::swapOnEnable)
        .method("SwapAll", &SwapShaderController::SwapAll)
        .method("RevertAll", &SwapShaderController::RevertAll);
}

void SwapShaderController::SwapAll() {
    // Records the request, not its effect: members held back by their quality limit still leave
    // the group marked as swapped.
    swapped = true;
    for (const Ref<SwapShader>& member : swapShaders) {
        if (member) member->Swap();
    }
}

void SwapShaderController::RevertAll() {
    for (const Ref<SwapShader>& member : swapShaders) {
        if (member) member->Revert();
    }
    swapped = false;
}

void SwapShaderController::swapSwapShaders(Ref<SwapShader> oldSwapper, Ref<SwapShader> newSwapper) {
    // Removes every entry equal to the old swapper. The new one joins at the end without being
    // swapped or reverted here.
    std::erase(swapShaders, oldSwapper);
    swapShaders.push_back(newSwapper);
}

void SwapShaderController::onCreate() {
    if (membersBelow) {
        // Includes inactive objects, so props that are switched on later belong to the group too.
        // A swapper both listed and found here is entered twice, which does no harm because it
        // saves its original materials just once.
        std::ranges::copy(membersBelow->getAllInChildren<SwapShader>(Inactive::Include),
                          std::back_inserter(swapShaders));
    }
    for (const Ref<SwapShader>& member : swapShaders) {
        if (member) member->registerController(this);
    }
}

void SwapShaderController::onStart() {
    if (autoSwap) SwapAll();
}

}  // namespace qm
