/*
 * Resolves graph handles and the draw target against the shared state, writing a deferred clear
 * before its target is used. FindGraph settles a pending clear on the handle it is asked for, then
 * answers from a one-entry cache. Target also settles the back buffer and counts a change on a
 * target graph. TargetRect and ClipRect only measure the target and change no pixels.
 */
#include "render_state.h"

#include <algorithm>

#include "doubled_back.h"

namespace kit::render {

void SettleClear() {
    State& st = S();
    if (st.clearPending == 0) return;
    Image* img = &st.back;
    // Any value other than KIT_SCREEN_BACK is a graph handle; if that graph has left the table,
    // nothing is filled.
    if (st.clearPending != KIT_SCREEN_BACK) {
        const auto it = st.graphs.find(st.clearPending);
        img = it == st.graphs.end() ? nullptr : &it->second->img;
    }
    st.clearPending = 0;
    if (img) std::fill(img->px.begin(), img->px.end(), 0xFF000000u);
}

Graph* FindGraph(int handle) {
    if (handle <= 0) return nullptr;
    State& st = S();
    if (handle == st.clearPending) SettleClear();
    if (handle == st.foundHandle) return st.found;
    const auto it = st.graphs.find(handle);
    if (it == st.graphs.end()) return nullptr;
    st.foundHandle = handle;
    st.found = it->second.get();
    return st.found;
}

namespace {

// The target as it stands (a deferred enlargement of the back buffer not
// written out).
Image& TargetAsIs() {
    State& st = S();
    // TargetIsBack has just found this graph, so FindGraph cannot return null here.
    if (!TargetIsBack()) return FindGraph(st.targetHandle)->img;
    return st.back;
}

}  // namespace

bool TargetIsBack() {
    const State& st = S();
    return st.targetHandle == KIT_SCREEN_BACK || !FindGraph(st.targetHandle);
}

Image& Target() {
    if (TargetIsBack()) {
        SettleBack();
        return S().back;
    }
    Graph* g = FindGraph(S().targetHandle);
    ++g->changes;  // the caller may write
    return g->img;
}

Rect TargetRect() { return FullRect(TargetAsIs()); }

Rect ClipRect() { return Intersect(S().clip, TargetRect()); }

Rect FullRect(const Image& img) { return Rect{0, 0, img.w, img.h}; }

// For example, {0,0,10,10} with {5,-2,20,8} gives {5,0,10,8}; disjoint rectangles give an empty
// one.
Rect Intersect(Rect a, Rect b) {
    return Rect{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2),
                std::min(a.y2, b.y2)};
}

}  // namespace kit::render
