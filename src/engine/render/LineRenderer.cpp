/*
 * Lays a quad between each two neighbouring points and blends width and colour by the point's
 * index, not by length; fewer than two points draw nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/SceneObject.h"

void LineRenderer::Build(DrawList& list, const View& view) {
    const int last = int(Points.size()) - 1;
    const auto point = [&](int index) {
        // Clamping lets the first and last point take their direction from their single neighbour.
        const Vector3 given = Points[std::clamp(index, 0, last)];
        return WorldSpace ? given : Owner().ToWorld(given);
    };
    const auto edge = [&](int index, float side) {
        // The second of five points is at 1 / 4 = 0.25, so widths from 1 to 3 give 1.5 there.
        const float along = float(index) / float(last);
        const Vector3 across =
            Normalised(glm::cross(point(index + 1) - point(index - 1), view.Position - point(index)));
        return DrawVertex{point(index) + across * (side - 0.5f) * Lerp(StartWidth, EndWidth, along),
                          {along, side},
                          Pack(Lerp(StartColor, EndColor, along))};
    };
    for (int index = 0; index < last; ++index)
        list.AddQuad({edge(index, 0), edge(index + 1, 0), edge(index + 1, 1), edge(index, 1)});
}
