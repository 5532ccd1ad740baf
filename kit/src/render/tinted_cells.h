// Tile sheets drawn under a brightness that stays the same frame after
// frame (a far layer tinted for depth): each cell is tinted once, the first
// time it is drawn, and later draws blend the tinted copy with the kernels
// that do no tinting. Keyed pixels are stored clear (alpha 0) instead, as a
// tinted pixel may take the key's colour; the kernels leave the target the
// same under a clear pixel as under a keyed one, and tinting keeps alpha,
// so the pixels drawn are the same.
#pragma once

#include "render_state.h"
#include "span.h"

namespace kit::render {

// Pixels the size of g's, in which the cell at column col, row row of g cut
// into cellW x cellH cells (the cell must start inside g) holds g's pixels
// tinted by p's brightness, those matching p.key cleared; nullptr for a
// graph too large to keep a copy of.
const uint32_t* TintedCell(Graph& g, int cellW, int cellH, int col, int row, const SpanParams& p);

}  // namespace kit::render
