// Rotated and scaled draws: exact pixels at right angles and integer
// scales, agreement with the unscaled draw, clipping.
#include <array>
#include <climits>
#include <cmath>

#include "render_fixture.h"

using namespace rtest;

namespace {

// Each colour sits in its own channel, so a misplaced pixel shows which source corner it came
// from.
constexpr uint32_t A = 0x110000, B = 0x002200, C = 0x000033, D = 0x444444;

// Source layout is A B on the top row and C D below, all opaque.
int MakeQuad2x2() {
    return MakeImage(2, 2, {0xFF000000u | A, 0xFF000000u | B, 0xFF000000u | C, 0xFF000000u | D});
}

// The 4 x 4 block around (8, 8)-(12, 12), row by row.
std::vector<uint32_t> Block() {
    std::vector<uint32_t> out;
    for (int y = 8; y < 12; ++y)
        for (int x = 8; x < 12; ++x) out.push_back(Px(x, y));
    return out;
}

}  // namespace

TEST_F(RenderTest, RotatedRightAnglesAreExact) {
    struct Case {
        const char* what;
        double angle;
        int turn;
        uint32_t tl, tr, bl, br;  // pixels (9,9) (10,9) (9,10) (10,10)
    } cases[] = {
        {"0", 0.0, 0, A, B, C, D},      {"90 clockwise", M_PI / 2, 0, C, A, D, B},
        {"180", M_PI, 0, D, C, B, A},   {"-90", -M_PI / 2, 0, B, D, A, C},
        {"mirror", 0.0, 1, B, A, D, C}, {"mirror then 90", M_PI / 2, 1, D, B, C, A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(32, 24);
        const int g = MakeQuad2x2();
        // With w = 2 the left edge is 10 - (2 + 1) / 2 = 9, so the cell covers 9..10 on both axes
        // and the ring around it must stay black.
        DrawRectGraphRotated(10, 10, 0, 0, 2, 2, 1.0, c.angle, g, 0, c.turn);
        // Example for 90 clockwise: the source's bottom-left C moves to the top-left and A to the
        // top-right.
        const std::vector<uint32_t> want = {0, 0,    0,    0,  //
                                            0, c.tl, c.tr, 0,  //
                                            0, c.bl, c.br, 0,  //
                                            0, 0,    0,    0};
        EXPECT_EQ(Block(), want);
    }
}

TEST_F(RenderTest, RotaGraphScaleTwoAndHalf) {
    const int g = MakeQuad2x2();
    // Scale 2 turns the 2 x 2 cell into 4 x 4 at 8..11, each source pixel becoming a 2 x 2 block.
    DrawRotaGraph(10, 10, 2.0, 0.0, g, 0);
    const std::vector<uint32_t> want = {A, A, B, B, A, A, B, B, C, C, D, D, C, C, D, D};
    EXPECT_EQ(Block(), want);
    // The pixels just left of and below the block stay black.
    EXPECT_EQ(Px(7, 8), 0u);
    EXPECT_EQ(Px(12, 11), 0u);

    Reset(32, 24);
    const int p = MakePattern(4, 4);
    DrawRotaGraph(10, 10, 0.5, 0.0, p, 0);  // samples columns/rows 1 and 3
    EXPECT_EQ(Px(9, 9), PatternAt(1, 1) & 0xFFFFFFu);
    EXPECT_EQ(Px(10, 9), PatternAt(3, 1) & 0xFFFFFFu);
    EXPECT_EQ(Px(9, 10), PatternAt(1, 3) & 0xFFFFFFu);
    EXPECT_EQ(Px(10, 10), PatternAt(3, 3) & 0xFFFFFFu);
    EXPECT_EQ(Px(8, 9), 0u);
    EXPECT_EQ(Px(11, 10), 0u);
}

TEST_F(RenderTest, UnrotatedCellMatchesTheRectDraw) {
    // The cell's centre sits on the point; an odd size puts the extra
    // column (row) on the left (top): left = x - (w + 1) / 2.
    for (int w = 1; w <= 5; ++w) {
        for (int h = 1; h <= 4; ++h) {
            for (int turn = 0; turn < 2; ++turn) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " turn " << turn);
                Reset(32, 24);
                const int g = MakePattern(8, 8);
                // Example w = 3, h = 3: left 10 - 2 = 8 and top 9 - 2 = 7, the same cell the
                // rotated draw centres on (10, 9).
                DrawRectGraph(10 - (w + 1) / 2, 9 - (h + 1) / 2, 1, 2, w, h, g, 0, turn);
                const std::vector<uint32_t> want = Frame();
                Reset(32, 24);
                const int g2 = MakePattern(8, 8);
                DrawRectGraphRotated(10, 9, 1, 2, w, h, 1.0, 0.0, g2, 0, turn);
                EXPECT_EQ(Frame(), want);
            }
        }
    }
}

TEST_F(RenderTest, RotatedDrawsClipLikeTheUnclippedPicture) {
    Reset(48, 40);
    const int g = MakePattern(12, 9);
    DrawRectGraphRotated(20, 18, 0, 0, 12, 9, 1.7, 0.6, g, 0, 1);
    const std::vector<uint32_t> full = Frame();
    for (const auto& clip : std::vector<std::array<int, 4>>{
             {0, 0, 48, 40}, {14, 11, 25, 26}, {20, 0, 21, 40}, {0, 18, 48, 19}}) {
        Reset(48, 40);
        const int g2 = MakePattern(12, 9);
        SetDrawArea(clip[0], clip[1], clip[2], clip[3]);
        DrawRectGraphRotated(20, 18, 0, 0, 12, 9, 1.7, 0.6, g2, 0, 1);
        const std::vector<uint32_t> got = Frame();
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 48; ++x) {
                const bool inside = x >= clip[0] && x < clip[2] && y >= clip[1] && y < clip[3];
                // Inside the clip each pixel must match the unclipped draw; outside it stays
                // black.
                ASSERT_EQ(got[size_t(y * 48 + x)], inside ? full[size_t(y * 48 + x)] : 0u)
                    << x << "," << y;
            }
        }
    }
    // The draw covered about 12*9*1.7^2 pixels.
    int covered = 0;
    for (uint32_t p : full) covered += p != 0;
    // 12 * 9 * 1.7 * 1.7 is about 312 pixels; the tolerance of 20 allows for sampling along the
    // edges.
    EXPECT_NEAR(covered, 12 * 9 * 1.7 * 1.7, 20);
}

TEST_F(RenderTest, RotatedDrawIgnoresDegenerateArguments) {
    const int g = MakeQuad2x2();
    // Each degenerate call returns 0 and draws nothing, which the full black frame below confirms.
    EXPECT_EQ(DrawRotaGraph(10, 10, 0.0, 0.0, g, 0), 0);
    EXPECT_EQ(DrawRotaGraph(10, 10, NAN, 0.0, g, 0), 0);
    EXPECT_EQ(DrawRotaGraph(10, 10, 1.0, INFINITY, g, 0), 0);
    EXPECT_EQ(DrawRectGraphRotated(10, 10, 5, 5, 2, 2, 1.0, 0.3, g, 0), 0);  // cell off the image
    // A centre at the int limits lands nowhere on screen and still returns 0.
    EXPECT_EQ(DrawRotaGraph(INT32_MAX, INT32_MIN, 3.0, 1.0, g, 0), 0);
    EXPECT_EQ(Frame(), std::vector<uint32_t>(32 * 24, 0u));
    // Handle 0 names no graph and returns -1.
    EXPECT_EQ(DrawRotaGraph(10, 10, 1.0, 0.0, 0, 0), -1);
}
