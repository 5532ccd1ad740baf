#include "span.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "blend.h"
#include "kit/DxLib.h"

namespace kit::render {
namespace {

template <int Mode, bool Trans, bool Bright>
void RowScalar(uint32_t* dst, const uint32_t* src, int n, int step, const SpanParams& p) {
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


#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes; the same arithmetic as the scalar
// kernels (bit-identical results), which finish each row's last pixels.

inline __m128i Load4(const uint32_t* src, int step) {
    if (step == 1) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src - 3)), 0x1B);
}

// round(x / 255) for 0 <= x <= 255*255: ((x + 128) * 257) >> 16 is exact
// over that range (checked exhaustively by the tests through the kernels).
inline __m128i Div255x16(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

template <int Mode>
inline __m128i Combine16(__m128i d, __m128i s, __m128i a) {
    const __m128i k255 = _mm_set1_epi16(255);
    if (Mode == KIT_BLEND_NONE || Mode == KIT_BLEND_ALPHA) {
        return Div255x16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(k255, a))));
    }
    if (Mode == KIT_BLEND_MUL) {
        const __m128i f = _mm_sub_epi16(k255, Div255x16(_mm_mullo_epi16(_mm_sub_epi16(k255, s), a)));
        return Div255x16(_mm_mullo_epi16(d, f));
    }
    return Div255x16(_mm_mullo_epi16(s, a));  // scaled source for add / sub
}

template <int Mode, bool Trans, bool Bright>
void Row(uint32_t* dst, const uint32_t* src, int n, int step, const SpanParams& p) {
    if (step != 1 && step != -1) return RowScalar<Mode, Trans, Bright>(dst, src, n, step, p);
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    const __m128i key = _mm_set1_epi32(int(p.key));
    const __m128i all255 = _mm_set1_epi32(255);
    const __m128i param = _mm_set1_epi32(int(p.param));
    const __m128i param16 = _mm_set1_epi16(short(p.param));
    const __m128i bright = _mm_set_epi16(255, short(p.br), short(p.bg), short(p.bb), 255, short(p.br),
                                         short(p.bg), short(p.bb));
    int i = 0;
    for (; i + 4 <= n; i += 4, src += 4 * step) {
        __m128i s = Load4(src, step);
        // Effective alpha per pixel (32-bit lanes, 0..255).
        __m128i a = all255;
        if (Trans) {
            a = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(s, rgb), key), _mm_srli_epi32(s, 24));
        }
        if (Mode != KIT_BLEND_NONE) {
            a = Trans ? Div255x16(_mm_mullo_epi16(a, param)) : param;
        }
        const int none = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
        if (none == 0xFFFF) continue;
        if (Bright) {
            const __m128i lo = Div255x16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), bright));
            const __m128i hi = Div255x16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), bright));
            s = _mm_packus_epi16(lo, hi);
        }
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(out);
        if (Mode == KIT_BLEND_NONE || Mode == KIT_BLEND_ALPHA) {
            // Only fully clear or fully opaque pixels: a select, no arithmetic.
            const __m128i full = _mm_cmpeq_epi32(a, all255);
            if ((_mm_movemask_epi8(full) | none) == 0xFFFF) {
                const __m128i sel = _mm_or_si128(_mm_and_si128(full, _mm_or_si128(s, opaque)),
                                                 _mm_andnot_si128(full, d));
                _mm_storeu_si128(out, sel);
                continue;
            }
        }
        const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
        __m128i r;
        const __m128i uniform = _mm_cmpeq_epi32(a, param);
        if (Mode != KIT_BLEND_NONE && (_mm_movemask_epi8(uniform) | none) == 0xFFFF) {
            // Every drawn pixel at the blend parameter (opaque art): blend
            // with the broadcast parameter, keep the clear pixels.
            r = _mm_packus_epi16(Combine16<Mode>(dlo, slo, param16), Combine16<Mode>(dhi, shi, param16));
            if (Mode == KIT_BLEND_ADD) r = _mm_adds_epu8(d, r);
            if (Mode == KIT_BLEND_SUB) r = _mm_subs_epu8(d, r);
            r = _mm_or_si128(_mm_and_si128(uniform, r), _mm_andnot_si128(uniform, d));
        } else {
            // Alpha in every byte of its pixel, then widened with the pixels.
            a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
            a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
            const __m128i alo = _mm_unpacklo_epi8(a, zero), ahi = _mm_unpackhi_epi8(a, zero);
            r = _mm_packus_epi16(Combine16<Mode>(dlo, slo, alo), Combine16<Mode>(dhi, shi, ahi));
            if (Mode == KIT_BLEND_ADD) r = _mm_adds_epu8(d, r);
            if (Mode == KIT_BLEND_SUB) r = _mm_subs_epu8(d, r);
        }
        _mm_storeu_si128(out, _mm_or_si128(r, opaque));
    }
    if (i < n) RowScalar<Mode, Trans, Bright>(dst + i, src, n - i, step, p);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same kernel eight pixels wide for processors with AVX2, chosen at run
