/*
 * Checks that the sibling model has a clip for each trick, then plays the tricks in list order for
 * as long as the routine runs, fading back to the rest clip after each.
 */
#include "flow/menu/menu_mascot.h"

#include "platform/animation/animation.h"
#include "platform/scene/type.h"

namespace qm {

void MenuMascot::describe(Type<MenuMascot>& type) {
    type.field("tricks", &MenuMascot::tricks)
        .field("rest", &MenuMascot::rest)
        .field("restSeconds", &MenuMascot::restSeconds);
}

void MenuMascot::validate() const {
    const Ref<Animation> animation = sibling<Animation>();
    if (!animation) throw std::runtime_error("it needs an animated model");
    for (const std::string& trick : tricks) {
        if (!animation->has(trick)) throw std::runtime_error("its model has no clip " + trick);
    }
}

Routine MenuMascot::perform() {
    const Ref<Animation> animation = sibling<Animation>();
    animation->play(rest);
    // With no tricks the routine ends after starting the rest clip; looping over an empty list
    // would spin forever without reaching a co_await.
    while (!tricks.empty()) {
        for (const std::string& trick : tricks) {
            co_await seconds(restSeconds);
            animation->crossFade(trick);
            co_await seconds(animation->length(trick));
            animation->crossFade(rest);
        }
    }
}

}  // namespace qm
