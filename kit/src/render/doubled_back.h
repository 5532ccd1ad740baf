// A whole-screen, exact 2x enlargement drawn onto the back buffer (a game
// that draws at 320 x 240 and shows 640 x 480) is kept as the picture it
// enlarges until something needs the back buffer's pixels. A window can
// show that picture enlarged straight into its surface, which saves
// writing the enlargement and reading it back every frame.
#pragma once

#include "render_state.h"

namespace kit::render {

// Takes a DrawStretchGraph that exactly doubles `graph` over the whole back
// buffer as a plain copy (no blending, tint, colour key or clip); false
// for any other draw, which the caller then makes itself.
bool DeferDoubledDraw(int x1, int y1, int x2, int y2, int graph, int transFlag);

// Writes a pending clear of the back buffer, then a deferred enlargement
// (nothing when neither is pending).
void SettleBack();

// Forgets a deferred enlargement: the back buffer is about to be
// overwritten whole, or dropped.
void DropDeferredBack();

// The picture the back buffer enlarges 2x while that is deferred, else
// null.
const Image* DeferredBackSource();

}  // namespace kit::render
