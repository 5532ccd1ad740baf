// The scalar, SSE2 and AVX2 kernels draw the same pixels: one busy scene
// (every blend mode, keyed / partial / clear pixels, mirrored, rotated and
// stretched draws, shapes, row lengths around the vector widths) drawn with
// each kernel set the processor has, compared with the scalar frame.
#include "render/span.h"
#include "render_fixture.h"

using namespace rtest;
using kit::render::KernelSet;

namespace {

// Draws on a fresh 96 x 64 back buffer.
void BusyScene() {
    uint32_t seed = 11;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    SetTransColor(0, 255, 0);
    for (int y = 0; y < 64; ++y)
        DrawLine(0, y, 96, y, GetColor(y * 4, 255 - y * 3, (y * 37) & 255));
    std::vector<uint32_t> px(41 * 19);
    for (uint32_t& p : px) {
        const uint32_t kind = next(5);
        const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? next(256) : 255;
        p = next(4) == 0 ? 0xFF00FF00u : alpha << 24 | next(0x1000000);
    }
    const int g = MakeImage(41, 19, px);
    for (int mode = KIT_BLEND_NONE; mode <= KIT_BLEND_MUL; ++mode) {
        for (int i = 0; i < 24; ++i) {
            const int param = i % 5 == 0 ? 255 : int(next(256));
            SetDrawBlendMode(mode, param);
            if (i % 3 == 0) SetDrawBrightness(int(next(256)), int(next(256)), int(next(256)));
            const int x = int(next(110)) - 20, y = int(next(80)) - 10, w = 1 + int(next(41));
            DrawRectGraph(x, y, int(next(10)), int(next(6)), w, 1 + int(next(19)), g, i & 1,
                          (i >> 1) & 1);
            DrawRectGraphRotated(x, y, 0, 0, 41, 19, 0.3 + next(200) / 100.0, next(628) / 100.0, g,
                                 i & 1, i & 2);
            DrawStretchGraph(x, y, x + int(next(60)) - 20, y + int(next(40)) - 10, g, i & 1);
            SetDrawBrightness(255, 255, 255);
            DrawBox(x, y, x + int(next(40)), y + int(next(20)), next(0x1000000), i & 1);
            DrawCircle(x, y, int(next(15)), next(0x1000000), 1);
        }
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

// A 24 x 20 cell of one kind of art: every pixel opaque; opaque with keyed
// holes (whole runs of 8 and single pixels); clear (alpha 0) patches; a
// soft rim of partial alpha; nothing but the key.
enum class Art { kOpaque, kHoles, kClearPatches, kSoftRim, kAllKeyed };

int MakeArt(Art art) {
    std::vector<uint32_t> px(24 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) {
            uint32_t p = 0xFF000000u | uint32_t(x * 10) << 16 | uint32_t(y * 12) << 8 | 0x35u;
            if (art == Art::kHoles && ((y % 4 == 1 && x < 8) || (x * 7 + y) % 11 == 0))
                p = 0xFF00FF00u;
            if (art == Art::kClearPatches && y % 3 == 0 && x >= 8) p &= 0x00FFFFFFu;
            if (art == Art::kSoftRim && (x == 0 || y == 0 || x == 23 || y == 19))
                p = (p & 0x00FFFFFFu) | 0x7F000000u;
            if (art == Art::kAllKeyed) p = 0xFF00FF00u;
            px[size_t(y * 24 + x)] = p;
        }
    return MakeImage(24, 20, px);
}

// Cells of every kind drawn plainly with transparency (what a tile layer
// does) at every edge of a fresh 64 x 48 back buffer and inside it,
// mirrored or not, tinted or not, in mode none and in alpha at 255.
void PlainCells() {
    SetTransColor(0, 255, 0);
    for (int y = 0; y < 48; ++y) DrawLine(0, y, 64, y, GetColor(y * 5, 90, 255 - y * 5));
    const int at[][2] = {{20, 14}, {-9, 10}, {50, 12}, {18, -7}, {22, 38}, {-5, -3}, {47, 35}};
    for (Art art : {Art::kOpaque, Art::kHoles, Art::kClearPatches, Art::kSoftRim, Art::kAllKeyed}) {
        const int g = MakeArt(art);
        for (int tint = 0; tint < 2; ++tint)
            for (int turn = 0; turn < 2; ++turn)
                for (int mode = 0; mode < 2; ++mode) {
                    SetDrawBlendMode(mode ? KIT_BLEND_ALPHA : KIT_BLEND_NONE, 255);
                    if (tint) SetDrawBrightness(255, 200, 130);
                    for (const auto& p : at) {
                        // 16 wide (two runs of 8) and 24 less a column
                        // (a masked tail).
                        DrawRectGraph(p[0], p[1], 0, 0, 16, 16, g, 1, turn);
                        DrawRectGraph(p[0] + 3, p[1] + 2, 1, 2, 23, 18, g, 1, turn);
                    }
                    SetDrawBrightness(255, 255, 255);
                    SetDrawBlendMode(KIT_BLEND_NONE, 0);
                }
    }
}

}  // namespace

// Each kernel set the processor has draws `scene` on a fresh w x h back
// buffer; every frame must be the scalar kernels' frame.
class KernelSets : public RenderTest {
protected:
    static void ExpectSameAsScalar(int w, int h, void (*scene)()) {
        const KernelSet best = kit::render::BestKernelSet();
        ASSERT_EQ(kit::render::UseKernelSet(KernelSet::kScalar), KernelSet::kScalar);
        Reset(w, h);
        scene();
        const std::vector<uint32_t> reference = Frame();
        for (KernelSet set : {KernelSet::kSse2, KernelSet::kAvx2}) {
            if (set > best) continue;
            SCOPED_TRACE(int(set));
            ASSERT_EQ(kit::render::UseKernelSet(set), set);
            Reset(w, h);
            scene();
            const std::vector<uint32_t> frame = Frame();
            ASSERT_EQ(frame.size(), reference.size());
            for (size_t i = 0; i < frame.size(); ++i) {
                ASSERT_EQ(frame[i], reference[i]) << "pixel " << i % w << "," << i / w;
            }
        }
        kit::render::UseKernelSet(best);
    }
};

TEST_F(KernelSets, EveryKernelSetDrawsTheSamePixels) { ExpectSameAsScalar(96, 64, BusyScene); }

// The vector kernels copy runs of opaque pixels and skip runs of clear ones
// in plain draws; the scalar kernels blend every pixel. Same frame.
TEST_F(KernelSets, PlainDrawShortcutsMatchTheScalarBlend) {
    ExpectSameAsScalar(64, 48, PlainCells);
}
