#pragma once

#include "platform/widgets/widget.h"

namespace qm {

/// Keeps its object at a side or corner of its frame (see `Widget::frameOf`). It owns the object's position, so what
/// slides goes below it.
class Anchor : public ScreenElement {
public:
    static void describe(Type<Anchor>& type);

    void arrange() override;

private:
    void onEnable() override { arrange(); }

    Side side = Side::center;
    Vec2 offset{0};
};

/// Puts its object's active children in rows, left to right and top to bottom.
class Grid : public ScreenElement {
public:
    static void describe(Type<Grid>& type);

    void arrange() override;

private:
    Vec2 cell{100};
    int columns = 0;            // 0 for a single row
    Side pivot = Side::center;  // the origin is the middle of the cell there; a short last row follows it too
};

}  // namespace qm
