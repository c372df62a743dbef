#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Spins its object about its own axes, in game time.
class SimpleRotate : public Component {
public:
    static void describe(Type<SimpleRotate>& type);

private:
    void onFrame() override;

    Vec3 speed{0, 90, 0};  ///< degrees a second of pitch, yaw and roll
};

}  // namespace qm
