/*
 * Keeps, for each graph, a tinted copy of its pixels that is filled one cell at a time as cells
 * are asked for. The copy and its per-cell flags are rebuilt whenever the graph's change count or
 * pixel count, the brightness, the key or the cell size differ from those it was made with. Only
 * the cell asked for is sure to be filled in the returned pixels.
 */
#include "tinted_cells.h"

#include <algorithm>

#include "blend.h"

namespace kit::render {
namespace {

// Tile sheets are far smaller; a larger graph is tinted as it is drawn.
constexpr size_t kMaxTintedPixels = size_t(1) << 22;

}  // namespace

const uint32_t* TintedCell(Graph& g, int cellW, int cellH, int col, int row, const SpanParams& p) {
    const Image& img = g.img;
    if (img.px.size() > kMaxTintedPixels) return nullptr;
    TintedCells& t = g.tinted;
    if (t.changes != g.changes || t.px.size() != img.px.size() || t.br != p.br || t.bg != p.bg ||
        t.bb != p.bb || t.key != p.key || t.cellW != cellW || t.cellH != cellH) {
        t.px.resize(img.px.size());
        // Cells per row, rounded up: a graph 100 pixels wide cut into 16-pixel cells has 7
        // columns, the last one 4 pixels wide.
        t.across = (img.w + cellW - 1) / cellW;
        t.made.assign(size_t(t.across) * size_t((img.h + cellH - 1) / cellH), 0);
        t.br = p.br;
        t.bg = p.bg;
        t.bb = p.bb;
        t.key = p.key;
        t.cellW = cellW;
        t.cellH = cellH;
        t.changes = g.changes;
    }
    uint8_t& made = t.made[size_t(row) * size_t(t.across) + size_t(col)];
    if (!made) {
        // Edge cells stop at the graph's border, so column 6 of that graph covers x 96 to 99. The
        // sum is taken in 64 bits so that x0 + cellW cannot overflow an int.
        const int x0 = col * cellW, x1 = int(std::min<long long>(img.w, 1ll * x0 + cellW));
        const int y0 = row * cellH, y1 = int(std::min<long long>(img.h, 1ll * y0 + cellH));
        for (int y = y0; y < y1; ++y) {
            const size_t start = size_t(y) * size_t(img.w);
            for (int x = x0; x < x1; ++x) {
                const uint32_t s = img.px[start + size_t(x)];
                // The key is compared without the alpha byte.
                t.px[start + size_t(x)] =
                    (s & 0x00FFFFFFu) == p.key ? 0 : Tint(s, p.br, p.bg, p.bb);
            }
        }
        made = 1;
    }
    return t.px.data();
}

}  // namespace kit::render
