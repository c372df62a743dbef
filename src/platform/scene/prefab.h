#pragma once

#include <string>

#include "platform/scene/object.h"

namespace qm {

/// Names an object defined in assets/prefabs. As a field, it is checked when the data is loaded.
struct Prefab {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Prefab&) const = default;
};

// These make a new hierarchy and run its creation steps before they return. Without a position and rotation, which are
// in the world, it has its source's local ones.

Ref<Object> instantiate(const Prefab& prefab, Ref<Object> parent = {});
Ref<Object> instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// Copies described fields as they are now; references within the hierarchy lead to the copies.
Ref<Object> instantiate(Object& original, Ref<Object> parent = {});
Ref<Object> instantiate(Object& original, Vec3 position, Quat rotation, Ref<Object> parent = {});

}  // namespace qm
