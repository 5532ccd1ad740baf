// The one-pixel-at-a-time kernels: the reference, and the fallback on
// processors without SSE2.
#include "span_kernels.h"

namespace kit::render {
namespace {

template <int Mode, bool Trans, bool Bright>
struct ScalarKernel {
    static void Run(const SpanBlock& b, const SpanParams& p) {
        uint32_t* dst = b.dst;
        const uint32_t* src = b.src;
        for (int r = 0; r < b.rows; ++r, dst += b.dstStride, src += b.srcStride) {
            ScalarRow<Mode, Trans, Bright>(dst, src, b.n, b.step, p);
        }
    }
};

}  // namespace

BlockFn PickScalar(int mode, bool trans, bool bright) {
    return PickKernel<ScalarKernel>(mode, trans, bright);
}

}  // namespace kit::render
