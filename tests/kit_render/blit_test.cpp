// Unscaled and stretched graph draws: placement, clipping, mirroring,
// colour key.
#include <climits>

#include "render/doubled_back.h"
#include "render/render_state.h"
#include "render_fixture.h"

using namespace rtest;

namespace {

// The obvious per-pixel draw of a cell (opaque, no blend), for comparison.
void ReferenceRect(std::vector<uint32_t>& frame, int fw, int fh, int cx1, int cy1, int cx2, int cy2,
                   long long x, long long y, int srcX, int srcY, int w, int h, int iw, int ih,
                   bool turn) {
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const int ix = srcX + c, iy = srcY + r;
            if (ix < 0 || iy < 0 || ix >= iw || iy >= ih) continue;
            const long long sx = turn ? x + w - 1 - c : x + c, sy = y + r;
            if (sx < cx1 || sy < cy1 || sx >= cx2 || sy >= cy2 || sx >= fw || sy >= fh) continue;
            frame[size_t(sy * fw + sx)] = PatternAt(ix, iy) & 0xFFFFFFu;
        }
    }
}

struct ClipCase {
    const char* what;
    int x, y, srcX, srcY, w, h;
};

// Clip rectangle (4, 3)-(20, 15) on a 32 x 24 screen; the graph is 6 x 5.
const ClipCase kClipCases[] = {
    {"inside", 8, 6, 0, 0, 6, 5},
    {"over the left edge", 1, 6, 0, 0, 6, 5},
    {"over the right edge", 17, 6, 0, 0, 6, 5},
    {"over the top edge", 8, 0, 0, 0, 6, 5},
    {"over the bottom edge", 8, 13, 0, 0, 6, 5},
    {"over a corner", 18, 13, 0, 0, 6, 5},
    {"exactly outside left", -2, 6, 0, 0, 6, 5},
    {"exactly outside right", 20, 6, 0, 0, 6, 5},
    {"fully outside the screen", 40, 30, 0, 0, 6, 5},
    {"absurd coordinates", INT_MAX - 2, INT_MIN + 1, 0, 0, 6, 5},
    {"sub-rectangle", 8, 6, 2, 1, 3, 3},
    {"source reaching past the image", 8, 6, 3, 2, 6, 6},
    {"source starting before the image", 8, 6, -2, -1, 5, 4},
    {"source entirely outside the image", 8, 6, 7, 0, 3, 3},
    {"negative size", 8, 6, 0, 0, -3, 2},
};

}  // namespace

TEST_F(RenderTest, RectDrawsClipAtEveryEdgeAndMirrorInPlace) {
    for (int turn = 0; turn < 2; ++turn) {
        for (const ClipCase& c : kClipCases) {
            SCOPED_TRACE(std::string(c.what) + (turn ? " mirrored" : ""));
            Reset(32, 24);
            const int g = MakePattern(6, 5);
            SetDrawArea(4, 3, 20, 15);
            FillBack(0x101010);
            std::vector<uint32_t> want = Frame();
            EXPECT_EQ(DrawRectGraph(c.x, c.y, c.srcX, c.srcY, c.w, c.h, g, 1, turn), 0);
            ReferenceRect(want, 32, 24, 4, 3, 20, 15, c.x, c.y, c.srcX, c.srcY, c.w, c.h, 6, 5,
                          turn);
            EXPECT_EQ(Frame(), want);
        }
    }
}

TEST_F(RenderTest, MirroredCellKeepsItsScreenRectangle) {
    const int g = MakeImage(3, 1, {0xFF000000u | kRed, 0xFF000000u | kGreen, 0xFF000000u | kBlue});
    DrawRectGraph(5, 2, 0, 0, 3, 1, g, 0, 1);
    EXPECT_EQ(Px(4, 2), 0u);
    EXPECT_EQ(Px(5, 2), kBlue);
    EXPECT_EQ(Px(6, 2), kGreen);
    EXPECT_EQ(Px(7, 2), kRed);
    EXPECT_EQ(Px(8, 2), 0u);
}

TEST_F(RenderTest, ColourKeyAppliesOnlyToTransparentDraws) {
    SetTransColor(0, 255, 0);
    const int keyed = MakeImage(2, 1, {0xFF000000u | kGreen, 0xFF000000u | kRed});
    SetTransColor(255, 0, 0);  // later key changes do not touch made graphs
    FillBack(kBlue);
    DrawGraph(0, 0, keyed, 1);
    DrawGraph(0, 1, keyed, 0);
    EXPECT_EQ(Px(0, 0), kBlue);
    EXPECT_EQ(Px(1, 0), kRed);
    EXPECT_EQ(Px(0, 1), kGreen);
    EXPECT_EQ(Px(1, 1), kRed);
}

