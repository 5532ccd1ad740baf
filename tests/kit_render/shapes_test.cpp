// Boxes, circles, lines, quadrangles and pixels: exact pixel sets, clipping
// and single coverage under blending.
#include <climits>

#include "render_fixture.h"

using namespace rtest;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// The frame's top-left w x h corner as text: '#' where the pixel is `on`,
// '.' where black, '?' otherwise.
std::string Picture(int w, int h, uint32_t on = kWhite) {
    std::string s;
    for (int y = 0; y < h; ++y) {
        // '?' catches any partly blended pixel, so a picture passes only if every pixel is fully
        // on or untouched.
        for (int x = 0; x < w; ++x) s += Px(x, y) == on ? '#' : Px(x, y) == 0 ? '.' : '?';
        s += '\n';
    }
    return s;
}

std::string Lines(std::initializer_list<const char*> rows) {
    std::string s;
    // Each row ends in '\n', the same layout Picture produces.
    for (const char* r : rows) (s += r) += '\n';
    return s;
}

}  // namespace

TEST_F(RenderTest, BoxesAreHalfOpenAndOutlinesOnePixelInside) {
    // Right and bottom are exclusive: (1, 1)-(5, 3) fills x 1..4 on rows 1..2.
    DrawBox(1, 1, 5, 3, kWhite, 1);
    // The outline ring lies on the box's own edge pixels, x 7..10 and y 0..4.
    DrawBox(7, 0, 11, 5, kWhite, 0);
    // Swapped corners still fill x 0..3 on row 4 alone.
    DrawBox(4, 5, 0, 4, kWhite, 1);  // corners in either order
    DrawBox(2, 6, 2, 9, kWhite, 1);  // zero width: nothing
    DrawBox(1, 6, 2, 7, kWhite, 0);  // 1 x 1 outline: one pixel
    EXPECT_EQ(Picture(12, 8),
              Lines({".......####.", ".####..#..#.", ".####..#..#.", ".......#..#.", "####...####.",
                     "............", ".#..........", "............"}));
}

TEST_F(RenderTest, ShapesBlendEachPixelOnce) {
    // Alpha 128 of white over black gives 0x80 in each channel; a pixel drawn twice would come out
    // brighter, so the check below catches any double coverage, including outline corners and
    // circle rows.
    SetDrawBlendMode(KIT_BLEND_ALPHA, 128);
    DrawBox(0, 0, 6, 4, kWhite, 0);
    DrawBox(0, 5, 1, 8, kWhite, 0);  // one column wide outline
    DrawCircle(12, 4, 3, kWhite, 0);
    DrawCircle(20, 4, 3, kWhite, 1);
    DrawLine(0, 10, 8, 14, kWhite, 1);
    DrawQuadShape(10, 10, 16, 10, 16, 16, 10, 16, kWhite, 0);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    for (uint32_t p : Frame()) ASSERT_TRUE(p == 0 || p == 0x808080) << std::hex << p;
}

TEST_F(RenderTest, FilledBoxClipsToTheDrawArea) {
    SetDrawArea(3, 2, 7, 5);
    // The extreme corners are clipped to the area, leaving x 3..6 on rows 2..4.
    DrawBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kWhite, 1);
    DrawBox(0, 0, 9, 9, 0xFF0000, 0);  // outline entirely outside the area
    EXPECT_EQ(Picture(9, 6), Lines({".........", ".........", "...####..", "...####..", "...####..",
                                    "........."}));
}

TEST_F(RenderTest, CirclesCoverPixelsWithinHalfAPixelOfTheRadius) {
    DrawCircle(2, 2, 0, kWhite, 1);   // radius 0 draws nothing
    DrawCircle(2, 2, -3, kWhite, 1);  // nor does a negative one
    // Radius 1 fills the 3 x 3 block around (2, 2); radius 2 gives rows 3, 5, 5, 5 and 3 wide.
    DrawCircle(2, 2, 1, kWhite, 1);
    DrawCircle(7, 2, 2, kWhite, 1);
    DrawCircle(12, 2, 2, kWhite, 0);
    DrawCircle(17, 2, 1, kWhite, 0);
    EXPECT_EQ(Picture(19, 5),
              Lines({"......###..###.....", ".###.######...#.###", ".###.######...#.#.#",
                     ".###.######...#.###", "......###..###....."}));
}

