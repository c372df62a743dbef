/*
 * Positions objects by arithmetic on a frame or a cell size. Both classes recompute everything on
 * each arrange(), so they overwrite positions that other code gives to the objects they place.
 */
#include "platform/widgets/layout.h"

#include "platform/scene/type.h"

namespace qm {

void Anchor::describe(Type<Anchor>& type) {
    type.field("side", &Anchor::side).field("offset", &Anchor::offset);
}

void Anchor::arrange() {
    const Rect frame = Widget::frameOf(object());
    const Vec3 place(frame.center() + directionOf(side) * frame.size() / 2.0f + offset, 0);
    if (place != object().localPosition()) object().setLocalPosition(place);
}

void Grid::describe(Type<Grid>& type) {
    type.field("cell", &Grid::cell).field("columns", &Grid::columns).field("pivot", &Grid::pivot);
}

void Grid::arrange() {
    std::vector<Ref<Object>> items = object().children();
    std::erase_if(items, [](const Ref<Object>& item) { return !item->activeSelf(); });
    const int count = static_cast<int>(items.size());
    // Zero without columns or children, but then the loop below, which divides by it, does not
    // run.
    const int width = columns > 0 ? columns : count;
    const Vec2 share = (directionOf(pivot) + 1.0f) / 2.0f;

    for (int index = 0; index < count; ++index) {
        const int row = index / width, lastRow = (count - 1) / width;
        const int lastColumn = std::min(width, count - row * width) - 1;
        // Rows count upwards from the last. Five items in 3 columns with a central pivot put item
        // 4 at (1, 0) - 0.5 * (1, 1) = (0.5, -0.5) cells.
        const Vec2 cells = Vec2(index % width, lastRow - row) - share * Vec2(lastColumn, lastRow);
        items[index]->setLocalPosition(Vec3(cells * cell, 0));
    }
}

}  // namespace qm
