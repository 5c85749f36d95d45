#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Lines the children up. Without enough room they shrink towards their minimum.
class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;
    bool FillAcross = false; ///< Makes every child as high as the row, or as wide as the column.

protected:
    using MemberList = std::vector<RectTransform*>;

    /// Stretches or squeezes the `lengths` that the members want along `axis` (0 for x, 1 for y) to fit `room`.
    std::vector<float> Share(const MemberList& members, std::vector<float> lengths, int axis, float room) const;
    /// The lengths end to end, with the spacing.
    float Span(const std::vector<float>& lengths) const;
    /// The length of a member on the other axis.
    float Across(const RectTransform& member, int axis, float wanted, float room) const;
};

/// From left to right, or from the right.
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
    std::vector<float> Heights(const MemberList& members, float width) const;
};
