// Tile layers drawn in one call: the draw state is resolved once for the
// whole grid, and what is learnt of the sheet's cells is kept between
// draws (sheet_cells.h).
#include <cstddef>
#include <cstring>

#include "draw_setup.h"
#include "kit/DxLib.h"
#include "sheet_cells.h"
#include "text_ink.h"

using namespace kit::render;

namespace {

// A whole cell w x h copied; 16-pixel cells (the usual tile) with rows of
// a fixed size, which the compiler copies without a call.
void CopyCell(uint32_t* dst, ptrdiff_t dstStride, const uint32_t* src, ptrdiff_t srcStride, int w,
              int h) {
    if (w == 16) {
        for (int r = 0; r < h; ++r, dst += dstStride, src += srcStride)
            std::memcpy(dst, src, 16 * sizeof(uint32_t));
        return;
    }
    for (int r = 0; r < h; ++r, dst += dstStride, src += srcStride)
        std::memcpy(dst, src, size_t(w) * sizeof(uint32_t));
}

// A plain draw of a cell opaque all through: what the kernels write is the
// source pixel itself (tinted in a tinted copy).
void CopyRows(const SpanBlock& b, const SpanParams&) {
    CopyCell(b.dst, b.dstStride, b.src, b.srcStride, b.n, b.rows);
}

// Drops a clear of the target that is waiting to be written when the grid,
// drawn plainly with transparency and no clip, puts an opaque pixel on
// every pixel of the target. Looks the target and the graph up without
// FindGraph, which would write the clear.
void DropCoveredClear(int x, int y, const int* cells, int columns, int rows, int cellW, int cellH,
                      int sheetColumns, int graph, int transFlag) {
    State& st = S();
    int target = KIT_SCREEN_BACK;
    const Image* dst = &st.back;
    if (st.targetHandle != KIT_SCREEN_BACK) {
        const auto it = st.graphs.find(st.targetHandle);
        if (it != st.graphs.end()) {
            target = st.targetHandle;
            dst = &it->second->img;
        }
    }
    if (st.clearPending == 0 || st.clearPending != target || graph == target || !transFlag) return;
    if (st.blendMode != KIT_BLEND_NONE &&
        !(st.blendMode == KIT_BLEND_ALPHA && st.blendParam == 255))
        return;
    if (TextInkOpen() || TextShown()) return;  // the grid draws each cell as it is
    if (st.clip.x1 != 0 || st.clip.y1 != 0 || st.clip.x2 != dst->w || st.clip.y2 != dst->h) return;
    if (x > 0 || y > 0 || x + 1ll * columns * cellW < dst->w || y + 1ll * rows * cellH < dst->h)
        return;
    const auto it = st.graphs.find(graph);
    if (it == st.graphs.end() || it->second->img.px.empty()) return;
    Graph& g = *it->second;
    SheetCells* sheet = CellsOf(g, cellW, cellH, g.keyed ? g.key : 0xFFFFFFFFu);
    if (!sheet) return;
    // The cells that meet the target.
    const int c0 = int(-1ll * x / cellW), c1 = int((dst->w - 1ll * x + cellW - 1) / cellW);
    const int r0 = int(-1ll * y / cellH), r1 = int((dst->h - 1ll * y + cellH - 1) / cellH);
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            const int cell = cells[size_t(r) * size_t(columns) + size_t(c)];
            if (cell < 0) return;
            const int col = cell % sheetColumns, row = cell / sheetColumns;
            if (1ll * col * cellW >= g.img.w || 1ll * row * cellH >= g.img.h) return;
            if (KindOf(g, *sheet, col, row) != kCellOpaque) return;
        }
    }
    st.clearPending = 0;
}

}  // namespace

int KitDrawTileGrid(int x, int y, const int* cells, int columns, int rows, int cellW, int cellH,
                    int sheetColumns, int graph, int transFlag) {
    if (!cells || columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 || sheetColumns <= 0)
        return FindGraph(graph) ? 0 : -1;
    DropCoveredClear(x, y, cells, columns, rows, cellW, cellH, sheetColumns, graph, transFlag);
    GraphDraw d;
    if (!SetupGraphDraw(graph, transFlag, &d)) return FindGraph(graph) ? 0 : -1;
    Graph& g = *FindGraph(graph);
    const Image& img = g.img;
    const State& st = S();
    const bool trans = transFlag != 0;
    const bool bright = st.brightR != 255 || st.brightG != 255 || st.brightB != 255;
    const bool plain = trans && (st.blendMode == KIT_BLEND_NONE ||
                                 (st.blendMode == KIT_BLEND_ALPHA && st.blendParam == 255));
    // Nothing is learnt of the cells when the layer is drawn onto its own
    // sheet (a cell may change under the draw) or texts are being placed
    // (every cell goes through BlitCell, which notes what it covers).
    SheetCells* sheet = d.dst != &img && !TextInkOpen() && !TextShown()
                            ? CellsOf(g, cellW, cellH, d.params.key)
                            : nullptr;
    GraphDraw tinted = d, copy = d;
    tinted.blend = PickBlock(st.blendMode, d.params.param, trans, false);
    tinted.params.key = 0xFFFFFFFFu;  // keyed pixels are clear in the copy
    copy.blend = CopyRows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int cell = cells[size_t(r) * size_t(columns) + size_t(c)];
            if (cell < 0) continue;
            const int col = cell % sheetColumns, row = cell / sheetColumns;
            const long long srcX = 1ll * col * cellW, srcY = 1ll * row * cellH;
            if (srcX >= img.w || srcY >= img.h) continue;  // none of it in the sheet
            const long long cx = x + 1ll * c * cellW, cy = y + 1ll * r * cellH;
            if (!sheet) {
                BlitCell(d, img.px.data(), cx, cy, int(srcX), int(srcY), cellW, cellH, false);
                continue;
            }
            // A clear cell leaves the target as it is under every blend.
            const CellKind kind = trans ? KindOf(g, *sheet, col, row) : kCellMixed;
            if (kind == kCellClear) continue;
            const uint32_t* px =
                bright ? TintedCell(g, *sheet, col, row, d.params.br, d.params.bg, d.params.bb)
                       : img.px.data();
            if (plain && kind == kCellOpaque && cx >= d.clip.x1 && cy >= d.clip.y1 &&
                cx + cellW <= d.clip.x2 && cy + cellH <= d.clip.y2) {
                // Inside the clip (most of a layer's cells): no clipping to do.
                CopyCell(d.dst->px.data() + cy * d.dst->w + cx, d.dst->w, px + srcY * img.w + srcX,
                         img.w, cellW, cellH);
                continue;
            }
            const GraphDraw& how = plain && kind == kCellOpaque ? copy : bright ? tinted : d;
            BlitCell(how, px, cx, cy, int(srcX), int(srcY), cellW, cellH, false);
        }
    }
    return 0;
}
