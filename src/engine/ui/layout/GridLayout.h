#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Sets the children in equal cells, row by row from the top. A short last row follows the alignment.
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize{100};
    Vector2 Spacing{};
    int Columns = 0; ///< 0 for as many as fit.

protected:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& area) const override;

private:
    int ColumnsIn(float width) const;
    float Span(int cells, int axis) const;
};
