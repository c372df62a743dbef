/*
 * Moves the focus between controls by keys and pad, and presses them. Each update() first drops a
 * focus that can no longer be reached, then picks the confirm button if the keys are in use and
 * nothing has the focus, and only then handles directions, Tab and the confirm and back keys. The
 * steps share one list of reachable controls, built at the first request. draw() puts a pulsing
 * ring around the focused control.
 */
#include "platform/widgets/navigation.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/widgets/brush.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/scroll_list.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/snapshot.h"
#include "platform/widgets/sprite_art.h"
#include "platform/widgets/widgets.h"

namespace qm {
namespace {

using Controls = std::vector<Ref<HitArea>>;

constexpr float STICK_THRESHOLD = 0.5f;
constexpr double FIRST_REPEAT = 0.45;
constexpr double NEXT_REPEAT = 0.14;
constexpr const char* RING_SPRITE = "focus";
constexpr float RING_GAP = 11;

/// In drawing order. A list stands for the controls inside it.
Controls reachableControls(const Snapshot& screen) {
    Controls controls;
    for (const auto& [element, inheritance] : screen.entries()) {
        const Ref<HitArea> area = element ? element->as<HitArea>() : nullptr;
        if (!area || !inheritance.navigable || !screen.reaches(*area)) continue;
        const Ref<HitArea> list = area->object().getInParents<ScrollList>();
        // getInParents() can give the list itself, which stays; controls below a list are left
        // out, so focus lands on the list as a whole.
        if (!list || list == area) controls.push_back(area);
    }
    return controls;
}

Ref<HitArea> withShortcut(const Controls& controls, Shortcut shortcut) {
    // Searches from the back, so of two buttons with the same shortcut the one drawn later, on
    // top, wins.
    const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const Ref<HitArea>& control) {
        const Ref<Button> button = control.as<Button>();
        return button && button->available() && button->shortcut() == shortcut;
    });
    return found == controls.rend() ? Ref<HitArea>() : *found;
}

/// Of the controls that take the focus, the one of least cost; an infinite cost rules one out.
template <class Cost>
Ref<HitArea> cheapest(const Controls& controls, Cost cost) {
    Ref<HitArea> best;
    float lowest = INFINITY;
    for (const Ref<HitArea>& control : controls) {
        const float price = control->takesFocus() ? cost(control) : INFINITY;
        // Strictly less: an infinite price never wins, and at equal prices the earlier control
        // stays.
        if (price < lowest) std::tie(best, lowest) = std::pair(control, price);
    }
    return best;
}

Ref<HitArea> firstFocus(const Controls& controls) {
    const Ref<HitArea> preferred = withShortcut(controls, Shortcut::confirm);
    return cheapest(controls, [&](const Ref<HitArea>& control) {
        // A length is never negative, so -1 puts the confirm button first. Without one, the
        // control nearest to the canvas origin is taken.
        return control == preferred ? -1 : glm::length(control->canvasRect().center());
    });
}

/// Straight ahead beats near: a step to the side costs more, unless the two controls overlap that way.
Ref<HitArea> neighbour(const HitArea& from, Vec2 direction, const Controls& controls) {
    const Rect here = from.canvasRect();
    // The axis at right angles to the step: (0, -1) gives (1, 0).
    const Vec2 across = glm::abs(Vec2(direction.y, direction.x));
    return cheapest(controls, [&](const Ref<HitArea>& control) {
        const Rect there = control->canvasRect();
        const Vec2 way = there.center() - here.center();
        const float ahead = glm::dot(way, direction), aside = std::abs(glm::dot(way, across));
        // The empty space between the two sideways, or 0 where they overlap.
        const float gap = std::max(0.0f, aside - glm::dot(here.size() + there.size(), across) / 2);
        // Half the smaller extent along the step. A control must lie further ahead than this, so
        // one that is merely a little offset is not a target.
        const float clearance = std::abs(glm::dot(glm::min(here.size(), there.size()), direction)) / 2;
        // Stepping right between controls of 100 by 100, one at (200, 0) costs 200. One at (150,
        // 120) is nearer but costs 150 + 36 + 3 * 20 = 246, so the first wins.
        return ahead > clearance ? ahead + 0.3f * aside + 3 * gap : INFINITY;
    });
}

Vec2 directionNow() {
    const Input& keys = input();
    Vec2 push =
        Vec2(keys.axisRaw("Axis 1"), keys.axisRaw("Axis 2")) + Vec2(keys.axisRaw("Axis 5"), keys.axisRaw("Axis 6"));
    push.y += static_cast<float>(keys.held(Key::Up) - keys.held(Key::Down));
    // During editing, Left and Right move the caret in TextInput::edit(), so they must not move
    // the focus as well.
    if (!widgets().isEditing()) push.x += static_cast<float>(keys.held(Key::Right) - keys.held(Key::Left));

    const Vec2 strength = glm::abs(push);
    if (std::max(strength.x, strength.y) < STICK_THRESHOLD) return Vec2(0);
    // One axis at a time, the stronger; a tie goes to the vertical one.
    return strength.x > strength.y ? Vec2(glm::sign(push.x), 0) : Vec2(0, glm::sign(push.y));
}

