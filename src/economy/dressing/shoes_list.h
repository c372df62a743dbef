#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Names the four pieces in the prefab of a set of shoes.
class ShoesList : public Component {
public:
    static void describe(Type<ShoesList>& type);

    Ref<Object> frontLeft;
    Ref<Object> frontRight;
    Ref<Object> backLeft;
    Ref<Object> backRight;
};

}  // namespace qm
