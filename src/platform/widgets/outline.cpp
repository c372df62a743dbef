/*
 * Flattens the object trees of a set of canvases into one array in walk order and keeps the
 * result. `of` hands out the kept shape until the canvases or the count of reshapes differ from
 * those it was made with, and `add` fills a new one by recursion.
 */
#include "platform/widgets/outline.h"

#include <algorithm>

#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {

std::shared_ptr<const Outline::Shape> Outline::of(std::span<const Ref<Canvas>> canvases) {
    if (made && madeAt == Object::reshapes() && std::ranges::equal(canvases, madeFor)) return made;
    auto shape = std::make_shared<Shape>();
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->object().followShape();
        add(*shape, canvas->object(), 0);
    }
    madeFor.assign(canvases.begin(), canvases.end());
    madeAt = Object::reshapes();
    made = std::move(shape);
    return made;
}

void Outline::add(Shape& shape, Object& object, std::uint32_t depth) {
    const auto index = static_cast<std::uint32_t>(shape.nodes.size());
    const auto first = static_cast<std::uint32_t>(shape.elements.size());
    object.forEach<ScreenElement>([&](ScreenElement& element) {
        shape.elements.push_back({&element, dynamic_cast<const HitArea*>(&element) != nullptr});
    });
    shape.nodes.push_back({&object, 0, depth, first, static_cast<std::uint32_t>(shape.elements.size())});
    for (int child = 0; child < object.childCount(); ++child) add(shape, object.child(child), depth + 1);
    // Reached by index again, as the recursion may have moved the array. A root with two childless
    // children ends at 3, the children at 2 and 3.
    shape.nodes[index].end = static_cast<std::uint32_t>(shape.nodes.size());
}

}  // namespace qm
