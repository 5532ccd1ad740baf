// Four pixels at a time in 16-bit lanes (SSE2, every x86-64 processor); the
// same arithmetic as the scalar kernels (bit-identical results), which
// finish each row's last pixels.
#include "span_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit::render {

#if defined(__SSE2__)
namespace {

// src[0], src[step], src[2*step], src[3*step] for step 1, -1 or 0.
inline __m128i Load4(const uint32_t* src, int step) {
    if (step == 1) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    if (step == 0) return _mm_set1_epi32(int(*src));
    return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src - 3)), 0x1B);
}

// round(x / 255) for 0 <= x <= 255*255: ((x + 128) * 257) >> 16 is exact
// over that range (checked exhaustively by the tests through the kernels).
inline __m128i Div255x16(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// floor(x / 255) for 0 <= x <= 255*255: ((x + 1) * 257) >> 16.
inline __m128i Div255Floorx16(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

template <int Mode>
inline __m128i Combine16(__m128i d, __m128i s, __m128i a) {
    const __m128i k255 = _mm_set1_epi16(255);
    if (Mode == KIT_BLEND_NONE || Mode == KIT_BLEND_ALPHA) {
        return Div255x16(
            _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(k255, a))));
    }
    if (Mode == KIT_BLEND_MUL) {
        const __m128i f =
            _mm_sub_epi16(k255, Div255x16(_mm_mullo_epi16(_mm_sub_epi16(k255, s), a)));
        return Div255Floorx16(_mm_mullo_epi16(d, f));
    }
    return Div255x16(_mm_mullo_epi16(s, a));  // scaled source for add / sub
}

template <int Mode, bool Trans, bool Bright>
void Row(uint32_t* dst, const uint32_t* src, int n, int step, const SpanParams& p) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    const __m128i key = _mm_set1_epi32(int(p.key));
    const __m128i all255 = _mm_set1_epi32(255);
    const __m128i param = _mm_set1_epi32(int(p.param));
    const __m128i param16 = _mm_set1_epi16(short(p.param));
    const __m128i bright = _mm_set_epi16(255, short(p.br), short(p.bg), short(p.bb), 255,
                                         short(p.br), short(p.bg), short(p.bb));
    int i = 0;
    for (; i + 4 <= n; i += 4, src += 4 * step) {
        __m128i s = Load4(src, step);
        // Effective alpha per pixel (32-bit lanes, 0..255).
        __m128i a = all255;
        if (Trans) {
            a = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(s, rgb), key),
                                 _mm_srli_epi32(s, 24));
        }
        if (Mode != KIT_BLEND_NONE) {
            a = Trans ? Div255x16(_mm_mullo_epi16(a, param)) : param;
        }
        if (Bright) {
            const __m128i lo = Div255x16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), bright));
            const __m128i hi = Div255x16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), bright));
            s = _mm_packus_epi16(lo, hi);
        }
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        if (Mode == KIT_BLEND_NONE && !Trans) {
            _mm_storeu_si128(out, _mm_or_si128(s, opaque));
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
        // No branches on the pixels: the mix of clear, partial and opaque
        // pixels changes from row to row of a sprite, and mispredicted
        // shortcuts cost more than the arithmetic.
        __m128i alo = param16, ahi = param16;
        if (Trans) {
            // Alpha in every byte of its pixel, then widened with the pixels.
            a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
            a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
            alo = _mm_unpacklo_epi8(a, zero);
            ahi = _mm_unpackhi_epi8(a, zero);
        }
        __m128i r =
            _mm_packus_epi16(Combine16<Mode>(dlo, slo, alo), Combine16<Mode>(dhi, shi, ahi));
        if (Mode == KIT_BLEND_ADD) r = _mm_adds_epu8(d, r);
        if (Mode == KIT_BLEND_SUB) r = _mm_subs_epu8(d, r);
        _mm_storeu_si128(out, _mm_or_si128(r, opaque));
    }
    if (i < n) ScalarRow<Mode, Trans, Bright>(dst + i, src, n - i, step, p);
}

template <int Mode, bool Trans, bool Bright>
struct Sse2Kernel {
    static void Run(const SpanBlock& b, const SpanParams& p) {
        uint32_t* dst = b.dst;
        const uint32_t* src = b.src;
        for (int r = 0; r < b.rows; ++r, dst += b.dstStride, src += b.srcStride) {
            if (b.step < -1 || b.step > 1) {
                ScalarRow<Mode, Trans, Bright>(dst, src, b.n, b.step, p);
            } else {
                Row<Mode, Trans, Bright>(dst, src, b.n, b.step, p);
            }
        }
    }
};

}  // namespace

BlockFn PickSse2(int mode, bool trans, bool bright) {
    return PickKernel<Sse2Kernel>(mode, trans, bright);
}

#else

BlockFn PickSse2(int, bool, bool) { return nullptr; }

#endif

}  // namespace kit::render
