// Blend modes, brightness and clamping, through shapes and graph draws.
#include <algorithm>
#include <cmath>

#include "render/blend.h"
#include "render_fixture.h"

using namespace rtest;

namespace {

// Packs the channels as 0x00RRGGBB, with red in bits 16 to 23 and the alpha byte left at zero;
// callers OR in 0xFF000000 where a graph pixel needs to be opaque. For example, Rgb(200, 100, 0)
// is 0xC86400.
uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Rounds to the nearest integer, with halves going up. For example, 200 * 128 = 25600 gives
// 100.39, so the result is 100.
int RoundDiv255(int v) { return int(std::lround(v / 255.0)); }

// Reference per channel, straight from the documented formulas.
int RefChannel(int mode, int d, int s, int a) {
    // d is the destination channel, s the source channel and a the effective alpha from 0 to 255.
    // For the "alpha half" case on red, (200 * 128 + 0 * 127) / 255 rounds to 100.
    switch (mode) {
        case KIT_BLEND_ALPHA: return RoundDiv255(s * a + d * (255 - a));
        case KIT_BLEND_ADD: return std::min(255, d + RoundDiv255(s * a));
        case KIT_BLEND_SUB: return std::max(0, d - RoundDiv255(s * a));
        case KIT_BLEND_MUL:
            // The darkening factor is rounded, but the final product is truncated. With s = 248
            // and a = 255, the factor is 255 - 7 = 248. Then 200 * 248 / 255 = 194.5 gives 194,
            // and 18 gives 17.5, which truncates to 17.
            return d * (255 - RoundDiv255((255 - s) * a)) / 255;  // truncated product
        // Every other mode, NONE included, yields the source channel unchanged.
        default: return s;
    }
}

// Describes one case: a label, the mode and parameter given to SetDrawBlendMode, the background
// fill, the drawn colour, and the result every drawn pixel must show.
struct BlendCase {
    const char* what;
    int mode, param;
    uint32_t bg, src, expected;
};

// Expected values follow RefChannel once the parameter is held to 0..255. In "sub scaled", red
// loses 200 * 128 / 255 = 100 and reaches 0, while green loses 50. A parameter of 310 acts as 255,
// and unknown mode 99 acts like NONE.
const BlendCase kCases[] = {
    {"alpha half", KIT_BLEND_ALPHA, 128, Rgb(0, 50, 255), Rgb(200, 100, 0), Rgb(100, 75, 127)},
    {"alpha 255 is opaque", KIT_BLEND_ALPHA, 255, Rgb(0, 50, 255), Rgb(200, 100, 0),
     Rgb(200, 100, 0)},
    {"alpha 0 is invisible", KIT_BLEND_ALPHA, 0, Rgb(0, 50, 255), Rgb(200, 100, 0),
     Rgb(0, 50, 255)},
    {"add", KIT_BLEND_ADD, 128, Rgb(100, 200, 250), Rgb(200, 100, 0), Rgb(200, 250, 250)},
    {"add saturates", KIT_BLEND_ADD, 255, Rgb(100, 100, 100), Rgb(200, 200, 200),
     Rgb(255, 255, 255)},
    {"sub floors at 0", KIT_BLEND_SUB, 255, Rgb(100, 100, 100), Rgb(30, 200, 0), Rgb(70, 0, 100)},
    {"sub scaled", KIT_BLEND_SUB, 128, Rgb(100, 100, 100), Rgb(200, 100, 0), Rgb(0, 50, 100)},
    {"mul full", KIT_BLEND_MUL, 255, Rgb(200, 100, 50), Rgb(128, 255, 0), Rgb(100, 100, 0)},
    {"mul half black", KIT_BLEND_MUL, 128, Rgb(200, 200, 200), Rgb(0, 0, 0), Rgb(99, 99, 99)},
    {"mul darkens a little", KIT_BLEND_MUL, 255, Rgb(200, 200, 200), Rgb(248, 248, 248),
     Rgb(194, 194, 194)},
    {"mul keeps darkening dark values", KIT_BLEND_MUL, 255, Rgb(18, 1, 255), Rgb(248, 248, 248),
     Rgb(17, 0, 248)},
    {"none ignores param", KIT_BLEND_NONE, 7, Rgb(1, 2, 3), Rgb(200, 100, 0), Rgb(200, 100, 0)},
    {"param above 255 clamps", KIT_BLEND_ALPHA, 310, Rgb(0, 50, 255), Rgb(200, 100, 0),
     Rgb(200, 100, 0)},
    {"negative param clamps to 0", KIT_BLEND_ADD, -5, Rgb(10, 20, 30), Rgb(200, 100, 0),
     Rgb(10, 20, 30)},
    {"unknown mode draws opaque", 99, 128, Rgb(10, 20, 30), Rgb(200, 100, 0), Rgb(200, 100, 0)},
};

}  // namespace

