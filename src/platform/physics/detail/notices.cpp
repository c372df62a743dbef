#include "platform/physics/detail/notices.h"

#include "platform/physics/collision.h"

namespace qm {
namespace {

template <class Parameter, class Argument>
void tell(Collider& own, void (Component::*handler)(Parameter), Argument& argument) {
    const Ref<Body> body = own.body();
    own.object().notify(handler, argument);
    if (body && &body->object() != &own.object()) body->object().notify(handler, argument);
}

Collision describeContact(Collider& other, const PhysicsNotice& notice, float sign) {
    Body* body = other.body().get();
    Object& object = body ? body->object() : other.object();
    return {other, object, body, notice.relativeVelocity * sign, notice.point, notice.normal * sign};
}

/// The second side hears of it even if the first has broken in the meantime.
void deliverContact(const PhysicsNotice& notice, void (Component::*handler)(const Collision&)) {
    const Collision forFirst = describeContact(*notice.second, notice, 1);
    const Collision forSecond = describeContact(*notice.first, notice, -1);
    tell(*notice.first, handler, forFirst);
    tell(*notice.second, handler, forSecond);
}

bool hearsStays(const Collider& own) {
    if (own.object().hearsCollisionStays()) return true;
    const Ref<Body> body = own.body();
    return body && &body->object() != &own.object() && body->object().hearsCollisionStays();
}

/// Nearly every contact that goes on has nobody on either side who takes note, and there is one in every step.
void deliverStay(const PhysicsNotice& notice) {
    if (hearsStays(*notice.first) || hearsStays(*notice.second)) deliverContact(notice, &Component::onCollisionStay);
}

/// A trigger that an earlier visitor of the same step has switched off is over and done with.
void deliverVisit(const PhysicsNotice& notice, void (Component::*handler)(Collider&)) {
    if (!notice.first->running() || !notice.second->running()) return;
    tell(*notice.first, handler, *notice.second);
    tell(*notice.second, handler, *notice.first);
}

}  // namespace

void deliver(const PhysicsNotice& notice) {
    if (!notice.first || !notice.second) return;
    using enum PhysicsNotice::Kind;
    switch (notice.kind) {
        case CollisionEnter: return deliverContact(notice, &Component::onCollisionEnter);
        case CollisionStay: return deliverStay(notice);
        case CollisionExit: return deliverContact(notice, &Component::onCollisionExit);
        case TriggerEnter: return deliverVisit(notice, &Component::onTriggerEnter);
        case TriggerStay: return deliverVisit(notice, &Component::onTriggerStay);
        case TriggerExit: return deliverVisit(notice, &Component::onTriggerExit);
    }
}

}  // namespace qm
