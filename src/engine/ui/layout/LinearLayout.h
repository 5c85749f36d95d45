#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Lines the children up. Without enough room they shrink towards their minimum.
class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;
    bool FillAcross = false; ///< Makes every child as high as the row, or as wide as the column.

protected:
    /// The members' lengths along `axis` (0 for x, 1 for y), from those they want and the room there is.
    std::vector<float> Share(const std::vector<RectTransform*>& members, std::vector<float> lengths, int axis,
                             float room) const;
    float Span(const std::vector<float>& lengths) const;
    float Across(const RectTransform& member, int axis, float wanted, float room) const;
};

/// From left to right.
class RowLayout : public LinearLayout {
protected:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& area) const override;
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
protected:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& area) const override;

private:
    float WidthOf(const RectTransform& member, float room) const;
    std::vector<float> Heights(const std::vector<RectTransform*>& members, float width) const;
};
