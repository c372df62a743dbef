#pragma once

#include <optional>

#include "platform/physics/detail/gap.h"

class btBoxShape;
class btCapsuleShape;
class btCollisionDispatcher;

namespace qm {

/// Where a capsule comes nearest a box, worked out directly: the same as the general search of `gapBetween`, but
/// many times faster. Empty where that search is needed after all: when the capsule's axis reaches into the box, or
/// when it runs along a face, so that no one point of it is nearest.
std::optional<Gap> capsuleBoxGap(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                                 const btTransform& boxPose);

/// Finds the contacts of capsules with boxes by `capsuleBoxGap`, and those of capsules and balls with boxes and hulls
/// by `searchFrom`, from the way that the pair's last search took, with Bullet's own general search where neither has
/// an answer. People and dogs stand on boxes and brush past props, and Bullet's general search for them, afresh in
/// every step, was much of a step.
void useCapsuleContacts(btCollisionDispatcher& dispatcher);

}  // namespace qm
