// Eight pixels at a time for processors with AVX2, chosen at run time. Same
// results as the scalar kernels, bit for bit. A row's last pixels go through
// the same code with masked loads and stores, so no row falls back to
// narrower kernels.
#include "span_kernels.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KIT_AVX2 __attribute__((target("avx2")))
#define KIT_HAS_AVX2_KERNELS 1
#endif

namespace kit::render {

#if defined(KIT_HAS_AVX2_KERNELS)
namespace {

// round(x / 255) for 0 <= x <= 255*255 in 16-bit lanes:
// ((x + 128) * 257) >> 16 is exact over that range.
KIT_AVX2 inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// floor(x / 255) for 0 <= x <= 255*255: ((x + 1) * 257) >> 16.
KIT_AVX2 inline __m256i Div255Floorx16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_set1_epi16(257));
}

// Add / sub / mul per 16-bit channel lane, with the alpha a in each lane.
template <int Mode>
KIT_AVX2 inline __m256i Combine16(__m256i d, __m256i s, __m256i a) {
    const __m256i k255 = _mm256_set1_epi16(255);
    if (Mode == KIT_BLEND_MUL) {
        const __m256i f =
            _mm256_sub_epi16(k255, Div255x16(_mm256_mullo_epi16(_mm256_sub_epi16(k255, s), a)));
        return Div255Floorx16(_mm256_mullo_epi16(d, f));
    }
    return Div255x16(_mm256_mullo_epi16(s, a));  // scaled source for add / sub
}

// round((s*a + d*(255-a)) / 255) per byte, for pixel bytes interleaved
// with the weights (a, 255-a). maddubs multiplies unsigned by signed bytes,
// so the pixels go in offset by -128: the sum is then s*a + d*(255-a) -
// 128*255, which always fits in 16 bits, and adding 32768 (a flip of the
// top bit) turns it into the x + 128 that Div255x16 would add itself.
KIT_AVX2 inline __m256i AlphaHalf(__m256i weights, __m256i pixels) {
    const __m256i sum =
        _mm256_xor_si256(_mm256_maddubs_epi16(weights, pixels), _mm256_set1_epi16(-32768));
    return _mm256_mulhi_epu16(sum, _mm256_set1_epi16(257));
}

// The 8 pixels with each colour channel scaled by bright / 255 (bright:
// the 16-bit factors of one pixel's four channels, 255 for alpha, twice).
KIT_AVX2 inline __m256i Tint8(__m256i s, __m256i bright) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), bright));
    const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), bright));
    return _mm256_packus_epi16(lo, hi);
}

KIT_AVX2 inline __m256i BrightFactors(const SpanParams& p) {
    return _mm256_set_epi16(255, short(p.br), short(p.bg), short(p.bb), 255, short(p.br),
                            short(p.bg), short(p.bb), 255, short(p.br), short(p.bg), short(p.bb),
                            255, short(p.br), short(p.bg), short(p.bb));
}

// All ones in the lanes of the first k pixels (0 <= k <= 8).
KIT_AVX2 inline __m256i FirstLanes(int k) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

template <int Mode, bool Trans, bool Bright>
struct Avx2Kernel {
    // Constants, set up once per block.
    __m256i zero, opaque, rgb, key, all255, param, param16, bright, spread, flip;
    __m256i uniformW;  // (param, 255-param) byte pairs

    KIT_AVX2 explicit Avx2Kernel(const SpanParams& p) {
        zero = _mm256_setzero_si256();
        opaque = _mm256_set1_epi32(int(0xFF000000u));
        rgb = _mm256_set1_epi32(0x00FFFFFF);
        key = _mm256_set1_epi32(int(p.key));
        all255 = _mm256_set1_epi32(255);
        param = _mm256_set1_epi32(int(p.param));
        param16 = _mm256_set1_epi16(short(p.param));
        bright = BrightFactors(p);
        // Byte 0 of each pixel copied to its four bytes.
        spread = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 0, 0, 0, 0, 4,
                                  4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
        flip = _mm256_set1_epi8(-128);
        uniformW = _mm256_set1_epi16(short(p.param | (255 - p.param) << 8));
    }

