/*
 * Plays a tape on a stage of its own, with a slider, a toggle and a clock. `open` turns off the
 * screens, sets up the view and shows the first moment. After that, a frame or the slider changes
 * `time`, and `show` brings the puppets and the controls into line with it. `onDestroy` removes
 * the stage and turns the screens back on, so closing is no more than destroying the object.
 */
#include "platform/services/replay/replay_view.h"

#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/label.h"

namespace qm {
namespace {

// Fractions are cut off, and there are no hours: 75.9 gives "1:15" and 3600 gives "60:00".
std::string clockText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void ReplayView::describe(Type<ReplayView>& type) {
    type.field("caption", &ReplayView::caption)
        .field("clock", &ReplayView::clock)
        .field("position", &ReplayView::position)
        .field("playing", &ReplayView::playing)
        .method("seek", &ReplayView::seek)
        .method("playOrPause", &ReplayView::playOrPause)
        .method("close", &ReplayView::close);
}

Ref<ReplayView> ReplayView::open(std::shared_ptr<const Tape> tape, const std::string& caption) {
    std::vector<Ref<Canvas>> screens = Object::findAll<Canvas>();
    // Screens that were off already are not remembered, so they stay off afterwards. This comes
    // before the prefab is made, or a canvas in it would be turned off too.
    std::erase_if(screens, [](const Ref<Canvas>& screen) { return !screen->enabled(); });
    for (const Ref<Canvas>& screen : screens) screen->setEnabled(false);

    ReplayView& view = *instantiate(Prefab{"replay_view"})->get<ReplayView>();
    view.hidden = std::move(screens);
    view.caption->setText(caption);
    view.time = view.begin = tape->begin();
    view.end = tape->end();
    view.stage = Object::create("ReplayStage");
    view.puppets.emplace(std::move(tape), view.stage);
    view.show();
    return view;
}

void ReplayView::onFrame() {
    if (!puppets || !playing->value()) return;
    time = std::min(time + Time::realDelta(), end);
    // The minimum returns `end` itself, so the exact comparison holds.
    if (time == end) playing->setValue(false);
    show();
}

void ReplayView::seek() {
    time = lerp(begin, end, position->value());
    show();
}

void ReplayView::playOrPause() {
    // Playing on from the end starts over.
    if (playing->value() && time >= end) time = begin;
}

void ReplayView::show() {
    puppets->showAt(time);
    // A tape with a single moment has no length to divide by, so its slider stands at the end.
    position->setValue(end > begin ? (time - begin) / (end - begin) : 1);
    clock->setText(clockText(time - begin) + " / " + clockText(end - begin));
}

void ReplayView::onDestroy() {
    if (stage) {
        stage->setActive(false);
        stage->destroy();
    }
    for (const Ref<Canvas>& screen : hidden) {
        // A screen may have gone, or be about to go, since it was hidden.
        if (screen && !screen->doomed()) screen->setEnabled(true);
    }
}

}  // namespace qm
