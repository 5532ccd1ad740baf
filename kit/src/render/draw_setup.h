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

// Scratch row for draws that gather source pixels first (stretch, rotate).
uint32_t* ScratchRow(int n);

}  // namespace kit::render