// time; it hands the last pixels of a row to the four-pixel kernel.
#define KIT_AVX2 __attribute__((target("avx2")))
#define KIT_HAS_AVX2_KERNELS 1

KIT_AVX2 inline __m256i Load8(const uint32_t* src, int step) {
    if (step == 1) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - 7));
    return _mm256_permutevar8x32_epi32(v, _mm256_set_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

KIT_AVX2 inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

template <int Mode>
KIT_AVX2 inline __m256i Combine16(__m256i d, __m256i s, __m256i a) {
    const __m256i k255 = _mm256_set1_epi16(255);
    if (Mode == KIT_BLEND_NONE || Mode == KIT_BLEND_ALPHA) {
        return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s, a),
                                          _mm256_mullo_epi16(d, _mm256_sub_epi16(k255, a))));
    }
    if (Mode == KIT_BLEND_MUL) {
        const __m256i f = _mm256_sub_epi16(k255, Div255x16(_mm256_mullo_epi16(_mm256_sub_epi16(k255, s), a)));
        return Div255x16(_mm256_mullo_epi16(d, f));
    }
    return Div255x16(_mm256_mullo_epi16(s, a));
}

template <int Mode>
KIT_AVX2 inline __m256i Finish(__m256i d, __m256i s, __m256i alo, __m256i ahi) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    __m256i r = _mm256_packus_epi16(Combine16<Mode>(dlo, slo, alo), Combine16<Mode>(dhi, shi, ahi));
    if (Mode == KIT_BLEND_ADD) r = _mm256_adds_epu8(d, r);
    if (Mode == KIT_BLEND_SUB) r = _mm256_subs_epu8(d, r);
    return r;
}

template <int Mode, bool Trans, bool Bright>
KIT_AVX2 void RowAvx2(uint32_t* dst, const uint32_t* src, int n, int step, const SpanParams& p) {
    if (step != 1 && step != -1) return RowScalar<Mode, Trans, Bright>(dst, src, n, step, p);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(int(0xFF000000u));
    const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i key = _mm256_set1_epi32(int(p.key));
    const __m256i all255 = _mm256_set1_epi32(255);
    const __m256i param = _mm256_set1_epi32(int(p.param));
    const __m256i param16 = _mm256_set1_epi16(short(p.param));
    const __m256i bright = _mm256_set_epi16(255, short(p.br), short(p.bg), short(p.bb), 255, short(p.br),
                                            short(p.bg), short(p.bb), 255, short(p.br), short(p.bg),
                                            short(p.bb), 255, short(p.br), short(p.bg), short(p.bb));
    int i = 0;
    for (; i + 8 <= n; i += 8, src += 8 * step) {
        __m256i s = Load8(src, step);
        __m256i a = all255;
        if (Trans) {
            a = _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_and_si256(s, rgb), key), _mm256_srli_epi32(s, 24));
        }
        if (Mode != KIT_BLEND_NONE) {
            a = Trans ? Div255x16(_mm256_mullo_epi16(a, param)) : param;
        }
        const unsigned none = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)));
        if (none == 0xFFFFFFFFu) continue;
        if (Bright) {
            const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), bright));
            const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), bright));
            s = _mm256_packus_epi16(lo, hi);
        }
        __m256i* out = reinterpret_cast<__m256i*>(dst + i);
        const __m256i d = _mm256_loadu_si256(out);
        if (Mode == KIT_BLEND_NONE || Mode == KIT_BLEND_ALPHA) {
            const __m256i full = _mm256_cmpeq_epi32(a, all255);
            if ((unsigned(_mm256_movemask_epi8(full)) | none) == 0xFFFFFFFFu) {
                _mm256_storeu_si256(out, _mm256_blendv_epi8(d, _mm256_or_si256(s, opaque), full));
                continue;
            }
        }
        __m256i r;
        const __m256i uniform = _mm256_cmpeq_epi32(a, param);
        if (Mode != KIT_BLEND_NONE && (unsigned(_mm256_movemask_epi8(uniform)) | none) == 0xFFFFFFFFu) {
            r = _mm256_blendv_epi8(d, Finish<Mode>(d, s, param16, param16), uniform);
        } else {
            a = _mm256_or_si256(a, _mm256_slli_epi32(a, 8));
            a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
            r = Finish<Mode>(d, s, _mm256_unpacklo_epi8(a, zero), _mm256_unpackhi_epi8(a, zero));
        }
        _mm256_storeu_si256(out, _mm256_or_si256(r, opaque));
    }
    if (i < n) Row<Mode, Trans, Bright>(dst + i, src, n - i, step, p);
}
#endif

