// Tile layers drawn in one call: the draw state is resolved once for the
// whole grid, and a tinted layer draws from tinted copies of its cells.
#include <cstddef>

#include "draw_setup.h"
#include "kit/DxLib.h"
#include "text_ink.h"
#include "tinted_cells.h"

using namespace kit::render;

int KitDrawTileGrid(int x, int y, const int* cells, int columns, int rows, int cellW, int cellH,
                    int sheetColumns, int graph, int transFlag) {
    GraphDraw d;
    if (!SetupGraphDraw(graph, transFlag, &d)) return FindGraph(graph) ? 0 : -1;
    if (!cells || columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 || sheetColumns <= 0)
        return 0;
    Graph& g = *FindGraph(graph);
    const Image& img = g.img;
    // Tinted copies, unless the layer is drawn onto its own sheet (a cell
    // may change under the draw) or texts are being placed (those read the
    // sheet's own pixels and key).
    const State& st = S();
    const bool bright = st.brightR != 255 || st.brightG != 255 || st.brightB != 255;
    const bool tint = bright && d.dst != &img && !TextInkOpen() && !TextShown();
    GraphDraw tinted = d;
    if (tint) {
        tinted.blend = PickBlock(st.blendMode, d.params.param, transFlag != 0, false);
        tinted.params.key = 0xFFFFFFFFu;  // keyed pixels are clear in the copy
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int cell = cells[size_t(r) * size_t(columns) + size_t(c)];
            if (cell < 0) continue;
            const int col = cell % sheetColumns, row = cell / sheetColumns;
            const long long srcX = 1ll * col * cellW, srcY = 1ll * row * cellH;
            if (srcX >= img.w || srcY >= img.h) continue;  // none of it in the sheet
            const long long cx = x + 1ll * c * cellW, cy = y + 1ll * r * cellH;
            const uint32_t* copy = tint ? TintedCell(g, cellW, cellH, col, row, d.params) : nullptr;
            if (copy) {
                BlitCell(tinted, copy, cx, cy, int(srcX), int(srcY), cellW, cellH, false);
            } else {
                BlitCell(d, img.px.data(), cx, cy, int(srcX), int(srcY), cellW, cellH, false);
            }
        }
    }
    return 0;
}
