#include "span.h"

#include <algorithm>

#include "span_kernels.h"

namespace kit::render {
namespace {

KernelSet Detect() {
    if (PickAvx2(KIT_BLEND_NONE, false, false)) return KernelSet::kAvx2;
    if (PickSse2(KIT_BLEND_NONE, false, false)) return KernelSet::kSse2;
    return KernelSet::kScalar;
}

KernelSet& Current() {
    static KernelSet set = BestKernelSet();
    return set;
}

}  // namespace

KernelSet BestKernelSet() {
    static const KernelSet best = Detect();
    return best;
}

KernelSet UseKernelSet(KernelSet set) {
    Current() = std::min(set, BestKernelSet());
    return Current();
}

KernelSet CurrentKernelSet() { return Current(); }

BlockFn PickBlock(int mode, uint32_t param, bool trans, bool bright) {
    // Alpha at 255 is the plain draw: pixel alpha alone decides, and the
    // plain kernels have a select-only path for opaque art.
    if (mode == KIT_BLEND_ALPHA && param == 255) mode = KIT_BLEND_NONE;
    // Draws come in long runs of one kind (a tile layer): the last pick is
    // kept.
    static KernelSet lastSet;
    static int lastMode = -1;
    static bool lastTrans, lastBright;
    static BlockFn last = nullptr;
    if (mode == lastMode && trans == lastTrans && bright == lastBright && Current() == lastSet)
        return last;
    switch (Current()) {
        case KernelSet::kAvx2: last = PickAvx2(mode, trans, bright); break;
        case KernelSet::kSse2: last = PickSse2(mode, trans, bright); break;
        default: last = PickScalar(mode, trans, bright);
    }
    lastSet = Current();
    lastMode = mode;
    lastTrans = trans;
    lastBright = bright;
    return last;
}

void FillSpan(uint32_t* dst, int n, uint32_t color, int mode, uint32_t param) {
    const uint32_t s = color | 0xFF000000u;
    if (mode == KIT_BLEND_NONE || (mode == KIT_BLEND_ALPHA && param == 255)) {
        std::fill(dst, dst + n, s);
        return;
    }
    if (param == 0 && mode != KIT_BLEND_MUL) return;
    // An opaque source pixel repeated (step 0) through the graph kernels:
    // the same formulas as an opaque graph drawn under this blend.
    SpanParams p;
    p.param = param;
    SpanBlock b;
    b.dst = dst;
    b.src = &s;
    b.n = n;
    b.step = 0;
    PickBlock(mode, param, false, false)(b, p);
}

}  // namespace kit::render
