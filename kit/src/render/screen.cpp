// Draw targets, clip, blend settings, presenting and the renderer's
// lifecycle.
#include <algorithm>

#include "doubled_back.h"
#include "kit/DxLib.h"
#include "render_state.h"

using namespace kit::render;

namespace {

int Clamp255(int v) { return std::clamp(v, 0, 255); }

}  // namespace

namespace kit {

void RenderResetScreen(int width, int height) {
    State& st = S();
    st.graphs.clear();  // a screen-mode change drops every graph
    st.ForgetFound();
    st.clearPending = 0;
    DropDeferredBack();
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    st.back.w = width;
    st.back.h = height;
    st.back.px.assign(size_t(width) * size_t(height), 0xFF000000u);
    st.targetHandle = KIT_SCREEN_BACK;
    st.clip = FullRect(st.back);
}

const Image& RenderBackBuffer() {
    SettleBack();
    return S().back;
}

void RenderShutdown() {
    State& st = S();
    st.graphs.clear();
    st.ForgetFound();
    st.clearPending = 0;
    DropDeferredBack();
    st.back = Image{};
    st.targetHandle = KIT_SCREEN_BACK;
    st.clip = Rect{};
    st.blendMode = KIT_BLEND_NONE;
    st.blendParam = 255;
    st.brightR = st.brightG = st.brightB = 255;
    st.transSet = false;
    st.transColor = 0;
}

}  // namespace kit

int SetDrawScreen(int screen) {
    State& st = S();
    if (screen == KIT_SCREEN_BACK || screen == KIT_SCREEN_FRONT) {
        st.targetHandle = KIT_SCREEN_BACK;
    } else if (FindGraph(screen)) {
        st.targetHandle = screen;
    } else {
        return -1;
    }
    st.clip = TargetRect();
    return 0;
}

int GetDrawScreen() {
    State& st = S();
    if (st.targetHandle != KIT_SCREEN_BACK && !FindGraph(st.targetHandle)) return KIT_SCREEN_BACK;
    return st.targetHandle;
}

int SetDrawArea(int x1, int y1, int x2, int y2) {
    State& st = S();
    st.clip = Intersect(Rect{x1, y1, x2, y2}, TargetRect());
    return 0;
}

int ClsDrawScreen() {
    // The fill waits until the target is next read or drawn on: a draw that
    // covers it all with opaque pixels makes it needless. The whole back
    // buffer is overwritten: a deferred enlargement of it need not be
    // written first.
    State& st = S();
    const int target = TargetIsBack() ? KIT_SCREEN_BACK : st.targetHandle;
    if (target == KIT_SCREEN_BACK) {
        DropDeferredBack();
    } else {
        ++FindGraph(target)->changes;
    }
    if (st.clearPending != target) SettleClear();  // another target's
    st.clearPending = target;
    return 0;
}

int ScreenFlip() {
    const Image* half = DeferredBackSource();
    if (half && kit::PlatformPresentDoubled(*half)) return 0;
    kit::PlatformPresent(kit::RenderBackBuffer());
    return 0;
}

int ScreenCopy() { return ScreenFlip(); }

int SetDrawBlendMode(int mode, int param) {
    State& st = S();
    if (mode < KIT_BLEND_NONE || mode > KIT_BLEND_MUL) mode = KIT_BLEND_NONE;
    st.blendMode = mode;
    st.blendParam = Clamp255(param);
    return 0;
}

int SetDrawBrightness(int r, int g, int b) {
    State& st = S();
    st.brightR = Clamp255(r);
    st.brightG = Clamp255(g);
    st.brightB = Clamp255(b);
    return 0;
}

unsigned int GetColor(int r, int g, int b) {
    return (unsigned(Clamp255(r)) << 16) | (unsigned(Clamp255(g)) << 8) | unsigned(Clamp255(b));
}
