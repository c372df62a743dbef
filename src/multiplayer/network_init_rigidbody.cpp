/*
 * When somebody enters the room, the peer that owns the prop sends its body's present pose to the
 * others, and each receiver hands the first pose it gets to placeProp. The capitalised method
 * sends; its lower-case namesake runs on the receiving side.
 */
#include "multiplayer/network_init_rigidbody.h"

#include "multiplayer/network_points.h"
#include "platform/physics/body.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"

namespace qm {

void NetworkInitRigidbody::describe(Type<NetworkInitRigidbody>& type) {
    type.remote("initialize", &NetworkInitRigidbody::initialize);
}

void NetworkInitRigidbody::onCreate() {
    myRigidbody = sibling<Body>();
    view = sibling<NetworkView>();
    realtime().playerEntered.subscribe(this, [this](PlayerId) {
        if (myRigidbody && view && view->isMine()) Initialize(myRigidbody->position(), myRigidbody->rotation());
    });
}

void NetworkInitRigidbody::Initialize(Vec3 position, Quat rotation) {
    if (view) view->call(NetworkView::To::Others, *this, &NetworkInitRigidbody::initialize, position, rotation);
}

void NetworkInitRigidbody::initialize(Vec3 position, Quat rotation) {
    // The body is tested first, so a call that finds none does not use up the one pose that
    // counts.
    if (!myRigidbody || std::exchange(initialized, true)) return;
    placeProp(object(), position, rotation);
}

}  // namespace qm
