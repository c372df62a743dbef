#pragma once

class btCollisionDispatcher;

namespace qm {

/// What the dispatcher's pool must hold for each pair.
constexpr int POLYHEDRON_CONTACTS_BYTES = 352;

/// Replaces how Bullet finds the contacts of hulls, and of boxes with meshes. Its own way picks other points of a
/// resting face in every step, which rocks a stack of cans until it falls.
void usePolyhedronContacts(btCollisionDispatcher& dispatcher);

}  // namespace qm
