/*
 * Resolves the kit state into a GraphDraw once per call, returning false wherever nothing would be
 * drawn. Also hands out one shared scratch row for gathering draws.
 */
#include "draw_setup.h"

#include <vector>

#include "kit/DxLib.h"

namespace kit::render {

bool SetupGraphDraw(int handle, int transFlag, GraphDraw* out) {
    const Graph* g = FindGraph(handle);
    if (!g || g->img.px.empty()) return false;
    State& st = S();
    if (st.blendMode != KIT_BLEND_NONE && st.blendParam == 0) return false;
    out->graph = g;
    out->dst = &Target();
    out->clip = Intersect(st.clip, FullRect(*out->dst));  // ClipRect(), target known
    if (out->clip.empty()) return false;
    const bool trans = transFlag != 0;
    const bool bright = st.brightR != 255 || st.brightG != 255 || st.brightB != 255;
    out->blend = PickBlock(st.blendMode, uint32_t(st.blendParam), trans, bright);
    // The graph's key applies only when trans is asked for and the graph took a key when it was
    // added.
    out->params.key = trans && g->keyed ? g->key : 0xFFFFFFFFu;
    out->params.param = uint32_t(st.blendParam);
    out->params.br = uint32_t(st.brightR);
    out->params.bg = uint32_t(st.brightG);
    out->params.bb = uint32_t(st.brightB);
    return true;
}

uint32_t* ScratchRow(int n) {
    static std::vector<uint32_t> row;
    // The row only ever grows and is shared by every caller, so a returned pointer holds until the
    // next larger request.
    if (row.size() < size_t(n)) row.resize(size_t(n));
    return row.data();
}

}  // namespace kit::render
