#include "engine/render/gl/Ripples.h"

#include "engine/math/Random.h"

namespace {

constexpr int Side = 256;

/// A tiling net of cells, each round one point of a shaken grid.
class CellNet {
public:
    CellNet(int cellsAcross, std::int32_t seed) : Across(cellsAcross) {
        Random random(seed);
        for (int cell = 0; cell < Across * Across; ++cell)
            Centres.push_back(0.5f + 0.42f * random.InsideUnitCircle());
    }

    /// A half on a wall, a third where three meet, and 1 in the middle of a cell. The lower the sharpness, the wider
    /// the walls and the rounder the corners.
    float Openness(Vector2 uv, float sharpness) const {
        const Vector2 point = uv * float(Across);
        float sum = 0;
        float squares = 0;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(neighbour % 3, neighbour / 3) - 1;
            const glm::ivec2 wrapped = (cell + Across) % Across;
            const Vector2 centre = Vector2(cell) + Centres[wrapped.y * Across + wrapped.x];
            const float pull = std::exp(-sharpness * glm::distance(point, centre));
            sum += pull;
            squares += pull * pull;
        }
        return squares / (sum * sum);
    }

private:
    int Across;
    std::vector<Vector2> Centres;
};

Image PaintRipples() {
    const CellNet crests(6, 3);
    const CellNet troughs(5, 8);
    Image image(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const Vector2 uv = Vector2(x, y) / float(Side);
            const Vector2 angle = uv * (2 * Pi);
            const Vector2 bent = glm::fract(uv + 0.014f * glm::sin(Vector2(angle.y * 5 + angle.x, angle.x * 4)));
            const float swell = std::sin(angle.x + 2 * angle.y) + std::sin(2 * angle.x - angle.y + 1);
            image.At(x, y) = Pack({3 * crests.Openness(bent, 10) - 1.2f, troughs.Openness(bent, 7), 0.5f + swell / 4});
        }
    }
    return image;
}

} // namespace

const GpuTexture& RippleTexture() {
    static const Texture ripples(PaintRipples(), {.Repeat = true});
    return GpuTexture::Of(ripples);
}
