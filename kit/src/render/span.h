// Block kernels: every draw reduces to rows of pixels blended into the
// target. Kernels are chosen once per draw (blend mode x transparency x
// brightness), so the per-pixel loop carries no mode switch, and take a
// whole block of rows so the set-up is paid once per draw, not per row.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit::render {

struct SpanParams {
    uint32_t key = 0xFFFFFFFFu;             // 0x00RRGGBB keyed out, or never-matching
    uint32_t param = 255;                   // blend parameter 0..255
    uint32_t br = 255, bg = 255, bb = 255;  // brightness
};

// rows x n pixels: source pixel i of a row is src[i * step], so step -1
// reads a row backwards (mirrored draws) and step 0 repeats one pixel
// (fills). Row r starts at dst + r * dstStride and src + r * srcStride.
struct SpanBlock {
    uint32_t* dst = nullptr;
    const uint32_t* src = nullptr;
    ptrdiff_t dstStride = 0, srcStride = 0;
    int n = 0, rows = 1, step = 1;
};

using BlockFn = void (*)(const SpanBlock& b, const SpanParams& p);

// trans: skip keyed pixels and honour the source alpha; without it every
// source pixel is opaque. bright: apply the brightness. param is the blend
// parameter the draw will pass (a kernel may be specialised for it).
BlockFn PickBlock(int mode, uint32_t param, bool trans, bool bright);

// Fills n pixels with one colour under a blend mode (shapes).
void FillSpan(uint32_t* dst, int n, uint32_t color, int mode, uint32_t param);

// The kernel families, narrowest first. All give identical pixels; the
// widest the processor runs is used unless a test asks for another.
enum class KernelSet { kScalar, kSse2, kAvx2 };
KernelSet BestKernelSet();
// Selects the kernels later draws use; a set the processor lacks falls back
// to the best it has. Returns the set now in use.
KernelSet UseKernelSet(KernelSet set);
KernelSet CurrentKernelSet();

}  // namespace kit::render