    // The 8 source pixels s blended over d. No branches on the pixels: the
    // mix of clear, partial and opaque pixels changes from row to row of a
    // sprite, and mispredicted shortcuts cost more than the arithmetic.
    KIT_AVX2 __m256i Blend8(__m256i d, __m256i s) const {
        // Effective alpha per pixel (32-bit lanes, 0..255).
        __m256i a = all255;
        if (Trans) {
            a = _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_and_si256(s, rgb), key),
                                    _mm256_srli_epi32(s, 24));
        }
        if (Mode != KIT_BLEND_NONE) a = Trans ? Div255x16(_mm256_mullo_epi16(a, param)) : param;
        if (Bright) s = Tint8(s, bright);
        if (Mode == KIT_BLEND_NONE && !Trans) return _mm256_or_si256(s, opaque);
        if (Mode == KIT_BLEND_NONE || Mode == KIT_BLEND_ALPHA) {
            // Clear pixels (a = 0) come out as d, opaque ones as s.
            __m256i wlo = uniformW, whi = uniformW;
            if (Trans) {
                const __m256i wa = _mm256_shuffle_epi8(a, spread);
                const __m256i wna = _mm256_xor_si256(wa, _mm256_set1_epi8(-1));
                wlo = _mm256_unpacklo_epi8(wa, wna);
                whi = _mm256_unpackhi_epi8(wa, wna);
            }
            const __m256i sx = _mm256_xor_si256(s, flip), dx = _mm256_xor_si256(d, flip);
            const __m256i lo = AlphaHalf(wlo, _mm256_unpacklo_epi8(sx, dx));
            const __m256i hi = AlphaHalf(whi, _mm256_unpackhi_epi8(sx, dx));
            return _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque);
        }
        // Add, sub, mul: a clear pixel scales the source to nothing (or the
        // multiplier to 1), so it leaves d as it was.
        __m256i alo = param16, ahi = param16;
        if (Trans) {
            const __m256i wa = _mm256_shuffle_epi8(a, spread);
            alo = _mm256_unpacklo_epi8(wa, zero);
            ahi = _mm256_unpackhi_epi8(wa, zero);
        }
        const __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
        __m256i r;
        if (Mode == KIT_BLEND_MUL) {
            const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
            r = _mm256_packus_epi16(Combine16<Mode>(dlo, slo, alo), Combine16<Mode>(dhi, shi, ahi));
        } else {
            r = _mm256_packus_epi16(Combine16<Mode>(zero, slo, alo),
                                    Combine16<Mode>(zero, shi, ahi));
            r = Mode == KIT_BLEND_ADD ? _mm256_adds_epu8(d, r) : _mm256_subs_epu8(d, r);
        }
        return _mm256_or_si256(r, opaque);
    }

    // Eight pixels src[0], src[step], ... for step 1, -1 or 0.
    KIT_AVX2 static __m256i Load8(const uint32_t* src, int step) {
        if (step == 1) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
        if (step == 0) return _mm256_set1_epi32(int(*src));
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - 7));
        return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }

    // Plain draws with transparency: 8 pixels all opaque replace the
    // target (tinted under a brightness); 8 all clear leave it. Tiles and
    // the bodies and margins of sprites are mostly such runs, and the test
    // costs less than the blend it skips even where it fails (the blend
    // arithmetic, not the branch, was what a tile layer spent its time on).
    // Returns false for a mixed run, which is blended.
    KIT_AVX2 bool PlainRun(__m256i* at, __m256i s) const {
        const __m256i ones = _mm256_cmpeq_epi32(zero, zero);
        const __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(s, rgb), key);
        const __m256i a = _mm256_srli_epi32(s, 24);
        if (_mm256_testc_si256(_mm256_andnot_si256(keyed, _mm256_cmpeq_epi32(a, all255)), ones)) {
            _mm256_storeu_si256(at, Bright ? Tint8(s, bright) : s);
            return true;
        }
        return _mm256_testc_si256(_mm256_or_si256(keyed, _mm256_cmpeq_epi32(a, zero)), ones);
    }

    KIT_AVX2 void RunRow(uint32_t* dst, const uint32_t* src, int n, int step) const {
        int i = 0;
        for (; i + 8 <= n; i += 8, src += 8 * step) {
            __m256i* at = reinterpret_cast<__m256i*>(dst + i);
            const __m256i s = Load8(src, step);
            if (Mode == KIT_BLEND_NONE && Trans && PlainRun(at, s)) continue;
            _mm256_storeu_si256(at, Blend8(_mm256_loadu_si256(at), s));
        }
        if (i == n) return;
        // The last 1..7 pixels: loaded through a mask (the other lanes
        // clear), blended, and stored through the mask.
        const int k = n - i;
        const __m256i mask = FirstLanes(k);
        int* at = reinterpret_cast<int*>(dst + i);
        _mm256_maskstore_epi32(
            at, mask, Blend8(_mm256_maskload_epi32(at, mask), LoadPart(src, step, k, mask)));
    }

    // src[0], src[step], ... src[(k-1)*step] in the lanes that mask selects.
    KIT_AVX2 static __m256i LoadPart(const uint32_t* src, int step, int k, __m256i mask) {
        if (step == 1) return _mm256_maskload_epi32(reinterpret_cast<const int*>(src), mask);
        if (step == 0) return _mm256_and_si256(_mm256_set1_epi32(int(*src)), mask);
        // Backwards (mirrored draws at a clip edge, rare): gathered by hand.
        alignas(32) uint32_t part[8] = {};
        for (int j = 0; j < k; ++j) part[j] = src[-j];
        return _mm256_load_si256(reinterpret_cast<const __m256i*>(part));
    }

    KIT_AVX2 static void Run(const SpanBlock& b, const SpanParams& p) {
        if (b.step < -1 || b.step > 1) {
            for (int r = 0; r < b.rows; ++r) {
                ScalarRow<Mode, Trans, Bright>(b.dst + r * b.dstStride, b.src + r * b.srcStride,
                                               b.n, b.step, p);
            }
            return;
        }
        if (Mode == KIT_BLEND_NONE && Trans && b.step == 1) {
            RunPlainForward(b, p);
            return;
        }
        const Avx2Kernel k(p);
        uint32_t* dst = b.dst;
        const uint32_t* src = b.src;
        for (int r = 0; r < b.rows; ++r, dst += b.dstStride, src += b.srcStride)
            k.RunRow(dst, src, b.n, b.step);
    }

    // Plain draws read forwards (tile layers, most sprites): RunRow's loop
    // with PlainRun's tests inline and only their constants held, so none
    // is made again per row or per run of 8.
    KIT_AVX2 static void RunPlainForward(const SpanBlock& b, const SpanParams& p) {
        const Avx2Kernel k(p);
        const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF), key = _mm256_set1_epi32(int(p.key));
        const __m256i zero = _mm256_setzero_si256(), all255 = _mm256_set1_epi32(255);
        const __m256i ones = _mm256_cmpeq_epi32(zero, zero), bright = BrightFactors(p);
        const int whole = b.n & ~7;
        uint32_t* dst = b.dst;
        const uint32_t* src = b.src;
        for (int r = 0; r < b.rows; ++r, dst += b.dstStride, src += b.srcStride) {
            for (int i = 0; i < whole; i += 8) {
                const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
                __m256i* at = reinterpret_cast<__m256i*>(dst + i);
                const __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(s, rgb), key);
                const __m256i a = _mm256_srli_epi32(s, 24);
                if (_mm256_testc_si256(_mm256_andnot_si256(keyed, _mm256_cmpeq_epi32(a, all255)),
                                       ones)) {
                    _mm256_storeu_si256(at, Bright ? Tint8(s, bright) : s);
                } else if (!_mm256_testc_si256(_mm256_or_si256(keyed, _mm256_cmpeq_epi32(a, zero)),
                                               ones)) {
                    _mm256_storeu_si256(at, k.Blend8(_mm256_loadu_si256(at), s));
                }
            }
            if (whole < b.n) k.RunRow(dst + whole, src + whole, b.n - whole, 1);
        }
    }
};

}  // namespace

BlockFn PickAvx2(int mode, bool trans, bool bright) {
    static const bool supported = __builtin_cpu_supports("avx2");
    if (!supported) return nullptr;
    return PickKernel<Avx2Kernel>(mode, trans, bright);
}

#else

BlockFn PickAvx2(int, bool, bool) { return nullptr; }

#endif

}  // namespace kit::render
