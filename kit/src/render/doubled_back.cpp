/*
 * Holds at most one deferred whole-screen doubling in a shared flag and snapshot. DeferDoubledDraw
 * accepts only a draw that would be a plain opaque copy and snapshots the graph. SettleBack later
 * writes that snapshot into the back buffer and clears the flag, so it writes once.
 * DropDeferredBack discards the snapshot, and DeferredBackSource lets other code read it while it
 * is pending.
 */
#include "doubled_back.h"

#include <cstring>

#include "double_row.h"

namespace kit::render {
namespace {

bool gDeferred = false;
Image gSource;  // a copy: the game may draw into its graph before the flip

}  // namespace

bool DeferDoubledDraw(int x1, int y1, int x2, int y2, int graph, int transFlag) {
    State& st = S();
    if (st.targetHandle != KIT_SCREEN_BACK || transFlag != 0) return false;
    if (st.blendMode != KIT_BLEND_NONE || st.brightR != 255 || st.brightG != 255 ||
        st.brightB != 255)
        return false;
    const Graph* g = FindGraph(graph);
    const Image& back = st.back;
    if (!g || g->img.px.empty() || x1 != 0 || y1 != 0 || x2 != back.w || y2 != back.h ||
        back.w != 2 * g->img.w || back.h != 2 * g->img.h)
        return false;
    const Rect clip = st.clip;
    if (clip.x1 != 0 || clip.y1 != 0 || clip.x2 != back.w || clip.y2 != back.h) return false;
    gSource.w = g->img.w;
    gSource.h = g->img.h;
    gSource.px.assign(g->img.px.begin(), g->img.px.end());
    gDeferred = true;
    return true;
}

void SettleBack() {
    // The pending clear is written first, so the enlargement, which covers the whole back buffer,
    // ends up on top of it.
    if (S().clearPending == KIT_SCREEN_BACK) SettleClear();
    if (!gDeferred) return;
    gDeferred = false;
    Image& back = S().back;
    // What the draw itself writes: each pixel twice across and down, opaque.
    for (int y = 0; y < gSource.h; ++y) {
        uint32_t* row = back.px.data() + static_cast<size_t>(2 * y) * back.w;
        DoubleRow(row, gSource.px.data() + static_cast<size_t>(y) * gSource.w, gSource.w,
                  0xFF000000u);
        std::memcpy(row + back.w, row, static_cast<size_t>(back.w) * sizeof(uint32_t));
    }
}

void DropDeferredBack() { gDeferred = false; }

const Image* DeferredBackSource() { return gDeferred ? &gSource : nullptr; }

}  // namespace kit::render
