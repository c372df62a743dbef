#pragma once

#include "platform/scene/component.h"

namespace qm {

class ActivateNPC;
class ChangeNPCAnimation;
class ChangeRigidbodyProperties;
class InvokeStateChange;

/// Sets off several changes to characters and bodies with one message.
class ActivateNpcsAndRigidbodies : public Component {
public:
    static void describe(Type<ActivateNpcsAndRigidbodies>& type);

    void proceedChangeAll();

private:
    bool activateOrDesactivate = true;
    std::vector<Ref<ActivateNPC>> activateNpcs;
    std::vector<Ref<InvokeStateChange>> changeStates;
    std::vector<Ref<ChangeRigidbodyProperties>> rigidbodyChangers;
    std::vector<Ref<ChangeNPCAnimation>> animationChanges;
};

}  // namespace qm
