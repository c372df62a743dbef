/*
 * Drives the game through its input devices and reads back what is on the screen. Time moves on
 * only through frames, which calls the derived class's runFrame; the waits and the input methods
 * are built on it, so input is followed by frames in which the game can notice it. Widgets are
 * looked up afresh for each question in a snapshot of the screen, by matching their chain of
 * parents against a path.
 */
#include "support/driver.h"

#include <fmt/format.h>

#include "platform/audio/audio.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widgets.h"
#include "support/input_feed.h"

namespace qm {
namespace {

/// Whether the object, or one above it, is the one that "A/B" names.
bool isWithin(Ref<Object> object, std::string_view path) {
    // Climbs from the object and strikes off the last part of the path at each match, skipping
    // parents that do not match. For "RecordPopup/Close", a label inside "Close" first leaves
    // "RecordPopup" and then nothing, which is a match. An empty path matches every object.
    for (; object && !path.empty(); object = object->parent()) {
        const std::size_t slash = path.rfind('/');
        // Without a slash, npos + 1 wraps round to 0 and the whole path is compared.
        if (object->name() == path.substr(slash + 1)) path = path.substr(0, slash == path.npos ? 0 : slash);
    }
    return path.empty();
}

template <class T>
std::vector<Ref<T>> visibleWithin(std::string_view path) {
    std::vector<Ref<T>> found;
    const Snapshot screen = widgets().snapshot();
    for (const Snapshot::Entry& entry : screen.entries()) {
        const Ref<T> element = entry.element.as<T>();
        if (element && isWithin(element->object(), path) && element->isVisible()) found.push_back(element);
    }
    return found;
}

// Prefers the control that bears the name itself to one nested inside it, and gives null when none
// can be reached.
Ref<HitArea> reachableControl(std::string_view path) {
    const std::string_view ownName = path.substr(path.rfind('/') + 1);
    Ref<HitArea> inner;
    for (const Ref<HitArea>& control : visibleWithin<HitArea>(path)) {
        if (!control->isReachable()) continue;
        if (control->object().name() == ownName) return control;
        if (!inner) inner = control;
    }
    return inner;
}

}  // namespace

Driver& Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame) runFrame(FRAME);
    return *this;
}

// Rounds to whole frames: 0.5 seconds are 30, and less than half a frame is none at all.
Driver& Driver::wait(double realSeconds) {
    return frames(roundToInt(realSeconds / FRAME));
}

Driver& Driver::waitUntil(std::string_view what, const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and once more at the deadline before giving up.
    for (const double deadline = Time::real() + limit.count(); !condition(); frames()) {
        if (Time::real() < deadline) continue;
        throw std::runtime_error(fmt::format("waited {} s in vain for {}; scene '{}' at time scale {} shows:\n{}",
                                             limit.count(), what, runtime().sceneName(), Time::scale(), screenText()));
    }
    return *this;
}

Driver& Driver::waitForScene(std::string_view scene, Seconds limit) {
    const auto isLoaded = [scene] { return runtime().sceneName() == scene; };
    // One more frame runs once the scene is there.
    return waitUntil(fmt::format("scene '{}'", scene), isLoaded, limit).frames();
}

Driver& Driver::waitForWidget(std::string_view name, Seconds limit) {
    const auto isShown = [&] { return shows(name); };
    return waitUntil(fmt::format("'{}' to show", name), isShown, limit);
}

Driver& Driver::press(Key key) {
    return hold(key, Seconds(FRAME));
}

Driver& Driver::hold(Key key, Seconds duration) {
    feed::keyDown(key);
    wait(duration);
    feed::keyUp(key);
    // Gives the game a frame with the key up, so that the next press counts as a new one.
    return frames();
}

Driver& Driver::type(std::string_view text) {
    feed::text(text);
    return frames();
}

Driver& Driver::nudge(feed::VirtualPad& pad, Vec2 direction, int times) {
    for (int time = 0; time < times; ++time) {
        pad.directionalPad(direction);
        frames(3);
        pad.directionalPad({0, 0});
        frames(3);
    }
    return *this;
}

// Settled means that the centre moved by less than 1 between two checks in a row, a frame apart. A
// control that vanishes in between clears the place, and the comparison starts over.
Vec2 Driver::settledPlaceOf(std::string_view name) {
    std::optional<Vec2> place;
    const auto hasSettled = [&] {
        const Ref<HitArea> control = reachableControl(name);
        const std::optional<Vec2> before =
            std::exchange(place, control ? std::optional(control->screenRect().center()) : std::nullopt);
        return before && place && glm::distance(*before, *place) < 1;
    };
    waitUntil(fmt::format("'{}' to be clickable", name), hasSettled, 5s);
    // There is a place here, since waitUntil throws unless hasSettled came true.
    return *place;
}

Driver& Driver::click(std::string_view name) {
    const Vec2 place = settledPlaceOf(name);
    feed::mouseMove(place);
    feed::mouseDown(place);
    // Down and up fall in different frames, so the game sees the button held in between.
    frames();
    feed::mouseUp(place);
    return frames();
}

Driver& Driver::tap(std::string_view name) {
    constexpr int FINGER = 99;
    const Vec2 place = settledPlaceOf(name);
    feed::fingerDown(FINGER, place);
    frames();
    feed::fingerUp(FINGER, place);
    return frames();
}

bool Driver::shows(std::string_view name) const {
    const std::vector<Ref<Widget>> visible = visibleWithin<Widget>(name);
    // Plain widgets and panels only group others.
    return std::ranges::any_of(visible, [](const Ref<Widget>& widget) {
        // Through a reference, typeid gives the actual class, so classes derived from Widget or
        // Panel still count as something to see.
        const Widget& kind = *widget;
        return typeid(kind) != typeid(Widget) && typeid(kind) != typeid(Panel);
    });
}

std::string Driver::label(std::string_view name) const {
    const std::vector<Ref<Label>> labels = visibleWithin<Label>(name);
    // The error lists the labels that are visible, to show what was there instead.
    if (labels.empty()) throw std::runtime_error(fmt::format("no label '{}' among:\n{}", name, screenText()));
    return labels.front()->text();
}

std::string Driver::screenText() const {
    std::string text;
    // The empty path lets every visible label through.
    for (const Ref<Label>& label : visibleWithin<Label>("")) text += label->text() + '\n';
    return text;
}

int Driver::timesHeard(std::string_view sound) const {
    return audio().timesPlayed(sound);
}

void Driver::savePicture(const std::filesystem::path& file) const {
    graphics().capture().savePng(file);
}

Object& objectNamed(std::string_view name) {
    const Ref<Object> found = Object::find(name, Inactive::Include);
    if (!found) throw std::runtime_error(fmt::format("the scene has no object named '{}'", name));
    return *found;
}

}  // namespace qm
