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

}  // namespace morvane
