// Text from the sheet's bitmap font, and the head-up display.
#pragma once

#include <cstdint>

namespace morvane {

// Characters 10 pixels apart from the 10 x 8 font at sheet y 464;
// codes below 40 use the cells of code + 60.
void DrawFontText(const char* text, int x, int y);
// Three digits at (x, y); a leading zero hundreds digit becomes the first
// character of fill1, and then a zero tens digit that of fill2.
void DrawNumber3(uint8_t value, const char* fill1, const char* fill2, int x, int y);

void DrawHud();

// The life bar: one 2-pixel box per hit point, 3 pixels apart from x 17; the
// right-hand column ("SCORE", "BOSS", "TIME") starts at x 188.
constexpr int kLifeBarX = 17;
constexpr int kLifeBoxStep = 3;
constexpr int kLifeBoxWidth = 2;
constexpr int kHudRightColumnX = 188;
// The most hit points the bar shows whole without reaching that column.
constexpr int kLifeBarCapacity = (kHudRightColumnX - kLifeBarX - kLifeBoxWidth) / kLifeBoxStep + 1;

}  // namespace morvane
