#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Projects a soft round shadow straight down from its object, whatever that object's rotation and scale.
/// The six nearest to the camera show, and only in frames that have no mapped shadows.
class BlobShadow : public Component {
public:
    static void describe(Type<BlobShadow>& type);

    float size = 0.4f;  ///< the radius
    float reach = 3;    ///< how far down it falls; it shrinks on the way

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace qm
