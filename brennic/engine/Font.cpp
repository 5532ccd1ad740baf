/*
 * Draws bitmap-font text: one-byte text from the small or big sheet in FontHandles, numbers
 * formatted into fixed-width fields, and two-byte text whose 10 x 10 cells are computed from lead
 * and trail bytes. LoadFonts has to run first so the handles name loaded sheets. KitTextEnd
 * receives the drawn text, or the ASCII of two-byte text, for the log.
 */
#include "engine/Font.h"

#include "engine/GlyphCodes.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"

namespace brennic {

int32_t FontHandles[2] = {0, 0};

namespace {

constexpr const char* kFontPaths[2] = {"./data/graphics/font.png", "./data/graphics/font_big.png"};

// The ASCII of the first `count` two-byte characters, for the text log.
std::string AsciiOfGlyphs(const unsigned char* p, int count) {
    std::string out;
    for (int n = 0; n < count && p[2 * n] != 0 && p[2 * n + 1] != 0; ++n) {
        const uint16_t code = static_cast<uint16_t>(p[2 * n] << 8 | p[2 * n + 1]);
        char ascii = '?';
        for (int c = 32; c < 127; ++c) {
            if (GlyphCodeOf(static_cast<char>(c)) == code) ascii = static_cast<char>(c);
        }
        out += ascii;
    }
    return out;
}

}  // namespace

void LoadFonts() {
    for (int i = 0; i < 2; ++i) {
        // After a screen-mode change the kit has dropped these already; it
        // ignores a stale handle.
        if (FontHandles[i] != 0) DeleteGraph(FontHandles[i]);
        FontHandles[i] = LoadGraph(kFontPaths[i]);
    }
}

void DrawString(const char* text, int x, int y, int big) {
    const int size = big ? 16 : 8;
    const int graph = FontHandles[big ? 1 : 0];
    KitTextBegin();
    for (int i = 0; text[i] != '\0'; ++i) {
        // Bytes count as signed, so 128 and up are never drawn.
        const int c = static_cast<signed char>(text[i]);
        // Cell 0 is code 33 and each row holds 8 cells, so 'A' (65) is cell 32, at column 0 and
        // row 4. A skipped byte still moves x on, which leaves a gap.
        if (c < 33 || c > 96) continue;
        const int cell = c - 33;
        DrawRectGraph(x + size * i, y, (cell % 8) * size, (cell / 8) * size, size, size, graph, 1,
                      0);
    }
    KitTextEnd(text);
}

std::string FormatNumber(int value, int digits, char fill) {
    std::string text;
    long long rest = value;
    bool leading = true;
    // Place values run from 10^(digits-1) down. For example, 42 in 4 places with fill ' ': 1000
    // and 100 exceed 42 and give the fill, 10 gives '4' and leaves 2, and 1 gives '2', so the
    // result is "  42". A value of 0 shows only fill and a final '0'.
    for (int k = 0; k < digits; ++k) {
        const int exponent = digits - 1 - k;
        // Beyond 10^18 no int reaches the place value.
        long long p = 1;
        bool reachable = exponent <= 18;
        for (int e = 0; reachable && e < exponent; ++e) p *= 10;
        if (reachable && rest >= p) {
            text += static_cast<char>('0' + rest / p);
            rest %= p;
            leading = false;
        } else if (leading && k != digits - 1) {
            text += fill;
        } else {
            text += '0';
        }
    }
    return text;
}

void DrawNumber(int value, int digits, int x, int y, char fill) {
    DrawString(FormatNumber(value, digits, fill).c_str(), x, y, 0);
}

// Each lead byte spans 16 rows of 16 codes. Four of those rows (trail below 0x40) are not in the
// sheet, which leaves 12 rows per lead. For example, 0x82,0x4F gives x = 15 x 10 = 150 and y =
// (0x10F / 16 - 4) x 10 = 120.
void GlyphCell(int lead, int trail, int* srcX, int* srcY) {
    *srcX = (trail % 16) * 10;
    *srcY = ((lead * 256 + trail - 0x8140) / 16 - 4 * (lead - 0x81)) * 10;
}

void DrawSjisString(const char* text, int x, int y, int graph, int count) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    KitTextBegin();
    int n = 0;
    for (; n < count; ++n) {
        const int lead = p[2 * n];
        if (lead == 0) break;
        const int trail = p[2 * n + 1];
        if (trail == 0) break;
        int sx = 0, sy = 0;
        GlyphCell(lead, trail, &sx, &sy);
        DrawRectGraph(x + 10 * n, y, sx, sy, 10, 10, graph, 1, 0);
    }
    if (KitTextLogging()) KitTextEnd(AsciiOfGlyphs(p, n).c_str());
}

// Each code is written lead byte first, the order DrawSjisString reads. A character that
// GlyphCodeOf maps to 0 adds nothing.
std::string GlyphText(const char* ascii) {
    std::string out;
    for (const char* p = ascii; *p != '\0'; ++p) {
        const uint16_t code = GlyphCodeOf(*p);
        if (code == 0) continue;
        out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
    return out;
}

}  // namespace brennic
