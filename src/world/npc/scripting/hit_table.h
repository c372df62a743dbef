#pragma once

#include "platform/scene/component.h"

namespace qm {

class ActivateNPC;
class Body;
class TipInvoke;

/// Makes a seated person jump up and send their table flying.
class HitTable : public Component {
public:
    static void describe(Type<HitTable>& type);

    void hitTable();

private:
    void actualActivate();
    void actualHit();

    Ref<ActivateNPC> npcActivator;
    Ref<Body> tableRigidbody;
    Ref<TipInvoke> tipInvoke;
};

}  // namespace qm
