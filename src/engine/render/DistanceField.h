#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class DistanceField;
class GpuTexture;
using DistanceFieldPtr = std::shared_ptr<DistanceField>;

/// A sheet of shapes, such as glyphs, that stay sharp at any size: a byte a texel, 128 on the edge and more inside.
/// Row 0 lies at v = 0, so texel (x, y) has the uv (x / width, y / height).
class DistanceField {
public:
    /// `reach` is the furthest distance stored, in texels.
    DistanceField(int width, int height, float reach)
        : Columns(width), Rows(height), Range(reach), Texels(std::size_t(width) * height) {}

    int Width() const { return Columns; }
    int Height() const { return Rows; }
    /// How much the value, taken as 0 to 1, changes from one texel to the next across an edge.
    float Slope() const { return 0.5f / Range; }

    /// Copies rows of `width` bytes to the block whose first texel is (x, y). The block must fit.
    void Write(int x, int y, int width, std::span<const std::uint8_t> block);

private:
    friend class GpuTexture;

    int Columns;
    int Rows;
    float Range;
    std::vector<std::uint8_t> Texels;
    mutable int FirstChangedRow = Rows;
    mutable int EndOfChangedRows = 0;
    mutable std::shared_ptr<GpuTexture> Uploaded;
};
