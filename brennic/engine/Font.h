// Text drawn from bitmap sheets: one-byte text from the small (8 x 8) and
// big (16 x 16) fonts, numbers in fixed-width fields, and two-byte text from
// a sheet of 10 x 10 glyph cells.
#pragma once

#include <cstdint>
#include <string>

namespace brennic {

// [0] "./data/graphics/font.png", [1] "./data/graphics/font_big.png"; 0
// before the first load.
extern int32_t FontHandles[2];

constexpr const char* kGlyphSheetPath = "./data/graphics/font_2bite.png";

// (Re)loads both fonts, deleting the graphics loaded before.
void LoadFonts();

// Draws codes 33..96 (signs, digits, capitals); every other byte, space
// included, leaves its cell empty. Cells are 8 pixels apart, 16 when big.
void DrawString(const char* text, int x, int y, int big);
// value in a field of `digits` places with the small font; places before
// the first digit show `fill`, the last place shows at least a 0.
void DrawNumber(int value, int digits, int x, int y, char fill);
// At most `count` two-byte characters of text, 10 pixels apart, from the
// glyph sheet `graph`; stops at a zero byte.
void DrawSjisString(const char* text, int x, int y, int graph, int count);

// The text DrawNumber shows.
std::string FormatNumber(int value, int digits, char fill);
// Source cell (top-left, in pixels) of a two-byte character in the glyph
// sheet: 16 cells per row, 12 rows per lead byte from 0x81 on.
void GlyphCell(int lead, int trail, int* srcX, int* srcY);

// Two-byte text for the glyph sheet from ASCII: the full-width codes (space
// 0x8140, digits 0x824F.., capitals 0x8260.., small letters 0x8281.., signs
// at their full-width places); a newline or other control byte is skipped.
std::string GlyphText(const char* ascii);

}  // namespace brennic
