/*
 * Keeps each graph's tile data in step with its pixels and fills it in one cell at a time. CellsOf
 * rebuilds a graph's SheetCells whenever the cut, the key or the change count differs, marking
 * every cell unknown and untinted. KindOf and TintedCell then learn each cell when it is first
 * asked for. CellsOf must therefore be called before either of them for the graph's current
 * pixels.
 */
#include "sheet_cells.h"

#include <algorithm>

#include "blend.h"

namespace kit::render {
namespace {

// Tile sheets are far smaller; a larger graph is drawn as it is.
constexpr size_t kMaxSheetPixels = size_t(1) << 22;

// The pixels of cell (col, row) that lie in the graph: [x0, x1) x [y0, y1).
struct CellArea {
    // Half-open bounds, clipped to the graph, so a cell at the right or bottom edge may be smaller
    // than cellW x cellH.
    int x0, x1, y0, y1;
};

CellArea AreaOf(const Graph& g, const SheetCells& s, int col, int row) {
    // For example, in a 100x40 graph cut 32x32, cell (3,1) gives x0=96, x1=min(100,128)=100, y0=32
    // and y1=min(40,64)=40.
    const int x0 = col * s.cellW, y0 = row * s.cellH;
    return CellArea{x0, int(std::min<long long>(g.img.w, 1ll * x0 + s.cellW)), y0,
                    int(std::min<long long>(g.img.h, 1ll * y0 + s.cellH))};
}

size_t IndexOf(const SheetCells& s, int col, int row) {
    return size_t(row) * size_t(s.across) + size_t(col);
}

}  // namespace

SheetCells* CellsOf(Graph& g, int cellW, int cellH, uint32_t key) {
    const Image& img = g.img;
    if (img.px.size() > kMaxSheetPixels) return nullptr;
    SheetCells& s = g.cells;
    // Reused only when all of these match; the size test rejects a copy made for pixels of another
    // size.
    if (s.changes == g.changes && s.cellW == cellW && s.cellH == cellH && s.key == key &&
        s.tinted.size() == img.px.size())
        return &s;
    s.cellW = cellW;
    s.cellH = cellH;
    s.key = key;
    s.changes = g.changes;
    // Ceiling division counts a partial last column, so 100 wide in 32-wide cells gives 4 across.
    s.across = (img.w + cellW - 1) / cellW;
    const size_t count = size_t(s.across) * size_t((img.h + cellH - 1) / cellH);
    s.kind.assign(count, kCellUnknown);
    // Old tinted pixels may stay in place, but tintMade is all zero, so each cell is remade before
    // it is read.
    s.tinted.resize(img.px.size());
    s.tintMade.assign(count, 0);
    return &s;
}

CellKind LearnKind(const Graph& g, SheetCells& s, int col, int row) {
    uint8_t& kind = s.kind[IndexOf(s, col, row)];
    const CellArea a = AreaOf(g, s, col, row);
    // A cell cut short by the graph's edge never counts as opaque; it can still be clear.
    bool opaque = a.x1 - a.x0 == s.cellW && a.y1 - a.y0 == s.cellH, clear = true;
    for (int y = a.y0; y < a.y1; ++y) {
        const uint32_t* px = g.img.px.data() + size_t(y) * size_t(g.img.w);
        for (int x = a.x0; x < a.x1; ++x) {
            const bool keyed = (px[x] & 0x00FFFFFFu) == s.key;
            const uint32_t alpha = px[x] >> 24;
            opaque = opaque && !keyed && alpha == 255;
            clear = clear && (keyed || alpha == 0);
        }
    }
    kind = opaque ? kCellOpaque : clear ? kCellClear : kCellMixed;
    return CellKind(kind);
}

const uint32_t* TintedCell(const Graph& g, SheetCells& s, int col, int row, uint32_t br,
                           uint32_t bg, uint32_t bb) {
    // A new brightness invalidates every made cell, since the copy holds one brightness at a time.
    if (s.br != br || s.bg != bg || s.bb != bb) {
        std::fill(s.tintMade.begin(), s.tintMade.end(), 0);
        s.br = br;
        s.bg = bg;
        s.bb = bb;
    }
    uint8_t& made = s.tintMade[IndexOf(s, col, row)];
    if (!made) {
        const CellArea a = AreaOf(g, s, col, row);
        for (int y = a.y0; y < a.y1; ++y) {
            const size_t start = size_t(y) * size_t(g.img.w);
            for (int x = a.x0; x < a.x1; ++x) {
                const uint32_t p = g.img.px[start + size_t(x)];
                // A keyed pixel becomes 0, which has alpha 0, so a tinted pixel that lands on the
                // key's colour is still drawn.
                s.tinted[start + size_t(x)] = (p & 0x00FFFFFFu) == s.key ? 0 : Tint(p, br, bg, bb);
            }
        }
        made = 1;
    }
    // Returns the whole graph-sized buffer, and the caller indexes it in the graph's own
    // coordinates.
    return s.tinted.data();
}

}  // namespace kit::render
