// Unscaled and stretched graph draws.
#include <algorithm>
#include <vector>

#include "double_row.h"
#include "doubled_back.h"
#include "draw_setup.h"
#include "kit/DxLib.h"
#include "text_ink.h"

using namespace kit::render;

namespace {

// out[i] = s[(first + i) / 2]: the columns of an exact 2x enlargement, read
// without a table (what the general column formula gives at that ratio).
void GatherDoubled(uint32_t* __restrict out, const uint32_t* __restrict s, long long first, int n) {
    int i = 0;
    if (first & 1) {
        out[i++] = s[first / 2];
        ++first;
    }
    s += first / 2;  // from here on out[i + 2j] = out[i + 2j + 1] = s[j]
    const int pairs = (n - i) / 2;
    kit::DoubleRow(out + i, s, pairs, 0);
    if ((n - i) & 1) out[n - 1] = s[pairs];
}

}  // namespace

namespace kit::render {

void BlitCell(const GraphDraw& d, const uint32_t* pixels, long long x, long long y, int srcX,
              int srcY, long long w, long long h, bool turn) {
    const Image& src = d.graph->img;
    // Cell columns/rows that exist in the image: [c0, c1) x [r0, r1).
    const long long c0 = std::max(0ll, -(long long)srcX);
    const long long c1 = std::min(w, (long long)src.w - srcX);
    const long long r0 = std::max(0ll, -(long long)srcY);
    const long long r1 = std::min(h, (long long)src.h - srcY);
    if (c0 >= c1 || r0 >= r1) return;
    if (TextInkOpen() || TextShown()) AddTextInk(d, x, y, srcX, srcY, w, c0, c1, r0, r1, turn);
    // Screen span of those cells; a mirrored cell keeps its screen rectangle.
    long long sx0 = turn ? x + w - c1 : x + c0;
    long long sx1 = turn ? x + w - c0 : x + c1;
    long long sy0 = y + r0, sy1 = y + r1;
    sx0 = std::max(sx0, (long long)d.clip.x1);
    sx1 = std::min(sx1, (long long)d.clip.x2);
    sy0 = std::max(sy0, (long long)d.clip.y1);
    sy1 = std::min(sy1, (long long)d.clip.y2);
    if (sx0 >= sx1 || sy0 >= sy1) return;

    // The whole visible rectangle is one block: rows of the cell read
    // forwards, or backwards when mirrored.
    const long long firstCol = turn ? (x + w - 1 - sx0) : (sx0 - x);
    SpanBlock b;
    b.dst = d.dst->px.data() + sy0 * d.dst->w + sx0;
    b.src = pixels + (srcY + (sy0 - y)) * src.w + srcX + firstCol;
    b.dstStride = d.dst->w;
    b.srcStride = src.w;
    b.n = int(sx1 - sx0);
    b.rows = int(sy1 - sy0);
    b.step = turn ? -1 : 1;
    d.blend(b, d.params);
}

}  // namespace kit::render

int DrawRectGraph(int x, int y, int srcX, int srcY, int width, int height, int graph, int transFlag,
                  int turnFlag) {
    GraphDraw d;
    if (!SetupGraphDraw(graph, transFlag, &d)) return FindGraph(graph) ? 0 : -1;
    BlitCell(d, d.graph->img.px.data(), x, y, srcX, srcY, width, height, turnFlag != 0);
    return 0;
}

int DrawGraph(int x, int y, int graph, int transFlag) {
    const Graph* g = FindGraph(graph);
    if (!g) return -1;
    return DrawRectGraph(x, y, 0, 0, g->img.w, g->img.h, graph, transFlag, 0);
}

// Nearest neighbour: destination pixel centre maps back into the source.
// A corner pair given right-to-left or bottom-to-top mirrors the picture.
int DrawStretchGraph(int x1, int y1, int x2, int y2, int graph, int transFlag) {
    if (DeferDoubledDraw(x1, y1, x2, y2, graph, transFlag)) return 0;
    GraphDraw d;
    if (!SetupGraphDraw(graph, transFlag, &d)) return FindGraph(graph) ? 0 : -1;
    const Image& src = d.graph->img;
    const bool flipX = x2 < x1, flipY = y2 < y1;
    const long long left = std::min(x1, x2), top = std::min(y1, y2);
    const long long dw = std::llabs((long long)x2 - x1), dh = std::llabs((long long)y2 - y1);
    if (dw == 0 || dh == 0) return 0;
    const long long sx0 = std::max(left, (long long)d.clip.x1);
    const long long sx1 = std::min(left + dw, (long long)d.clip.x2);
    const long long sy0 = std::max(top, (long long)d.clip.y1);
    const long long sy1 = std::min(top + dh, (long long)d.clip.y2);
    if (sx0 >= sx1 || sy0 >= sy1) return 0;

    const int n = int(sx1 - sx0);
    // Twice the width, unmirrored (a whole screen enlarged, say): column
    // (2k + 1) * w / (4w) is k / 2, no table needed.
    const bool doubled = !flipX && dw == 2LL * src.w;
    static std::vector<int> cols;
    cols.resize(doubled ? 0 : size_t(n));
    for (int i = 0; i < n && !doubled; ++i) {
        long long k = sx0 + i - left;
        if (flipX) k = dw - 1 - k;  // the unmirrored picture read backwards
        cols[size_t(i)] = int(((2 * k + 1) * src.w) / (2 * dw));
    }
    uint32_t* gathered = ScratchRow(n);
    // Enlarged pictures repeat source rows: gather each once (unless the
    // graph is drawn onto itself, where a row may change under the draw).
    const bool reuse = d.dst != &src;
    long long gatheredRow = -1;
    for (long long sy = sy0; sy < sy1; ++sy) {
        long long k = sy - top;
        if (flipY) k = dh - 1 - k;
        const long long v = ((2 * k + 1) * src.h) / (2 * dh);
        if (v != gatheredRow || !reuse) {
            const uint32_t* s = src.px.data() + v * src.w;
            if (doubled)
                GatherDoubled(gathered, s, sx0 - left, n);
            else
                for (int i = 0; i < n; ++i) gathered[i] = s[cols[size_t(i)]];
            gatheredRow = v;
        }
        d.Row(d.dst->px.data() + sy * d.dst->w + sx0, gathered, n);
    }
    return 0;
}
