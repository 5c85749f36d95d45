/*
 * Lays out the pictures row by row in cells of one size, and blends each picture and its label
 * onto an opaque sheet.
 */
#include "ContactSheet.h"

#include "Label.h"
#include "engine/math/Math.h"

namespace {

constexpr int Gap = 6;
constexpr int LabelHeight = 28;
constexpr Color Paper = Hex(0x2B2D5C);

// The picture must fit on the sheet at that corner. Where it is transparent the sheet shows
// through, and the result stays opaque.
void Paste(Image& sheet, const Image& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const Color over = Unpack(picture.At(x, y));
            Color32& pixel = sheet.At(corner.x + x, corner.y + y);
            pixel = Pack(Lerp(Unpack(pixel), over.WithAlpha(1), over.A));
        }
    }
}

} // namespace

Image ContactSheet::Compose() const {
    glm::ivec2 largest{};
    for (const Entry& entry : Entries)
        largest = glm::max(largest, {entry.Picture.Width, entry.Picture.Height});
    const glm::ivec2 cell = largest + glm::ivec2(Gap, LabelHeight);
    const int count = int(Entries.size());

    // Seven pictures in three columns take (7 + 2) / 3 = 3 rows, and two take only two cells of
    // width. The extra gap is the margin at the far edges.
    Image sheet(std::min(count, Columns) * cell.x + Gap, (count + Columns - 1) / Columns * cell.y + Gap, Pack(Paper));
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = glm::ivec2(i % Columns, i / Columns) * cell + Gap;
        Paste(sheet, Entries[i].Picture, corner);
        // Placed below the largest height, not the picture's own, so that the labels of a row line
        // up.
        Paste(sheet, PaintLabel(Entries[i].Label, largest.x, LabelHeight), corner + glm::ivec2(0, largest.y));
    }
    return sheet;
}
