/*
 * Builds each new hierarchy in an `Assembly` of its own, from a prefab or a clone, and returns the
 * first object that `bringToLife` yields.
 */
#include "platform/scene/prefab.h"

#include "platform/scene/assembly.h"

namespace qm {
namespace {

// Sets the pose before `bringToLife`. The position and rotation are in the world, so with a parent
// they are converted to its space; without one, world and local values are the same.
Ref<Object> release(Assembly& assembly, Object& top, Vec3 position, Quat rotation, Ref<Object> parent) {
    top.setLocalPosition(parent ? parent->pointToLocal(position) : position);
    top.setLocalRotation(parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
    return assembly.bringToLife(parent).front();
}

}  // namespace

Ref<Object> instantiate(const Prefab& prefab, Ref<Object> parent) {
    Assembly assembly;
    assembly.addPrefab(prefab);
    return assembly.bringToLife(parent).front();
}

Ref<Object> instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Ref<Object> parent) {
    Assembly assembly;
    return release(assembly, assembly.addPrefab(prefab), position, rotation, parent);
}

Ref<Object> instantiate(Object& original, Ref<Object> parent) {
    Assembly assembly;
    assembly.addClone(original);
    return assembly.bringToLife(parent).front();
}

Ref<Object> instantiate(Object& original, Vec3 position, Quat rotation, Ref<Object> parent) {
    Assembly assembly;
    return release(assembly, assembly.addClone(original), position, rotation, parent);
}

}  // namespace qm