TEST_F(RenderTest, NoColourKeyBeforeSetTransColor) {
    const int g = MakeImage(1, 1, {0xFF000000u});
    FillBack(kBlue);
    DrawGraph(0, 0, g, 1);
    EXPECT_EQ(Px(0, 0), 0u);
}

TEST_F(RenderTest, StretchIsNearestNeighbourAndCanMirror) {
    const int g = MakeImage(
        2, 2, {0xFF000000u | kRed, 0xFF000000u | kGreen, 0xFF000000u | kBlue, 0xFFFFFFFFu});
    DrawStretchGraph(0, 0, 4, 4, g, 0);
    const uint32_t want[4][4] = {{kRed, kRed, kGreen, kGreen},
                                 {kRed, kRed, kGreen, kGreen},
                                 {kBlue, kBlue, 0xFFFFFF, 0xFFFFFF},
                                 {kBlue, kBlue, 0xFFFFFF, 0xFFFFFF}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Px(x, y), want[y][x]) << x << "," << y;
    // 2 -> 3 columns reads source columns 0, 1, 1 (pixel centres);
    // right-to-left shows exactly that row reversed.
    DrawStretchGraph(6, 4, 9, 7, g, 0);
    DrawStretchGraph(9, 0, 6, 3, g, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Px(6 + i, 0), Px(8 - i, 4)) << i;
        EXPECT_EQ(Px(6 + i, 2), Px(8 - i, 6)) << i;
    }
    EXPECT_EQ(Px(6, 4), kRed);
    EXPECT_EQ(Px(7, 4), kGreen);
    EXPECT_EQ(Px(8, 4), kGreen);
    DrawStretchGraph(20, 0, 20, 5, g, 0);  // zero width: nothing
    EXPECT_EQ(Px(20, 0), 0u);
}

TEST_F(RenderTest, StretchDoublesAWholeScreenExactly) {
    Reset(64, 48);
    const int off = MakeDrawableGraph(32, 24);
    ASSERT_EQ(SetDrawScreen(off), 0);
    for (int i = 0; i < 24; ++i) DrawLine(0, i, 32, i, GetColor(i * 10, 255 - i * 10, i), 1);
    DrawCircle(16, 12, 7, GetColor(255, 255, 0), 1);
    const std::vector<uint32_t> small = kit::render::FindGraph(off)->img.px;
    SetDrawScreen(KIT_SCREEN_BACK);
    DrawStretchGraph(0, 0, 64, 48, off, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(Px(x, y), small[size_t(y / 2 * 32 + x / 2)] & 0xFFFFFFu) << x << "," << y;
}

// A whole-screen doubling is kept as its source until the back buffer is
// needed. Whatever comes next must see exactly the enlargement as it was
// drawn: later draws into the source graph don't show, a draw onto the back
// buffer lands on top of it, a clear replaces it.
TEST_F(RenderTest, DeferredDoublingReadsAsTheEnlargementItWas) {
    Reset(64, 48);
    const int off = MakeDrawableGraph(32, 24);
    ASSERT_EQ(SetDrawScreen(off), 0);
    for (int i = 0; i < 24; ++i) DrawLine(0, i, 32, i, GetColor(i * 10, 255 - i * 10, i), 1);
    const std::vector<uint32_t> small = kit::render::FindGraph(off)->img.px;
    auto enlarged = [&](int x, int y) { return small[size_t(y / 2 * 32 + x / 2)] & 0xFFFFFFu; };
    enum class Next { Read, DrawIntoSource, DrawOnBack, Clear, StretchAgain };
    for (Next next :
         {Next::Read, Next::DrawIntoSource, Next::DrawOnBack, Next::Clear, Next::StretchAgain}) {
        SCOPED_TRACE(static_cast<int>(next));
        SetDrawScreen(KIT_SCREEN_BACK);
        FillBack(kBlue);
        DrawStretchGraph(0, 0, 64, 48, off, 0);
        ASSERT_NE(kit::render::DeferredBackSource(), nullptr);  // the fast form was taken
        switch (next) {
            case Next::Read: break;
            case Next::DrawIntoSource:
                SetDrawScreen(off);
                DrawBox(0, 0, 32, 24, GetColor(255, 255, 255), 1);
                SetDrawScreen(KIT_SCREEN_BACK);
                break;
            case Next::DrawOnBack: DrawBox(10, 10, 12, 12, GetColor(255, 255, 255), 1); break;
            case Next::Clear: ClsDrawScreen(); break;
            case Next::StretchAgain: DrawStretchGraph(0, 0, 64, 48, off, 0); break;
        }
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                uint32_t want = enlarged(x, y);
                if (next == Next::Clear) want = 0;
                if (next == Next::DrawOnBack && x >= 10 && x < 12 && y >= 10 && y < 12)
                    want = 0xFFFFFF;
                ASSERT_EQ(Px(x, y), want) << x << "," << y;
            }
        kit::render::FindGraph(off)->img.px = small;  // the source as it was, for the next case
    }
}

