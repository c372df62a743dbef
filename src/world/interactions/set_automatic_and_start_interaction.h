#pragma once

#include "platform/scene/component.h"

namespace qm {

class Interaction;

/// Lets a message start a spot without the button.
class SetAutomaticAndStartInteraction : public Component {
public:
    static void describe(Type<SetAutomaticAndStartInteraction>& type);

    void proceed();

private:
    Ref<Interaction> inter;
};

}  // namespace qm