#else
template <int Mode, bool Trans, bool Bright>
void Row(uint32_t* dst, const uint32_t* src, int n, int step, const SpanParams& p) {
    RowScalar<Mode, Trans, Bright>(dst, src, n, step, p);
}
#endif

template <int Mode>
RowFn PickFor(bool trans, bool bright) {
#if defined(KIT_HAS_AVX2_KERNELS)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        if (trans) return bright ? RowAvx2<Mode, true, true> : RowAvx2<Mode, true, false>;
        return bright ? RowAvx2<Mode, false, true> : RowAvx2<Mode, false, false>;
    }
#endif
    if (trans) return bright ? Row<Mode, true, true> : Row<Mode, true, false>;
    return bright ? Row<Mode, false, true> : Row<Mode, false, false>;
}

}  // namespace

RowFn PickRow(int mode, bool trans, bool bright) {
    switch (mode) {
    case KIT_BLEND_ALPHA: return PickFor<KIT_BLEND_ALPHA>(trans, bright);
    case KIT_BLEND_ADD: return PickFor<KIT_BLEND_ADD>(trans, bright);
    case KIT_BLEND_SUB: return PickFor<KIT_BLEND_SUB>(trans, bright);
    case KIT_BLEND_MUL: return PickFor<KIT_BLEND_MUL>(trans, bright);
    default: return PickFor<KIT_BLEND_NONE>(trans, bright);
    }
}

void FillSpan(uint32_t* dst, int n, uint32_t color, int mode, uint32_t param) {
    const uint32_t s = color | 0xFF000000u;
    if (mode == KIT_BLEND_NONE || (mode == KIT_BLEND_ALPHA && param == 255)) {
        std::fill(dst, dst + n, s);
        return;
    }
    if (param == 0 && mode != KIT_BLEND_MUL) return;
    switch (mode) {
    case KIT_BLEND_ALPHA: {
        // src*a is the same for every pixel: fold it once.
        const uint32_t na = 255 - param;
        const uint32_t srb = (s & kLanes) * param;
        const uint32_t sg = ((s >> 8) & 0xFFu) * param;
        for (int i = 0; i < n; ++i) {
            const uint32_t d = dst[i];
            const uint32_t rb = Div255Lanes(srb + (d & kLanes) * na);
            const uint32_t g = Div255Lanes(sg + ((d >> 8) & 0xFFu) * na);
            dst[i] = 0xFF000000u | rb | (g << 8);
        }
        return;
    }
    case KIT_BLEND_ADD:
    case KIT_BLEND_SUB: {
        uint32_t rb, g;
        ScaleLanes(s, param, rb, g);
        if (mode == KIT_BLEND_ADD) {
            for (int i = 0; i < n; ++i) dst[i] = AddScaled(dst[i], rb, g);
        } else {
            for (int i = 0; i < n; ++i) dst[i] = SubScaled(dst[i], rb, g);
        }
        return;
    }
    default:
        for (int i = 0; i < n; ++i) dst[i] = BlendMul(dst[i], s, param);
        return;
    }
}

}  // namespace kit::render
