// The rotated-draw gather eight pixels at a time with AVX2's gather loads.
// Positions are kept in 32-bit lanes: it is only picked for walks whose
// positions stay in [0, 2^32), indices always lie inside the image, and
// 32-bit wrapping arithmetic is exact for any value that ends in those
// ranges, so every lane fetches the pixel the scalar gather would.
#include "gather.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KIT_AVX2 __attribute__((target("avx2")))
#define KIT_HAS_AVX2_GATHER 1
#endif

namespace kit::render {

#if defined(KIT_HAS_AVX2_GATHER)
namespace {

// The low 32 bits, as a lane value.
inline int Lane(long long v) { return int(uint32_t(uint64_t(v))); }

template <int Dir>
KIT_AVX2 inline __m256i Indices(__m256i base, __m256i stride, __m256i u, __m256i v, __m128i shift) {
    const __m256i row =
        _mm256_add_epi32(base, _mm256_mullo_epi32(_mm256_srl_epi32(v, shift), stride));
    const __m256i col = _mm256_srl_epi32(u, shift);
    return Dir > 0 ? _mm256_add_epi32(row, col) : _mm256_sub_epi32(row, col);
}

template <int Dir>
KIT_AVX2 void Gather(uint32_t* out, int n, const CellWalk& w) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i base = _mm256_set1_epi32(Lane(w.base)),
                  stride = _mm256_set1_epi32(Lane(w.stride));
    const __m128i shift = _mm_cvtsi32_si128(w.shift);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(Lane(w.u)),
                                 _mm256_mullo_epi32(lane, _mm256_set1_epi32(Lane(w.du))));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(Lane(w.v)),
                                 _mm256_mullo_epi32(lane, _mm256_set1_epi32(Lane(w.dv))));
    const __m256i du8 = _mm256_set1_epi32(Lane(w.du * 8)), dv8 = _mm256_set1_epi32(Lane(w.dv * 8));
    const int* px = reinterpret_cast<const int*>(w.px);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i idx = Indices<Dir>(base, stride, u, v, shift);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_i32gather_epi32(px, idx, 4));
        u = _mm256_add_epi32(u, du8);
        v = _mm256_add_epi32(v, dv8);
    }
    if (i == n) return;
    // Lanes past the end hold positions outside the cell: masked off.
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
    const __m256i idx = Indices<Dir>(base, stride, u, v, shift);
    const __m256i got = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), px, idx, mask, 4);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), mask, got);
}

KIT_AVX2 void GatherAvx2(uint32_t* out, int n, const CellWalk& w) {
    if (w.dir > 0) {
        Gather<1>(out, n, w);
    } else {
        Gather<-1>(out, n, w);
    }
}

}  // namespace

GatherFn Avx2Gather() { return __builtin_cpu_supports("avx2") ? GatherAvx2 : nullptr; }

#else

GatherFn Avx2Gather() { return nullptr; }

#endif

}  // namespace kit::render
