/*
 * Sets children in a row or a column by measuring what they want, fitting those lengths to the
 * room with Share and giving each child a slot. Widths are settled before heights, because the
 * height of a wrapped text depends on its width. ContentHeight measures at the same widths that
 * Arrange uses, so a parent that grants that height gets the lines it expects.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <numeric>

namespace {

std::vector<float> PreferredWidths(const std::vector<RectTransform*>& members) {
    std::vector<float> widths;
    for (const RectTransform* member : members)
        widths.push_back(Layout::PreferredWidth(*member));
    return widths;
}

} // namespace

std::vector<float> LinearLayout::Share(const MemberList& members, std::vector<float> lengths, int axis,
                                       float room) const {
    const float spare = room - Span(lengths);
    std::vector<float> weights;
    // Extra room goes by flexibility, and a shortage is taken in proportion to how far each length
    // is above its minimum. Lengths of 100 and 60 with minimums of 40 and 0 in a room of 120 lose
    // 20 each.
    for (std::size_t i = 0; i < members.size(); ++i)
        weights.push_back(spare >= 0 ? Layout::Flexibility(*members[i], axis)
                                     : lengths[i] - Layout::Minimum(*members[i], axis));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    // With no weight at all the lengths stay as they are. The floor of -1 stops a squeeze at the
    // minimums, even if the members are still too long together.
    for (std::size_t i = 0; i < members.size() && total > 0; ++i)
        lengths[i] += std::max(spare / total, -1.f) * weights[i];
    return lengths;
}

float LinearLayout::Span(const std::vector<float>& lengths) const {
    // Without the check for an empty list, size() - 1 would wrap round to a huge count.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), Spacing * float(lengths.size() - 1));
}

float LinearLayout::Across(const RectTransform& member, int axis, float wanted, float room) const {
    const bool fills = FillAcross || Layout::Flexibility(member, axis) > 0;
    // The minimum comes last and may exceed the room: 80 wanted in 50 with a minimum of 60 gives
    // 60.
    return std::max(fills ? room : std::min(wanted, room), Layout::Minimum(member, axis));
}

float RowLayout::ContentWidth() const {
    return Span(PreferredWidths(Members()));
}

float RowLayout::ContentHeight(float width) const {
    const MemberList members = Members();
    const std::vector<float> widths = Share(members, PreferredWidths(members), 0, width);
    float height = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        height = std::max(height, Layout::PreferredHeight(*members[i], widths[i]));
    return height;
}

void RowLayout::Arrange(const Rect& area) const {
    MemberList members = Members();
    if (FromRight)
        std::ranges::reverse(members);
    const Vector2 room = area.Size();
    const std::vector<float> widths = Share(members, PreferredWidths(members), 0, room.x);
    // The list is already reversed, so placing still runs from the left; the alignment flips too,
    // and 0 then means the right edge.
    float left = area.Min.x + (room.x - Span(widths)) * (FromRight ? 1 - Alignment.x : Alignment.x);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float height = Across(*members[i], 1, Layout::PreferredHeight(*members[i], widths[i]), room.y);
        const Vector2 corner{left, area.Min.y + (room.y - height) * Alignment.y};
        Assign(*members[i], {corner, corner + Vector2{widths[i], height}});
        left += widths[i] + Spacing;
    }
}

float ColumnLayout::ContentWidth() const {
    const std::vector<float> widths = PreferredWidths(Members());
    return widths.empty() ? 0 : std::ranges::max(widths);
}

float ColumnLayout::ContentHeight(float width) const {
    return Span(Heights(Members(), width));
}

void ColumnLayout::Arrange(const Rect& area) const {
    const MemberList members = Members();
    const Vector2 room = area.Size();
    const std::vector<float> heights = Share(members, Heights(members, room.x), 1, room.y);
    float top = area.Max.y - (room.y - Span(heights)) * (1 - Alignment.y);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float width = WidthOf(*members[i], room.x);
        const Vector2 corner{area.Min.x + (room.x - width) * Alignment.x, top - heights[i]};
        Assign(*members[i], {corner, corner + Vector2{width, heights[i]}});
        top = corner.y - Spacing;
    }
}

float ColumnLayout::WidthOf(const RectTransform& member, float room) const {
    // Filling makes Across ignore the wanted width, so measuring the member is spared.
    return Across(member, 0, FillAcross ? room : Layout::PreferredWidth(member), room);
}

std::vector<float> ColumnLayout::Heights(const MemberList& members, float width) const {
    std::vector<float> heights;
    for (const RectTransform* member : members)
        heights.push_back(Layout::PreferredHeight(*member, WidthOf(*member, width)));
    return heights;
}
