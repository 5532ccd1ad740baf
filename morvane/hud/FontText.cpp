/*
 * Draws text and three-digit numbers from the bitmap font on the shared sprite sheet, one 10 x 8
 * cell per character.
 */
#include "app/Resources.h"
#include "hud/Hud.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"

namespace morvane {

void DrawFontText(const char* text, int x, int y) {
    KitTextBegin();
    for (int i = 0; text[i] != '\0'; ++i) {
        int c = static_cast<uint8_t>(text[i]);
        // 'A' (65) takes sheet x (25 % 30) * 10 = 250 at y 464, and a space (32) becomes 92, which
        // takes x 220 at y 472.
        if (c < 40) c += 60;
        DrawRectGraph(x + 10 * i, y, ((c - 40) % 30) * 10, 464 + 8 * (c / 70), 10, 8, spriteSheet,
                      1, 0);
    }
    KitTextEnd(text);
}

void DrawNumber3(uint8_t value, const char* fill1, const char* fill2, int x, int y) {
    char digits[4] = {static_cast<char>('0' + value / 100),
                      static_cast<char>('0' + (value / 10) % 10),
                      static_cast<char>('0' + value % 10), '\0'};
    // 7 with fills " " and "0" gives "007", then " 07"; with fills " " and " " it gives "  7".
    if (digits[0] == '0') {
        digits[0] = fill1[0];
        if (digits[1] == '0') digits[1] = fill2[0];
    }
    DrawFontText(digits, x, y);
}

}  // namespace morvane
