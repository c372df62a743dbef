#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The `T` that a scene has placed, which from then on outlives scenes. Code never creates one, so there may be none.
template <class T>
Ref<T> placedSingleton() {
    static Ref<T> cached;
    if (cached) return cached;
    cached = Object::findFirst<T>();
    if (cached) cached->object().keepAcrossScenes();
    return cached;
}

}  // namespace qm
