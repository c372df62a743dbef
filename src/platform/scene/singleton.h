#pragma once

#include "platform/scene/type.h"

// The two ways in which a scene-wide controller's `Instance` finds it. Each keeps a cache per type, which empties
// when the controller is destroyed.
namespace qm {

/// The `T` on the scene object of that name, by default the class's own. An object that lacks it is given one; without
/// the object there is none.
template <class T>
Ref<T> findSingleton(std::string_view objectName = typeOf<T>().name) {
    static Ref<T> cached;
    if (cached) return cached;
    const Ref<Object> holder = Object::find(objectName);
    if (holder) cached = holder->getOrAdd<T>();
    return cached;
}

/// The same, but creates the object when the scene has none.
template <class T>
Ref<T> findOrCreateSingleton(std::string_view objectName = typeOf<T>().name) {
    if (const Ref<T> found = findSingleton<T>(objectName)) return found;
    Object::create(std::string(objectName));
    return findSingleton<T>(objectName);
}

}  // namespace qm
