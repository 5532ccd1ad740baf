// What every graph draw needs, resolved once per call from the kit state.
#pragma once

#include "render_state.h"
#include "span.h"

namespace kit::render {

struct GraphDraw {
    const Graph* graph = nullptr;
    Image* dst = nullptr;
    Rect clip;
    BlockFn blend = nullptr;
    SpanParams params;

    // One row of n source pixels, src[0], src[step], ..., into dst.
    void Row(uint32_t* out, const uint32_t* src, int n, int step = 1) const {
        SpanBlock b;
        b.dst = out;
        b.src = src;
        b.n = n;
        b.step = step;
        blend(b, params);
    }
};

// False when the call draws nothing: bad handle, empty clip, or a blend
// whose parameter makes the draw invisible.
bool SetupGraphDraw(int handle, int transFlag, GraphDraw* out);

// The w x h cell at (srcX, srcY) of d's graph with its top-left at (x, y),
// mirrored by turn, as DrawRectGraph draws it; its pixels are read from
// `pixels` (the graph's own, or a copy of the same size).
void BlitCell(const GraphDraw& d, const uint32_t* pixels, long long x, long long y, int srcX,
              int srcY, long long w, long long h, bool turn);

// Scratch row for draws that gather source pixels first (stretch, rotate).
uint32_t* ScratchRow(int n);

}  // namespace kit::render