// The same colour is drawn five ways along row 0: a box at x 0 to 1, a pixel at 2, the 2 x 1 graph
// with the transparent flag at 3 to 4, the graph without it at 5 to 6, and an unrotated rotation
// at 7 to 8. Every path must blend identically.
TEST_F(RenderTest, EveryBlendModeOnAKnownBackground) {
    for (const BlendCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The graph pixels have alpha 0xFF, so only the blend parameter changes the result on the
        // transparent path.
        const int g = MakeImage(2, 1, {0xFF000000u | c.src, 0xFF000000u | c.src});
        FillBack(c.bg);
        SetDrawBlendMode(c.mode, c.param);
        DrawBox(0, 0, 2, 1, c.src, 1);        // shape
        DrawPixel(2, 0, c.src);               // pixel
        DrawGraph(3, 0, g, 1);                // graph, transparent path
        DrawGraph(5, 0, g, 0);                // graph, opaque path
        DrawRotaGraph(8, 1, 1.0, 0.0, g, 1);  // gathered path: (7,0)-(9,1)
        // Puts the plain mode back so that the next case's fill starts from it.
        SetDrawBlendMode(KIT_BLEND_NONE, 0);
        for (int x = 0; x < 9; ++x) EXPECT_EQ(Px(x, 0), c.expected) << "x=" << x;
        // (9, 0) and (0, 1) lie just outside every draw, which shows that the rotated draw stays
        // in its 2 x 1 footprint.
        EXPECT_EQ(Px(9, 0), c.bg);
        EXPECT_EQ(Px(0, 1), c.bg);
    }
}

TEST(BlendKernels, MatchTheDocumentedFormulasChannelByChannel) {
    using namespace kit::render;
    // Covers every product of two 8-bit values, up to 255 * 255 = 65025.
    for (int x = 0; x <= 255 * 255; ++x) {
        ASSERT_EQ(int(Div255(uint32_t(x))), RoundDiv255(x)) << x;
        ASSERT_EQ(int(Div255Floor(uint32_t(x))), x / 255) << x;
    }
    // Walks the mode constants from ALPHA to MUL. Any value not matched by ALPHA, ADD or SUB goes
    // to BlendMul through the default branch.
    for (int mode = KIT_BLEND_ALPHA; mode <= KIT_BLEND_MUL; ++mode) {
        for (int s = 0; s < 256; s += 1) {
            // s covers all 256 values, while d and a step by 5 and 3. Both steps still reach 255,
            // since 255 = 51 * 5 = 85 * 3.
            for (int d = 0; d < 256; d += 5) {
                for (int a = 0; a < 256; a += 3) {
                    // Each channel gets its own values so lane mix-ups show.
                    const int s2 = 255 - s, d2 = (d * 7) & 255, s3 = (s * 13) & 255, d3 = 255 - d;
                    // Both pixels carry alpha 0xFF, and the kernel output must keep it.
                    const uint32_t src = 0xFF000000u | Rgb(s, s2, s3),
                                   dst = 0xFF000000u | Rgb(d, d2, d3);
                    uint32_t out = 0;
                    switch (mode) {
                        case KIT_BLEND_ALPHA: out = BlendAlpha(dst, src, uint32_t(a)); break;
                        case KIT_BLEND_ADD: out = BlendAdd(dst, src, uint32_t(a)); break;
                        case KIT_BLEND_SUB: out = BlendSub(dst, src, uint32_t(a)); break;
                        default: out = BlendMul(dst, src, uint32_t(a)); break;
                    }
                    // Red is built from (d, s), green from (d2, s2) and blue from (d3, s3).
                    const uint32_t want =
                        0xFF000000u | Rgb(RefChannel(mode, d, s, a), RefChannel(mode, d2, s2, a),
                                          RefChannel(mode, d3, s3, a));
                    ASSERT_EQ(out, want)
                        << "mode " << mode << " s " << s << " d " << d << " a " << a;
                }
            }
        }
    }
}

