#pragma once

#include "flow/reset_object_interface.h"
#include "platform/scene/component.h"

namespace qm {

/// Puts its object out of the way after the first online round.
class MoveObjectAndSetOnReset : public Component, public ResetObjectInterface {
public:
    static void describe(Type<MoveObjectAndSetOnReset>& type);

    void reset() override;

private:
    Vec3 moveToPosition{1000};
    bool kinematicOnReset = true;
    bool useGravityOnReset = false;
};

}  // namespace qm
