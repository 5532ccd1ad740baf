// Text from the 8 x 8 bitmap font (characters 33 to 96).
#pragma once

namespace oskvald {

void DrawString(const char* text, int x, int y);
// One digit of the lives count at (17, 214); 0 for values of 0 or less.
void DrawNumber(int value);

}  // namespace oskvald