void focusOn(Ref<HitArea> control) {
    // An empty result, such as no neighbour that way, leaves the focus as it is.
    if (control) widgets().select(control, ControlScheme::keys);
}

}  // namespace

/// The controls are found only where something asks for them, and then before anything acts on them: while the dog runs
/// about with no control in focus, no key here is pressed.
void Navigation::update(const SnapshotOnDemand& screen) {
    std::optional<Controls> found;
    const auto controls = [&]() -> const Controls& {
        if (!found) found = reachableControls(*screen);
        return *found;
    };
    const Ref<HitArea> focus = widgets().focused();
    // A control can vanish, be covered or stop taking the focus between frames. Without a focus
    // this check costs no search.
    if (focus && (std::ranges::count(controls(), focus) == 0 || !focus->takesFocus())) {
        widgets().select({}, ControlScheme::keys);
    }
    // Asks for the focus again, since the lines above may just have cleared it.
    if (widgets().scheme() == ControlScheme::keys && !widgets().focused()) {
        const Ref<HitArea> preferred = withShortcut(controls(), Shortcut::confirm);
        if (preferred && preferred->takesFocus()) focusOn(preferred);
    }

    // The callback runs only when a direction is new or due to repeat, so a resting stick does not
    // build the list every frame.
    const Vec2 direction = readDirection([&] { return !controls().empty(); });
    if (direction != Vec2(0)) move(direction, controls());
    if (input().typed(Key::Tab)) tab(controls());
    pressKeys(controls);
}

Vec2 Navigation::readDirection(const std::function<bool()>& mayRepeat) {
    const Vec2 direction = directionNow();
    // Letting go counts as a change too, so the next push acts at once and waits the longer time
    // again. A push held from 0 s acts at about 0, 0.45, 0.59 and 0.73 s.
    const bool isNew = direction != std::exchange(heldDirection, direction);
    if (!isNew && !(repeatAt && Time::real() >= *repeatAt)) return Vec2(0);
    // A stick that was steering the dog when a popup opened must not race through that popup.
    repeatAt = mayRepeat() ? std::optional(Time::real() + (isNew ? FIRST_REPEAT : NEXT_REPEAT)) : std::nullopt;
    return direction;
}

void Navigation::move(Vec2 direction, const Controls& controls) {
    const Ref<HitArea> focus = widgets().focused();
    // The first push only chooses a control; it does not also step from it.
    if (!focus) return focusOn(firstFocus(controls));
    focus->guarded([&] {
        // The control has first say: a slider uses up a sideways step, while an upward one returns
        // false and moves the focus on.
        if (!focus->step(direction)) focusOn(neighbour(*focus, direction, controls));
    });
}

void Navigation::tab(const Controls& controls) {
    Controls stops = controls;
    std::erase_if(stops, [](const Ref<HitArea>& control) { return !control->takesFocus(); });
    if (stops.empty()) return;
    if (input().held(Key::LeftShift) || input().held(Key::RightShift)) std::ranges::reverse(stops);
    auto next = std::ranges::find(stops, widgets().selected());
    // Wraps around: after the last stop, or when the selected control is not among them, it goes
    // to the first. The first test keeps an end iterator from being advanced.
    if (next == stops.end() || ++next == stops.end()) next = stops.begin();
    focusOn(*next);
    // Tabbing to a text field starts the editing at once, with no confirm needed.
    if (const Ref<TextInput> field = next->as<TextInput>()) field->setSelected(true);
}

void Navigation::pressKeys(const std::function<const Controls&()>& controls) {
    const auto pressed = [](Key key, Key button) { return input().wentDown(key) || input().wentDown(button); };
    // Leaves before controls() is called, so frames without these keys do not search the screen.
    if (!pressed(Key::Return, Key::Joystick1Button0) && !pressed(Key::Escape, Key::Joystick1Button1)) return;
    const auto press = [](const Ref<HitArea>& control, Key key, Key button) {
        // Tests the control first, so a key with nothing to press stays unclaimed for others.
        if (!control || !(input().claim(key) || input().claim(button))) return;
        control->guarded([&] { control->confirm(); });
    };
    const Controls& all = controls();
    const Ref<HitArea> focus = widgets().focused();
    // The focused control takes precedence over the confirm button.
    press(focus ? focus : withShortcut(all, Shortcut::confirm), Key::Return, Key::Joystick1Button0);
    press(withShortcut(all, Shortcut::back), Key::Escape, Key::Joystick1Button1);
}

void Navigation::draw(DrawList& list) const {
    const Ref<HitArea> focus = widgets().focused();
    const SpriteArt* ring = SpriteArt::find(RING_SPRITE);
    if (!focus || !ring) return;
    const Rect inner = focus->canvasRect();
    // Swings between 9 and 13 units, about once a second.
    const float gap = RING_GAP + 2 * static_cast<float>(std::sin(Time::real() * 6));
    const Rect area{inner.x - gap, inner.y - gap, inner.width + 2 * gap, inner.height + 2 * gap};
    // Takes over the control's inherited alpha, so the ring fades together with it.
    const Color light = Color::white().withAlpha(Inheritance::of(focus->object()).alpha);
    Brush(list, Mat4(1), input().screen().size(), Canvas::pixelsPerUnit(), light).sprite(*ring, area, area, {});
}

}  // namespace qm
