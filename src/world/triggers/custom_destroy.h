#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

/// Lets a message destroy objects.
class CustomDestroy : public Component {
public:
    static void describe(Type<CustomDestroy>& type);

    void destroyObjects();

private:
    std::optional<std::vector<Ref<Object>>> objectsToDestroy;  // without a list, its own object
};

}  // namespace qm