// Anything short of a plain, unclipped, exact whole-screen doubling is drawn
// at once.
TEST_F(RenderTest, OnlyAPlainWholeScreenDoublingIsDeferred) {
    const struct {
        const char* what;
        void (*before)();
        int x1, y1, x2, y2, graphW, trans;
    } cases[] = {
        {"plain (deferred)", [] {}, 0, 0, 64, 48, 32, 0},
        {"colour key", [] {}, 0, 0, 64, 48, 32, 1},
        {"mirrored", [] {}, 64, 0, 0, 48, 32, 0},
        {"offset", [] {}, 1, 0, 65, 48, 32, 0},
        {"not twice the width", [] {}, 0, 0, 64, 48, 31, 0},
        {"clipped", [] { SetDrawArea(0, 0, 63, 48); }, 0, 0, 64, 48, 32, 0},
        {"blended", [] { SetDrawBlendMode(KIT_BLEND_ALPHA, 128); }, 0, 0, 64, 48, 32, 0},
        {"tinted", [] { SetDrawBrightness(255, 200, 255); }, 0, 0, 64, 48, 32, 0},
        {"onto a graph", [] { SetDrawScreen(MakeDrawableGraph(64, 48)); }, 0, 0, 64, 48, 32, 0},
    };
    for (const auto& c : cases) {
        Reset(64, 48);
        const int g = MakePattern(c.graphW, 24);
        c.before();
        DrawStretchGraph(c.x1, c.y1, c.x2, c.y2, g, c.trans);
        EXPECT_EQ(kit::render::DeferredBackSource() != nullptr, c.what[0] == 'p') << c.what;
    }
}

// Twice the width takes a path of its own; every visible pixel must still be
// the source pixel under its centre, whatever column the clip or the
// picture's left edge starts the row at and however many pixels it holds.
TEST_F(RenderTest, StretchAtTwiceTheWidthMatchesTheNearestPixelUnderClips) {
    Reset(64, 24);
    const struct {
        int w, left, clipX1, clipX2;
    } cases[] = {
        {13, 0, 0, 64},   // odd source width: an odd pixel count per row
        {13, -3, 0, 64},  // starts at an odd column of the enlarged picture
        {20, 1, 5, 38},   // clipped on both sides, odd start
        {20, 2, 6, 9},    // a few pixels, fewer than one vector
        {31, -1, 0, 64},  // clipped by the screen's right edge
    };
    for (const auto& c : cases) {
        SetDrawArea(0, 0, 64, 24);
        FillBack(0);
        SetDrawArea(c.clipX1, 0, c.clipX2, 24);
        std::vector<uint32_t> px;  // every pixel different
        for (int i = 0; i < c.w * 5; ++i) px.push_back(0xFF000000u | uint32_t(i * 2654435 + 1));
        const int g = MakeImage(c.w, 5, px);
        const int dw = 2 * c.w, dh = 20;
        DrawStretchGraph(c.left, 2, c.left + dw, 2 + dh, g, 0);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 64; ++x) {
                const int k = x - c.left, r = y - 2;
                const bool in =
                    x >= c.clipX1 && x < c.clipX2 && k >= 0 && k < dw && r >= 0 && r < dh;
                const uint32_t want = in ? px[size_t((2 * r + 1) * 5 / (2 * dh) * c.w +
                                                     (2 * k + 1) * c.w / (2 * dw))] &
                                               0xFFFFFFu
                                         : 0u;
                ASSERT_EQ(Px(x, y), want)
                    << "w " << c.w << " left " << c.left << " at " << x << "," << y;
            }
        DeleteGraph(g);
    }
}
