// Tile sheets: graphs drawn cell by cell, the same cells frame after frame.
// Tile grid draws learn once what each cell holds (all opaque, all clear,
// or a mix), so that they copy opaque cells and skip clear ones instead of
// testing every pixel each time; and under a brightness that stays the
// same (a far layer tinted for depth), they tint each cell once, the first
// time it is drawn, and blend the tinted copy with the kernels that do no
// tinting. Keyed pixels are stored clear (alpha 0) in the copy, as a tinted
// pixel may take the key's colour; the kernels leave the target the same
// under a clear pixel as under a keyed one, and tinting keeps alpha, so the
// pixels drawn are the same.
#pragma once

#include "render_state.h"
#include "span.h"

namespace kit::render {

enum CellKind : uint8_t {
    kCellUnknown,
    kCellOpaque,  // alpha 255 and not keyed all through, and whole in the graph
    kCellClear,   // alpha 0 or keyed all through
    kCellMixed,
};

// g cut into cellW x cellH cells, for draws keyed by key (0xFFFFFFFF: none);
// what was learnt under another cut or key, or before g's pixels last
// changed, is dropped. nullptr for a graph too large to keep a copy of.
SheetCells* CellsOf(Graph& g, int cellW, int cellH, uint32_t key);

// Looks at the cell at column col, row row (the cell must start inside the
// graph) and notes its kind.
CellKind LearnKind(const Graph& g, SheetCells& s, int col, int row);

// That cell's kind (inline: asked for each cell of every grid drawn).
inline CellKind KindOf(const Graph& g, SheetCells& s, int col, int row) {
    const uint8_t kind = s.kind[size_t(row) * size_t(s.across) + size_t(col)];
    return kind != kCellUnknown ? CellKind(kind) : LearnKind(g, s, col, row);
}

// Pixels the size of g's in which that cell holds g's pixels tinted by
// (br, bg, bb), keyed ones cleared.
const uint32_t* TintedCell(const Graph& g, SheetCells& s, int col, int row, uint32_t br,
                           uint32_t bg, uint32_t bb);

}  // namespace kit::render
