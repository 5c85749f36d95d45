/*
 * Finds the place of a glyph's distance field, making and packing the field on the first request.
 * Each entry shares ownership of its sheet, so a full sheet outlives the packer's move to a new
 * one. Entries are keyed by the glyph's address, and returned references hold until the atlas is
 * cleared.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/GlyphField.h"

#include <unordered_map>

namespace {

constexpr int SheetSize = 1024;

/// Fills sheets row by row.
struct Packer {
    DistanceFieldPtr Sheet;
    glm::ivec2 Cursor{};
    int RowHeight = 0;

    AtlasEntry Add(const GlyphField& field) {
        // RowHeight is that of the tallest field in the row, so the next row starts above them
        // all.
        if (Cursor.x + field.Width > SheetSize) {
            Cursor = {0, Cursor.y + RowHeight};
            RowHeight = 0;
        }
        if (!Sheet || Cursor.y + field.Height > SheetSize)
            *this = {
                std::make_shared<DistanceField>(SheetSize, SheetSize, GlyphField::Reach * GlyphField::TexelsPerEm)};

        Sheet->Write(Cursor.x, Cursor.y, field.Width, field.Values);
        const Vector2 corner = Cursor, size(field.Width, field.Height);
        Cursor.x += field.Width;
        RowHeight = std::max(RowHeight, field.Height);
        return {Sheet, {corner / float(SheetSize), (corner + size) / float(SheetSize)}, field.Area};
    }
};

Packer Sheets;
std::unordered_map<const Glyph*, AtlasEntry> Entries;

} // namespace

const AtlasEntry& GlyphAtlas::Find(const Glyph& glyph) {
    const auto [entry, isNew] = Entries.try_emplace(&glyph);
    if (isNew)
        if (const GlyphField field(Font::Outline(glyph)); field.Width > 0)
            entry->second = Sheets.Add(field);
    return entry->second;
}

void GlyphAtlas::Clear() {
    Entries.clear();
    Sheets = {};
}
