// An exact 2x enlargement of a row of pixels: each source pixel twice, side
// by side. Used by the stretch draw, the deferred whole-screen doubling and
// the window's present.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit {

// out[2i] = out[2i + 1] = src[i] | alpha for i < n.
inline void DoubleRow(uint32_t* __restrict out, const uint32_t* __restrict src, int n,
                      uint32_t alpha) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi32(static_cast<int>(alpha));
    for (; x + 4 <= n; x += 4) {
        __m128i v = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x), _mm_unpacklo_epi32(v, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x + 4), _mm_unpackhi_epi32(v, v));
    }
#endif
    for (; x < n; ++x) out[2 * x] = out[2 * x + 1] = src[x] | alpha;
}

}  // namespace kit
