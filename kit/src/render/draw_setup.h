// What every graph draw needs, resolved once per call from the kit state.
#pragma once

#include "render_state.h"
#include "span.h"

namespace kit::render {

struct GraphDraw {
    const Graph* graph = nullptr;
    Image* dst = nullptr;
    Rect clip;
    RowFn row = nullptr;
    SpanParams params;
};

// False when the call draws nothing: bad handle, empty clip, or a blend
// whose parameter makes the draw invisible.
bool SetupGraphDraw(int handle, int transFlag, GraphDraw* out);

// Scratch row for draws that gather source pixels first (stretch, rotate).
uint32_t* ScratchRow(int n);

}  // namespace kit::render
