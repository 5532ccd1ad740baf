/*
 * Chooses between the per-pixel gather and the AVX2 one. It falls back to GatherScalar when
 * positions may pass 2^32, when the kernel set is not AVX2, or when no AVX2 gather is available.
 */
#include "gather.h"

#include "span.h"

namespace kit::render {

void GatherScalar(uint32_t* out, int n, const CellWalk& w) {
    long long u = w.u, v = w.v;
    for (int i = 0; i < n; ++i, u += w.du, v += w.dv) {
        out[i] = w.px[w.base + (v >> w.shift) * w.stride + w.dir * (u >> w.shift)];
    }
}

GatherFn PickGather(long long uEnd, long long vEnd) {
    // The vector gather keeps positions in 32-bit lanes.
    const bool fits32 = uEnd <= (1ll << 32) && vEnd <= (1ll << 32);
    if (fits32 && CurrentKernelSet() == KernelSet::kAvx2) {
        if (GatherFn f = Avx2Gather()) return f;
    }
    return GatherScalar;
}

}  // namespace kit::render
