// Row kernels: every draw reduces to rows of pixels blended into the
// target. Kernels are chosen once per draw (blend mode x transparency x
// brightness), so the per-pixel loop carries no mode switch.
#pragma once

#include <cstdint>

namespace kit::render {

struct SpanParams {
    uint32_t key = 0xFFFFFFFFu;  // 0x00RRGGBB keyed out, or never-matching
    uint32_t param = 255;        // blend parameter 0..255
    uint32_t br = 255, bg = 255, bb = 255;  // brightness
};

// Blends n source pixels (src[0], src[step], ...) into dst[0..n).
using RowFn = void (*)(uint32_t* dst, const uint32_t* src, int n, int step,
                       const SpanParams& p);

// trans: skip keyed pixels and honour the source alpha; without it every
// source pixel is opaque. bright: apply the brightness.
RowFn PickRow(int mode, bool trans, bool bright);

// Fills n pixels with one colour under a blend mode (shapes).
void FillSpan(uint32_t* dst, int n, uint32_t color, int mode, uint32_t param);

}  // namespace kit::render
