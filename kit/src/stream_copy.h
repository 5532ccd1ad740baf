// Copying pixels into a large picture that is written now and read only
// later (a whole screen): stores that bypass the cache spare reading each
// line of the target in first, and leave the cache to what is still in use.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit {

inline void StreamCopy(uint32_t* __restrict out, const uint32_t* __restrict src, int n) {
    int x = 0;
#if defined(__SSE2__)
    for (; x < n && (reinterpret_cast<uintptr_t>(out + x) & 15) != 0; ++x) out[x] = src[x];
    for (; x + 4 <= n; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)));
#endif
    for (; x < n; ++x) out[x] = src[x];
}

// After the last StreamCopy of a picture: the copies are complete before
// anything reads or shows it.
inline void StreamCopyDone() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace kit
