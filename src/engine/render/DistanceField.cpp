/*
 * Copies blocks of texels into the sheet row by row and widens one span of changed rows.
 */
#include "engine/render/DistanceField.h"

#include <algorithm>

void DistanceField::Write(int x, int y, int width, std::span<const std::uint8_t> block) {
    const int height = width > 0 ? int(block.size()) / width : 0;
    for (int row = 0; row < height; ++row)
        std::ranges::copy(block.subspan(std::size_t(row) * width, width), &Texels[std::size_t(y + row) * Columns + x]);
    // Writing rows 2 to 4, then 10 to 11, leaves the span 2 up to 12.
    FirstChangedRow = std::min(FirstChangedRow, y);
    EndOfChangedRows = std::max(EndOfChangedRows, y + height);
}
