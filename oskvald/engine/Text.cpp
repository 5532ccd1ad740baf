/*
 * Draws text and a one-digit number with an 8 x 8 bitmap font held in FontGraph.
 */
#include "engine/Text.h"

#include "engine/GameState.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"

namespace oskvald {

void DrawString(const char* text, int x, int y) {
    KitTextBegin();
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        int c = *p;
        // Codes 33 to 96 map to font cells eight per row, with '!' (33) as the top-left cell;
        // other codes leave a blank gap.
        if (c >= 33 && c <= 96)
            DrawRectGraph(x, y, ((c - 1) % 8) * 8, ((c - 1) / 8) * 8 - 32, 8, 8, FontGraph, 1, 0);
        x += 8;
    }
    KitTextEnd(text);
}

void DrawNumber(int value) {
    // Values of zero or below show as 0.
    char text[2] = {static_cast<char>(value > 0 ? '0' + value : '0'), 0};
    DrawString(text, 17, 214);
}

}  // namespace oskvald
