/*
 * Each show() call makes a view of its own. onFrame() counts real time and closes the view, while
 * onDestroy() reports the end, so a manual close and a run-out share one path.
 */
#include "platform/services/adverts/advert_view.h"

#include "platform/scene/prefab.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "platform/widgets/sprite.h"

namespace qm {

void AdvertView::describe(Type<AdvertView>& type) {
    type.field("picture", &AdvertView::picture)
        .field("timeLeft", &AdvertView::timeLeft)
        .method("close", &AdvertView::close);
}

void AdvertView::show(TexturePtr creative, float seconds, std::function<void(bool)> onEnd) {
    AdvertView& view = *instantiate(Prefab{"advert_view"})->get<AdvertView>();
    view.object().keepAcrossScenes();
    view.picture->setTexture(std::move(creative));
    view.duration = seconds;
    view.ended = std::move(onEnd);
}

void AdvertView::onFrame() {
    elapsed += Time::realDelta();
    // After 3 of 12 seconds the fill is 0.75.
    timeLeft->setFillAmount(1 - elapsed / duration);
    if (elapsed >= duration) close();
}

void AdvertView::onDestroy() {
    // The callback is copied into the posted call, so it outlives the view.
    if (ended) runtime().post(std::bind_front(ended, elapsed >= duration));
}

}  // namespace qm
