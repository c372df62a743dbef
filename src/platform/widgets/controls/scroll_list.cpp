/*
 * Scrolls equally spaced children by moving them along one axis. `position` is where the list
 * stands and `target` where it is heading, both counted in children, not canvas units. While
 * `grip` is set, drags move `position` directly; otherwise `onFrame` glides it to `target`, and
 * `arrange` places the children from it.
 */
#include "platform/widgets/controls/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/type.h"
#include "platform/widgets/controls/button.h"

namespace qm {
namespace {

constexpr float GLIDE_RATE = 12;     // per second
constexpr float COAST_TIME = 0.15f;  // how long a flick keeps its speed
constexpr float OVERSCROLL = 0.4f;   // children

}  // namespace

void ScrollList::describe(Type<ScrollList>& type) {
    type.field("spacing", &ScrollList::spacing)
        .inherit<HitArea>()
        .field("vertical", &ScrollList::vertical)
        .field("centering", &ScrollList::centering)
        .field("onCenter", &ScrollList::onCenter)
        .method("scrollBy", &ScrollList::scrollBy);
}

std::vector<Ref<Object>> ScrollList::items() const {
    std::vector<Ref<Object>> all = object().children();
    // Inactive children take up no place, so indices count the active ones only.
    std::erase_if(all, [](const Ref<Object>& item) { return !item->activeSelf(); });
    return all;
}

float ScrollList::halfView() const {
    // In children: a view of 600 units at a spacing of 100 gives 3.
    return std::abs(glm::dot(localRect().size(), axis())) / spacing / 2;
}

float ScrollList::restingPlace(float wanted) const {
    const float count = static_cast<float>(items().size());
    // Without centering, the last place keeps the view full: 10 children and a half view of 3 end
    // at 10 - 6 = 4. Where all of them fit, the end is 0.
    const float end = std::max(0.0f, centering ? count - 1 : count - 2 * halfView());
    return std::clamp(centering ? std::round(wanted) : wanted, 0.0f, end);
}

Ref<Object> ScrollList::centeredChild() const {
    const std::vector<Ref<Object>> all = items();
    return centering && !all.empty() ? all[roundToInt(restingPlace(target))] : Ref<Object>();
}

void ScrollList::centerOn(Ref<Object> child, bool instantly) {
    const std::vector<Ref<Object>> all = items();
    const auto found = std::ranges::find(all, child);
    if (found == all.end()) return;
    // Without centering, a place refers to the near edge of the view: with a half view of 3, child
    // 5 is in the middle at 5 - 2.5 = 2.5.
    target = restingPlace(static_cast<float>(found - all.begin()) - (centering ? 0 : halfView() - 0.5f));
    if (instantly) position = target;
}

bool ScrollList::scrollBy(int children) {
    // Counts from `target` and not `position`, so that quick steps add up during a glide.
    const float before = std::exchange(target, restingPlace(target + static_cast<float>(children)));
    return target != before;
}

bool ScrollList::bringForward(const Object& inner) {
    const Ref<Object> current = centeredChild();
    if (!current || inner.isSelfOrBelow(*current)) return false;
    for (const Ref<Object>& item : items()) {
        if (inner.isSelfOrBelow(*item)) centerOn(item);
    }
    return centeredChild() != current;
}

void ScrollList::onFrame() {
    if (!grip) {
        // Limited anew on each frame, since children may have come or gone.
        target = restingPlace(target);
        position = lerp(target, position, std::exp(-GLIDE_RATE * Time::realDelta()));
        if (std::abs(position - target) * spacing < 0.1f) position = target;
    }
    const Ref<Object> current = centeredChild();
    // This follows `target`, so the notice comes as a glide sets out, not when it arrives.
    if (current && current != std::exchange(announced, current)) {
        onCenter.run();
        centered(current);
    }
}

void ScrollList::arrange() {
    float place = -position - (centering ? 0 : halfView() - 0.5f);
    const Vec2 middle = localRect().center();
    for (const Ref<Object>& item : items()) item->setLocalPosition(Vec3(middle + axis() * spacing * place++, 0));
}

void ScrollList::press(Vec2 point) {
    grip = toLocal(point);
    speed = 0;
    HitArea::press(point);
}

void ScrollList::drag(Vec2 point) {
    const std::optional<Vec2> local = toLocal(point);
    if (!grip || !local) return;
    // The exchange yields the previous point while storing the new one. At a spacing of 100, a
    // drag of 50 units against the axis gives +0.5.
    const float moved = glm::dot(*std::exchange(grip, local) - *local, axis()) / spacing;
    // The huge wish is clamped to the last resting place, so the list can be pulled a little past
    // either end.
    position = std::clamp(position + moved, -OVERSCROLL, restingPlace(1e6f) + OVERSCROLL);
    if (Time::realDelta() > 0) speed = lerp(speed, moved / Time::realDelta(), 0.5f);
}

void ScrollList::release() {
    grip.reset();
    // A flick carries on: from 2, at 4 children a second, it aims for 2 + 4 * 0.15 = 2.6, which
    // centering rounds to 3.
    target = restingPlace(position + speed * COAST_TIME);
    HitArea::release();
}

void ScrollList::confirm() {
    const Ref<Object> current = centeredChild();
    if (!current) return;
    // The frontmost, such as a price tag on top of a locked entry.
    const std::vector<Ref<Button>> buttons = current->getAllInChildren<Button>();
    const auto usable =
        std::find_if(buttons.rbegin(), buttons.rend(), [](auto& button) { return button->isVisible(); });
    if (usable != buttons.rend()) (*usable)->confirm();
}

bool ScrollList::step(Vec2 direction) {
    // A direction across the axis comes to 0 children, so the target stays and the focus may move
    // on.
    return scrollBy(roundToInt(glm::dot(direction, axis())));
}

}  // namespace qm
