// Shared by the kernel files: the one-pixel-at-a-time row (the reference
// the vector kernels match bit for bit, and their tail) and the table from
// run-time mode and flags to a compiled kernel.
#pragma once

#include "blend.h"
#include "kit/DxLib.h"
#include "span.h"

namespace kit::render {

template <int Mode, bool Trans, bool Bright>
inline void ScalarRow(uint32_t* dst, const uint32_t* src, int n, int step, const SpanParams& p) {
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

// K<Mode, Trans, Bright>::Run for a run-time mode and flags.
template <template <int, bool, bool> class K, int Mode>
BlockFn PickFlags(bool trans, bool bright) {
    if (trans) return bright ? K<Mode, true, true>::Run : K<Mode, true, false>::Run;
    return bright ? K<Mode, false, true>::Run : K<Mode, false, false>::Run;
}

template <template <int, bool, bool> class K>
BlockFn PickKernel(int mode, bool trans, bool bright) {
    switch (mode) {
        case KIT_BLEND_ALPHA: return PickFlags<K, KIT_BLEND_ALPHA>(trans, bright);
        case KIT_BLEND_ADD: return PickFlags<K, KIT_BLEND_ADD>(trans, bright);
        case KIT_BLEND_SUB: return PickFlags<K, KIT_BLEND_SUB>(trans, bright);
        case KIT_BLEND_MUL: return PickFlags<K, KIT_BLEND_MUL>(trans, bright);
        default: return PickFlags<K, KIT_BLEND_NONE>(trans, bright);
    }
}

// One picker per instruction set; the SSE2 and AVX2 ones return nullptr
// where the compiler cannot build them.
BlockFn PickScalar(int mode, bool trans, bool bright);
BlockFn PickSse2(int mode, bool trans, bool bright);
BlockFn PickAvx2(int mode, bool trans, bool bright);

}  // namespace kit::render
