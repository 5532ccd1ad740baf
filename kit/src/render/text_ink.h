// Text placement for layout checks (KitTextBegin/End): the box of the
// pixels a text sets, and the opaque draws that land on a text shown
// earlier in the same frame.
#pragma once

#include "draw_setup.h"

namespace kit::render {

// True while a text is open (cheap; checked before every unscaled draw).
bool TextInkOpen();
// True when the frame has shown a text, so later draws may cover it.
bool TextShown();

// Adds the pixels a draw of cell columns [c0, c1) and rows [r0, r1) of the
// w-wide cell at (srcX, srcY) sets when its top-left lands at (x, y),
// mirrored by turn, to the open text; or, with no text open, logs it as a
// cover when it is opaque and lands on a text of this frame.
void AddTextInk(const GraphDraw& d, long long x, long long y, int srcX, int srcY, long long w,
                long long c0, long long c1, long long r0, long long r1, bool turn);
// The same for a rotated draw of the w x h cell at (srcX, srcY) centred on
// (x, y) (a cover only: texts are drawn unscaled).
void AddRotatedCover(const GraphDraw& d, int x, int y, int srcX, int srcY, int w, int h,
                     double scale, double angle, bool turn);
// A filled box from (x0, y0) to (x1, y1), half-open, clipped: a cover when
// it is opaque and lands on a text of this frame.
void NoteCoverBox(long long x0, long long y0, long long x1, long long y1);

}  // namespace kit::render
