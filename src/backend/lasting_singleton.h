#pragma once

#include "platform/scene/type.h"

namespace qm {

/// The `T` in `cache`, else the one in the scene, else a new one on an object of its name. It outlives scenes.
template <class T>
Ref<T> lastingSingleton(Ref<T>& cache) {
    if (cache) return cache;
    cache = Object::findFirst<T>();
    // Cached before its creation step, which may ask for it.
    if (!cache) Object::create(std::string(typeOf<T>().name))->template add<T>([&](T& made) { cache = made; });
    cache->object().keepAcrossScenes();
    return cache;
}

}  // namespace qm