// A brightness of (128, 255, 0) halves red, keeps green and drops blue, so (200, 100, 50) becomes
// (100, 100, 0).
TEST_F(RenderTest, BrightnessTintsGraphsBeforeBlendingButNotShapes) {
    const int g = MakeImage(1, 1, {0xFF000000u | Rgb(200, 100, 50)});
    SetDrawBrightness(128, 255, 0);
    DrawGraph(0, 0, g, 1);
    SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
    // 100 * 128 / 255 = 50.2 rounds to 50.
    DrawGraph(1, 0, g, 1);  // tinted (100, 100, 0), then half over black
    // A shape ignores brightness, so 200, 100 and 50 at alpha 128 become 100, 50 and 25.
    DrawBox(2, 0, 3, 1, Rgb(200, 100, 50), 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    // Brightness is still set here, yet the circle centre keeps its full colour.
    DrawCircle(5, 5, 1, Rgb(200, 100, 50), 1);
    EXPECT_EQ(Px(0, 0), Rgb(100, 100, 0));
    EXPECT_EQ(Px(1, 0), Rgb(50, 50, 0));
    EXPECT_EQ(Px(2, 0), Rgb(100, 50, 25));  // shape: untinted, half over black
    EXPECT_EQ(Px(5, 5), Rgb(200, 100, 50));
}

TEST_F(RenderTest, AbsurdBrightnessAndColoursClamp) {
    // Each component is held to 0..255, so -2 becomes 0 and 300 becomes 255.
    EXPECT_EQ(GetColor(-2, 300, 128), Rgb(0, 255, 128));
    EXPECT_EQ(GetColor(247, 247, 247), Rgb(247, 247, 247));
    // A blue of 1 must not vanish from the packed value.
    EXPECT_NE(GetColor(0, 0, 1), 0u);
    const int g = MakeImage(1, 1, {0xFFFFFFFFu});
    // Brightness is clamped the same way, and white scaled by (0, 255, 128) gives (0, 255, 128).
    SetDrawBrightness(-10, 999, 128);
    DrawGraph(0, 0, g, 0);
    EXPECT_EQ(Px(0, 0), Rgb(0, 255, 128));
}

TEST_F(RenderTest, PixelAlphaCombinesWithTheBlendParameter) {
    // A half-transparent pixel drawn at alpha 128: effective 64/255.
    const int g = MakeImage(1, 1, {0x80000000u | Rgb(255, 255, 255)});
    // The pixel alpha 128 combined with parameter 128 gives 16384 / 255 = 64.25, which rounds to
    // 64. White over black at 64 is 64.
    SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
    DrawGraph(0, 0, g, 1);
    // The alpha is 128 * 255 / 255 = 128, so 0 + 128 = 128.
    SetDrawBlendMode(KIT_BLEND_ADD, 255);
    DrawGraph(1, 0, g, 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    // In NONE, a transparent draw still applies the pixel's own alpha of 128.
    DrawGraph(2, 0, g, 1);
    DrawGraph(3, 0, g, 0);  // without the transparent flag alpha is ignored
    EXPECT_EQ(Px(0, 0), Rgb(64, 64, 64));
    EXPECT_EQ(Px(1, 0), Rgb(128, 128, 128));
    EXPECT_EQ(Px(2, 0), Rgb(128, 128, 128));
    EXPECT_EQ(Px(3, 0), Rgb(255, 255, 255));
}

TEST_F(RenderTest, WideRowsMatchThePerPixelFormulaInEveryPath) {
    // Rows long enough for the four-pixel kernels, with clear, keyed,
    // partial and opaque pixels mixed, checked against the formulas.
    constexpr int W = 37, H = 3;
    // A fixed seed makes the same rows on every run.
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of this power-of-two generator repeat quickly, so they are dropped.
        return seed >> 8;
    };
    std::vector<uint32_t> src(W * H), bg(W * H);
    for (uint32_t& p : src) {
        // Kind 0 is clear, kinds 1 and 3 are opaque and kind 2 has a random partial alpha, so
        // about half of the pixels are opaque.
        const uint32_t kind = next() % 4;
        const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? next() & 0xFF : 255;
        p = alpha << 24 | (next() & 0xFFFFFF);
        // One pixel in five becomes opaque key green, whatever alpha was picked.
        if (next() % 5 == 0) p = 0xFF00FF00u;  // key colour
    }
    for (uint32_t& p : bg) p = next() & 0xFFFFFF;
    for (int mode = KIT_BLEND_NONE; mode <= KIT_BLEND_MUL; ++mode) {
        for (int trans = 0; trans < 2; ++trans) {
            for (int bright = 0; bright < 2; ++bright) {
                for (int turn = 0; turn < 2; ++turn) {
                    SCOPED_TRACE(testing::Message() << "mode " << mode << " trans " << trans
                                                    << " bright " << bright << " turn " << turn);
                    Reset(W, H);
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) DrawPixel(x, y, bg[size_t(y * W + x)]);
                    // The key must be set before MakeImage, because keying happens when a graph is
                    // made.
                    SetTransColor(0, 255, 0);
                    const int g = MakeImage(W, H, src);
                    // When bright is 0, every factor is 255 and the tint leaves colours as they
                    // are.
                    const int br = bright ? 200 : 255, bgr = bright ? 90 : 255,
                              bb = bright ? 13 : 255;
                    SetDrawBrightness(br, bgr, bb);
                    SetDrawBlendMode(mode, 170);
                    DrawRectGraph(0, 0, 0, 0, W, H, g, trans, turn);
                    for (int y = 0; y < H; ++y) {
                        for (int x = 0; x < W; ++x) {
                            // A mirrored draw reads source column W - 1 - x for screen column x.
                            uint32_t s = src[size_t(y * W + (turn ? W - 1 - x : x))];
                            const uint32_t d = bg[size_t(y * W + x)];
                            int a = 255;
                            // Only transparent draws look at alpha and the key: a key pixel gives
                            // 0, and other pixels give their stored alpha.
                            if (trans) a = (s & 0xFFFFFF) == 0x00FF00 ? 0 : int(s >> 24);
                            // Outside NONE the parameter scales alpha, so 255 becomes 170 and 128
                            // becomes 85.
                            if (mode != KIT_BLEND_NONE) a = RoundDiv255(a * 170);
                            // The tint is listed blue first because c = 0 is the lowest byte.
                            const int tint[3] = {bb, bgr, br};
                            uint32_t want = 0;
                            for (int c = 0; c < 3; ++c) {
                                const int sc = RoundDiv255(int((s >> (8 * c)) & 0xFF) * tint[c]);
                                const int dc = int((d >> (8 * c)) & 0xFF);
                                // NONE with a partial alpha behaves as alpha blending. At a = 255
                                // that returns the tinted source exactly.
                                const int m = mode == KIT_BLEND_NONE ? KIT_BLEND_ALPHA : mode;
                                want |= uint32_t(a == 0 ? dc : RefChannel(m, dc, sc, a)) << (8 * c);
                            }
                            ASSERT_EQ(Px(x, y), want)
                                << x << "," << y << std::hex << " src " << s << " dst " << d;
                        }
                    }
                }
            }
        }
    }
}
