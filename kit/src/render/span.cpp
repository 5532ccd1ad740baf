#include "span.h"

#include <algorithm>

#include "blend.h"
#include "kit/DxLib.h"

namespace kit::render {
namespace {

template <int Mode, bool Trans, bool Bright>
void Row(uint32_t* dst, const uint32_t* src, int n, int step, const SpanParams& p) {
    const uint32_t param = p.param;
    for (int i = 0; i < n; ++i, src += step) {
        uint32_t s = *src;
        uint32_t a = 255;
        if (Trans) {
            a = (s & 0x00FFFFFFu) == p.key ? 0 : s >> 24;
            if (a == 0) continue;
        }
        if (Bright) s = Tint(s, p.br, p.bg, p.bb);
        if (Mode == KIT_BLEND_NONE) {
            dst[i] = a == 255 ? (s | 0xFF000000u) : BlendAlpha(dst[i], s, a);
            continue;
        }
        const uint32_t ea = a == 255 ? param : Div255(a * param);
        if (Mode == KIT_BLEND_ALPHA) {
            dst[i] = ea == 255 ? (s | 0xFF000000u) : BlendAlpha(dst[i], s, ea);
        } else if (Mode == KIT_BLEND_ADD) {
            dst[i] = BlendAdd(dst[i], s, ea);
        } else if (Mode == KIT_BLEND_SUB) {
            dst[i] = BlendSub(dst[i], s, ea);
        } else {
            dst[i] = BlendMul(dst[i], s, ea);
        }
    }
}

template <int Mode>
RowFn PickFor(bool trans, bool bright) {
    if (trans) return bright ? Row<Mode, true, true> : Row<Mode, true, false>;
    return bright ? Row<Mode, false, true> : Row<Mode, false, false>;
}

}  // namespace

RowFn PickRow(int mode, bool trans, bool bright) {
    switch (mode) {
    case KIT_BLEND_ALPHA: return PickFor<KIT_BLEND_ALPHA>(trans, bright);
    case KIT_BLEND_ADD: return PickFor<KIT_BLEND_ADD>(trans, bright);
    case KIT_BLEND_SUB: return PickFor<KIT_BLEND_SUB>(trans, bright);
    case KIT_BLEND_MUL: return PickFor<KIT_BLEND_MUL>(trans, bright);
    default: return PickFor<KIT_BLEND_NONE>(trans, bright);
    }
}

void FillSpan(uint32_t* dst, int n, uint32_t color, int mode, uint32_t param) {
    const uint32_t s = color | 0xFF000000u;
    if (mode == KIT_BLEND_NONE || (mode == KIT_BLEND_ALPHA && param == 255)) {
        std::fill(dst, dst + n, s);
        return;
    }
    if (param == 0 && mode != KIT_BLEND_MUL) return;
    switch (mode) {
    case KIT_BLEND_ALPHA: {
        // src*a is the same for every pixel: fold it once.
        const uint32_t na = 255 - param;
        const uint32_t srb = (s & kLanes) * param;
        const uint32_t sg = ((s >> 8) & 0xFFu) * param;
        for (int i = 0; i < n; ++i) {
            const uint32_t d = dst[i];
            const uint32_t rb = Div255Lanes(srb + (d & kLanes) * na);
            const uint32_t g = Div255Lanes(sg + ((d >> 8) & 0xFFu) * na);
            dst[i] = 0xFF000000u | rb | (g << 8);
        }
        return;
    }
    case KIT_BLEND_ADD:
    case KIT_BLEND_SUB: {
        uint32_t rb, g;
        ScaleLanes(s, param, rb, g);
        if (mode == KIT_BLEND_ADD) {
            for (int i = 0; i < n; ++i) dst[i] = AddScaled(dst[i], rb, g);
        } else {
            for (int i = 0; i < n; ++i) dst[i] = SubScaled(dst[i], rb, g);
        }
        return;
    }
    default:
        for (int i = 0; i < n; ++i) dst[i] = BlendMul(dst[i], s, param);
        return;
    }
}

}  // namespace kit::render
