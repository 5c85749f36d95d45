/*
 * Turns an outline of straight segments into a grid of signed distances, stored as bytes. The
 * constructor sizes the grid, then passes each segment to the survey, which gathers unsigned
 * distances and row crossings separately. A last sweep along each row sums the crossings into a
 * winding number, which decides the sign of the distance.
 */
#include "engine/text/GlyphField.h"

#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace {

/// For each texel, the nearest segment and the crossings of its row. Texel centres lie on whole coordinates.
struct Survey {
    int Width;
    int Height;
    float Range;
    std::vector<float> SquaredDistances = std::vector<float>(Width * Height, Range* Range);
    std::vector<int> Crossings = std::vector<int>(Width * Height);

    /// Visits only the texels within range of the segment, which is what keeps a glyph cheap.
    void Measure(Vector2 from, Vector2 to) {
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - Range), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + Range), {Width - 1, Height - 1});
        const Vector2 along = to - from;
        const Vector2 projector = along / std::max(glm::dot(along, along), 1e-12f);
        for (int y = first.y; y <= last.y; ++y) {
            float* const row = &SquaredDistances[y * Width];
            const float dy = float(y) - from.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = float(x) - from.x;
                const float t = dx * projector.x + dy * projector.y;
                // Limits t to 0..1 without a branch: 1.5 gives (1.5 - 0.5 + 1) / 2 = 1, and -0.5
                // gives (0.5 - 1.5 + 1) / 2 = 0.
                const float clamped = (std::abs(t) - std::abs(t - 1) + 1) / 2;
                const float ex = dx - along.x * clamped, ey = dy - along.y * clamped;
                row[x] = std::min(row[x], ex * ex + ey * ey);
            }
        }
    }

    void Cross(Vector2 from, Vector2 to) {
        // The lower end counts and the upper does not, so a corner shared by two rising segments
        // is crossed once. A level segment gets no rows, which also avoids a division by zero
        // below.
        for (int y = int(std::ceil(std::min(from.y, to.y))); float(y) < std::max(from.y, to.y); ++y) {
            const float x = LerpUnclamped(from.x, to.x, (float(y) - from.y) / (to.y - from.y));
            Crossings[y * Width + int(std::ceil(x))] += to.y > from.y ? 1 : -1;
        }
    }
};

} // namespace

GlyphField::GlyphField(const GlyphOutline& outline) {
    if (outline.Segments.empty())
        return;
    Vector2 min = outline.Segments.front().From, max = min;
    for (const auto& segment : outline.Segments) {
        // End points are enough, since in a closed contour each start is the end of another
        // segment.
        min = glm::min(min, segment.To);
        max = glm::max(max, segment.To);
    }
    const float margin = Reach + outline.Thickening;
    const Vector2 texels = glm::ceil((max - min + 2 * margin) * TexelsPerEm);
    Width = int(texels.x);
    Height = int(texels.y);
    Area = {min - margin, min - margin + texels / TexelsPerEm};

    Survey survey{Width, Height, margin * TexelsPerEm};
    for (const auto& segment : outline.Segments) {
        const Vector2 from = (segment.From - Area.Min) * TexelsPerEm - 0.5f;
        const Vector2 to = (segment.To - Area.Min) * TexelsPerEm - 0.5f;
        survey.Measure(from, to);
        survey.Cross(from, to);
    }

    Values.resize(std::size_t(Width) * Height);
    for (int y = 0; y < Height; ++y) {
        int winding = 0;
        for (int x = 0; x < Width; ++x) {
            winding += survey.Crossings[y * Width + x];
            const float distance = std::sqrt(survey.SquaredDistances[y * Width + x]) / TexelsPerEm;
            const float depth = (winding != 0 ? distance : -distance) + outline.Thickening;
            // With a Reach of 0.25, a depth of 0.125 em gives 0.5 + 0.125 / 0.5 = 0.75.
            Values[y * Width + x] = ToByte(0.5f + depth / (2 * Reach));
        }
    }
}
