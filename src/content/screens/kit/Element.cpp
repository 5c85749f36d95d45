/*
 * Makes the basic building blocks of a screen. The other builders start from Panel, a named child
 * stretched over its parent, and add a component for safe areas, orientation or layout. The layout
 * builders return a handle on the layout itself, so that `->` reaches its settings.
 */
#include "content/screens/kit/Element.h"

#include "BrambleFramework/components/SafeArea.h"
#include "game/menus/layout/OrientedPlace.h"

namespace Kit {

Element<RectTransform> Panel(SceneObject& parent, std::string name) {
    return Element(parent.AddChild(std::move(name)).Add<RectTransform>().Stretch());
}

Element<RectTransform> SafePanel(SceneObject& root) {
    Ensure<RectTransform>(root).Stretch();
    // Only this child keeps to the safe area; what is put on the root itself, such as a dimmer,
    // still covers the whole canvas.
    const auto safe = Panel(root, "Safe");
    safe.Object().Add<SafeArea>();
    return safe;
}

Element<RectTransform> Spot(SceneObject& parent, Vector2 anchor, Vector2 portrait, Vector2 landscape,
                            float landscapeScale) {
    // With no size, all anchors of its children fall on the same point.
    const auto spot = Panel(parent, "Spot").Sized(0, 0).At(anchor);
    auto& place = spot.Object().Add<OrientedPlace>();
    place.Portrait = portrait;
    place.Landscape = landscape;
    place.LandscapeScale = landscapeScale;
    return spot;
}

Element<ColumnLayout> Column(SceneObject& parent, float spacing) {
    auto& column = Panel(parent, "Column").Object().Add<ColumnLayout>();
    column.Spacing = spacing;
    column.FillAcross = true;
    return Element(column);
}

Element<RowLayout> Row(SceneObject& parent, float spacing) {
    auto& row = Panel(parent, "Row").Object().Add<RowLayout>();
    row.Spacing = spacing;
    return Element(row);
}

Element<GridLayout> Grid(SceneObject& parent, int columns, Vector2 cell, float spacing) {
    auto& grid = Panel(parent, "Grid").Object().Add<GridLayout>();
    grid.Columns = columns;
    grid.CellSize = cell;
    grid.Spacing = Vector2{spacing};
    return Element(grid);
}

} // namespace Kit