TEST_F(RenderTest, HugeCircleOnlyVisitsVisibleRows) {
    // A filled circle of radius 1e9 covers the whole 32 x 24 screen; its outline ring never comes
    // near it.
    DrawCircle(16, 12, 1000000000, kWhite, 1);
    EXPECT_EQ(Frame(), std::vector<uint32_t>(32 * 24, kWhite));
    Reset(32, 24);
    DrawCircle(16, 12, 1000000000, kWhite, 0);  // the ring is far outside
    EXPECT_EQ(Frame(), std::vector<uint32_t>(32 * 24, 0u));
}

TEST_F(RenderTest, LinesExcludeTheirEndPoint) {
    // The end point is excluded: (1, 0)-(5, 0) lights x 1..4.
    DrawLine(1, 0, 5, 0, kWhite, 1);
    DrawLine(0, 1, 0, 4, kWhite, 1);
    DrawLine(2, 2, 6, 4, kWhite, 1);  // x-major: halves round down the page
    DrawLine(9, 0, 7, 4, kWhite, 1);  // y-major, right to left
    DrawLine(3, 6, 3, 6, kWhite, 1);  // zero length: nothing
    EXPECT_EQ(Picture(10, 7), Lines({".####....#", "#.......#.", "#.#.....#.", "#..##..#..",
                                     ".....#....", "..........", ".........."}));
}

TEST_F(RenderTest, LinesClipWithoutWalkingOffscreenLength) {
    SetDrawArea(2, 0, 30, 24);
    // Both lines span far past the screen yet draw only the clipped run: x 2..29 on row 5, and the
    // full column 10 drawn bottom to top.
    DrawLine(-2000000000, 5, 2000000000, 5, kWhite, 1);
    DrawLine(10, 2000000000, 10, -2000000000, kWhite, 1);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(Px(x, 5), (x >= 2 && x < 30) ? kWhite : 0u) << x;
    for (int y = 0; y < 24; ++y) EXPECT_EQ(Px(10, y), kWhite) << y;
}

TEST_F(RenderTest, ThickLinesAreParallelCopies) {
    // Thickness 3 adds copies one row above and one below, so rows 2..4 are lit.
    DrawLine(1, 3, 6, 3, kWhite, 3);
    EXPECT_EQ(Picture(8, 6),
              Lines({"........", "........", ".#####..", ".#####..", ".#####..", "........"}));
}

TEST_F(RenderTest, QuadsFillLikeBoxesAndHandleAnyShape) {
    // Corners equal to a box's give the box's half-open pixel set.
    DrawQuadShape(1, 1, 5, 1, 5, 4, 1, 4, kWhite, 1);
    const std::string square = Picture(12, 12);
    Reset(32, 24);
    DrawBox(1, 1, 5, 4, kWhite, 1);
    EXPECT_EQ(square, Picture(12, 12));

    Reset(32, 24);
    DrawQuadShape(0, 0, 8, 0, 4, 3, 0, 6, kWhite, 1);      // concave
    DrawQuadShape(9, 0, 9, 5, 9, 5, 9, 0, kWhite, 1);      // zero width
    DrawQuadShape(10, 0, 10, 0, 10, 0, 10, 0, kWhite, 1);  // a point
    EXPECT_EQ(Picture(12, 7), Lines({"#######.....", "######......", "#####.......", "###.........",
                                     "##..........", "#...........", "............"}));
    Reset(32, 24);
    // The edges cross, and both triangular lobes are filled.
    DrawQuadShape(0, 0, 6, 4, 6, 0, 0, 4, kWhite, 1);  // bow-tie: both lobes
    EXPECT_EQ(Picture(7, 5), Lines({"#....#.", "##..##.", "##..##.", "#....#.", "......."}));
}

TEST_F(RenderTest, PixelsOutsideTheClipAreDropped) {
    // The area (1, 1)-(3, 3) is half-open, so (3, 3) falls on its excluded edge and only (1, 1) is
    // drawn.
    SetDrawArea(1, 1, 3, 3);
    DrawPixel(0, 0, kWhite);
    DrawPixel(1, 1, kWhite);
    DrawPixel(3, 3, kWhite);
    DrawPixel(-5, 100000, kWhite);
    EXPECT_EQ(Picture(4, 4), Lines({"....", ".#..", "....", "...."}));
}
