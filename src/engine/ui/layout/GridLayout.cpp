/*
 * Places equal cells row by row, with ContentHeight and Arrange both asking ColumnsIn so that the
 * height measured for a width matches the rows set in it.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

float GridLayout::ContentWidth() const {
    const int count = int(Members().size());
    return Span(Columns > 0 ? std::min(Columns, count) : count, 0);
}

float GridLayout::ContentHeight(float width) const {
    const int columns = ColumnsIn(width);
    // Rounds up: 7 children in 3 columns take 3 rows.
    return Span((int(Members().size()) + columns - 1) / columns, 1);
}

void GridLayout::Arrange(const Rect& area) const {
    const std::vector<RectTransform*> members = Members();
    const Vector2 room = area.Size(), step = CellSize + Spacing;
    const int count = int(members.size()), columns = ColumnsIn(room.x);
    const float top = area.Max.y - (room.y - ContentHeight(room.x)) * (1 - Alignment.y);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float left = area.Min.x + (room.x - Span(inRow, 0)) * Alignment.x;
        Vector2 corner{left + step.x * float(i % columns), top - step.y * float(row) - CellSize.y};
        // Mirrors the cell within the area, alignment included: in 0 to 300, a cell of 100 at 0
        // goes to 200.
        if (FromRight)
            corner.x = area.Min.x + area.Max.x - corner.x - CellSize.x;
        Assign(*members[i], {corner, corner + CellSize});
    }
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float Slack = 0.01f;
    // One spacing is added because the last cell needs none after it, and the slack keeps an exact
    // fit from losing a column to rounding.
    return Columns > 0 ? Columns
                       : std::max(1, int((width + Spacing.x + Slack) / std::max(CellSize.x + Spacing.x, 1.f)));
}

float GridLayout::Span(int cells, int axis) const {
    return cells > 0 ? float(cells) * (CellSize + Spacing)[axis] - Spacing[axis] : 0;
}
