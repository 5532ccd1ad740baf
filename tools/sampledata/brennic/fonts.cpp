// The bitmap fonts: the small (8 x 8) and big (16 x 16) one-byte fonts with
// the codes 33..96, eight cells per row in code order, and the two-byte
// glyph sheet (10 x 10 cells, 16 per row, 12 rows per lead byte from 0x81)
// with the full-width ASCII codes the program's texts use. White letters
// with a dark shadow on the transparent key colour.
#include <string>

#include "canvas.h"
#include "common/GlyphCodes.h"
#include "glyphs5x7.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

constexpr Rgba kInk{255, 255, 255, 255};
constexpr Rgba kShadow{24, 24, 48, 255};

// Draws glyph c with its top-left at (x, y), each font pixel `scale`
// pixels wide and its rows `rowHeight` pixels high (nullptr: `scale`
// high), with a shadow one pixel down and right.
void DrawGlyph(Canvas* canvas, char c, int x, int y, int scale, const int* rowHeight = nullptr) {
    const sampledata::Glyph5x7* g = sampledata::FindGlyph5x7(c);
    if (g == nullptr) return;
    for (int pass = 0; pass < 2; ++pass) {
        const int off = pass == 0 ? 1 : 0;
        const Rgba colour = pass == 0 ? kShadow : kInk;
        for (int row = 0, top = 0; row < 7; ++row) {
            const int h = rowHeight != nullptr ? rowHeight[row] : scale;
            for (int col = 0; col < 5; ++col) {
                if (g->rows[row][col] != '#') continue;
                canvas->Fill(x + col * scale + off, y + top + off, scale, h, colour);
            }
            top += h;
        }
    }
}

// Codes 33..96 in 8 x 8 cells (the 5 x 7 glyph centred), or in 16 x 16
// cells at double width and 11 rows high from the cell's top: a big-font
// text at y keeps within rows y to y + 11, the band that the title's
// cursor bar (4 pixels above the text's cell, 16 high) lights.
Canvas AsciiFont(int cell) {
    static const int kBigRows[7] = {2, 1, 2, 1, 2, 1, 2};
    Canvas canvas(cell * 8, cell * 8, sampledata::kKeyGreen);
    const bool big = cell == 16;
    for (int code = 33; code <= 96; ++code) {
        const int index = code - 33;
        const int x = (index % 8) * cell;
        const int y = (index / 8) * cell;
        if (big)
            DrawGlyph(&canvas, static_cast<char>(code), x + 3, y, 2, kBigRows);
        else
            DrawGlyph(&canvas, static_cast<char>(code), x + 1, y, 1);
    }
    return canvas;
}

// Lead bytes 0x81 and 0x82 (24 rows of 16 cells).
Canvas GlyphSheet() {
    Canvas canvas(160, 240, sampledata::kKeyGreen);
    for (int c = 0x20; c <= 0x7E; ++c) {
        const int code = GlyphCodeOf(static_cast<char>(c));
        if (code == 0) continue;
        const int lead = code >> 8;
        const int trail = code & 0xFF;
        const int x = (trail % 16) * 10;
        const int y = ((lead * 256 + trail - 0x8140) / 16 - 4 * (lead - 0x81)) * 10;
        DrawGlyph(&canvas, static_cast<char>(c), x + 2, y + 1, 1);
    }
    return canvas;
}

bool WriteFonts(const std::string& dir) {
    const std::string graphics = dir + "/data/graphics/";
    return AsciiFont(8).SavePng(graphics + "font.png") &&
           AsciiFont(16).SavePng(graphics + "font_big.png") &&
           GlyphSheet().SavePng(graphics + "font_2bite.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_fonts, WriteFonts);
