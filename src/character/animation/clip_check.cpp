/*
 * Looks the names up in the Animation of the same object and throws at the first one it lacks.
 */
#include "character/animation/clip_check.h"

#include <stdexcept>

#include "platform/animation/animation.h"

namespace qm {

void checkClips(const Object& object, const std::vector<std::string>& names) {
    const Ref<Animation> animation = object.get<Animation>();
    // An object without an Animation passes unchecked.
    if (!animation) return;
    for (const std::string& name : names) {
        if (!name.empty() && !animation->has(name)) throw std::runtime_error("the model has no clip '" + name + "'");
    }
}

}  // namespace qm
