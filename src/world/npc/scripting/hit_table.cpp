/*
 * Runs a short chain of timed steps: the call stops the tip and starts a timer, the first timer
 * wakes the person, and the second throws the table.
 */
#include "world/npc/scripting/hit_table.h"

#include "flow/tips/tip_invoke.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"
#include "world/npc/scripting/activate_npc.h"

namespace qm {

namespace {

constexpr double TIME_TO_GET_UP = 0.7;
// Counted from the activation, so the table flies 0.7 + 0.35 = 1.05 after the call.
constexpr double TIME_TO_HIT = 0.35;

}  // namespace

void HitTable::describe(Type<HitTable>& type) {
    type.field("npcActivator", &HitTable::npcActivator)
        .field("tableRigidbody", &HitTable::tableRigidbody)
        .field("tipInvoke", &HitTable::tipInvoke)
        .method("hitTable", &HitTable::hitTable);
}

void HitTable::hitTable() {
    if (!npcActivator) npcActivator = sibling<ActivateNPC>();
    // With either one missing, nothing is scheduled and the tip is not broken off.
    if (!tableRigidbody || !npcActivator) return;
    invoke(&HitTable::actualActivate, TIME_TO_GET_UP);
    if (tipInvoke) tipInvoke->breakInvoke();
}

void HitTable::actualActivate() {
    npcActivator->ActivateAI();
    invoke(&HitTable::actualHit, TIME_TO_HIT);
}

void HitTable::actualHit() {
    // Must come first, as a kinematic body does not respond to forces. The push is 2500 to 17500
    // upwards and 500 to 1500 along negative z.
    tableRigidbody->setKinematic(false);
    tableRigidbody->addForce({0, 2500 + 15000 * rng().value(), -500 - 1000 * rng().value()});
}

}  // namespace qm
