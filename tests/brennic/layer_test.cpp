// Tile layers: animation over TileClock, drawing with scroll, shake, blend
// and bounds, tile lookup, and reading the tile file a little at a time.
#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "engine/LayerData.h"
#include "map_fixture.h"

namespace brennic {
namespace {

using brennic_test::MapKitTest;
using brennic_test::WriteFile;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0;
constexpr uint32_t kAnimColours[4] = {0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF};

// Each animation entry reads as first tile, frame count and clock ticks per frame, so with {32, 4,
// 8} a clock of 20 gives 32 + (20 / 8) % 4 = 34.
TEST(LayerAnimationTest, FramesFollowTheClock) {
    LayerData l;
    l.animations[0] = {32, 4, 8};
    for (uint32_t clock = 0; clock < 70; ++clock) {
        EXPECT_EQ(l.AnimatedTile(32, clock), 32 + (clock / 8) % 4) << clock;
        EXPECT_EQ(l.AnimatedTile(33, clock), 33u) << clock;  // only the first tile animates
    }
    // A clock near the top of uint32_t must not wrap: 4000000000 / 8 = 500000000, and % 4 is 0, so
    // tile 32 comes back.
    EXPECT_EQ(l.AnimatedTile(32, 4000000000u), 32 + (4000000000u / 8) % 4);

    // A later entry takes up the frames of an earlier one.
    LayerData chain;
    chain.animations[0] = {10, 2, 1};
    chain.animations[1] = {11, 3, 1};
    EXPECT_EQ(chain.AnimatedTile(10, 0), 10u);
    EXPECT_EQ(chain.AnimatedTile(10, 1), 12u);  // 10 -> 11 -> 11 + 1 % 3
    // At clock 2 entry 0 yields 10 + (2 / 1) % 2 = 10, which is not tile 11, so the second entry
    // does not apply.
    EXPECT_EQ(chain.AnimatedTile(10, 2), 10u);

    // No frames or no step: not animated (and no division by zero).
    LayerData zero;
    zero.animations[0] = {5, 0, 8};
    zero.animations[1] = {6, 4, 0};
    EXPECT_EQ(zero.AnimatedTile(5, 17), 5u);
    EXPECT_EQ(zero.AnimatedTile(6, 17), 6u);
}

TEST(LayerAnimationTest, AnimationTableReader) {
    TileAnimation t[kTileAnimationCount];
    const uint8_t two[] = {32, 4, 8, 40, 2, 4, 99};
    // Entries are three bytes each; seven bytes make two entries and the seventh byte is left
    // unread.
    EXPECT_EQ(ParseAnimationTable(two, sizeof two, t), 2);
    EXPECT_EQ(t[1].first, 40);
    EXPECT_EQ(t[2].first, 0);  // the stray byte makes no entry
    std::vector<uint8_t> many(3 * 40, 7);
    TileAnimation u[kTileAnimationCount];
    // The 120 bytes would make 40 entries, but the returned count stops at the table size.
    EXPECT_EQ(ParseAnimationTable(many.data(), many.size(), u), kTileAnimationCount);

    // What a table breaks is named; a table that breaks nothing names nothing.
    const struct {
        std::vector<uint8_t> bytes;
        const char* problem;
    } cases[] = {
        {{32, 4, 8, 40, 2, 4}, ""},
        {{}, ""},
        {{32, 4, 8, 40, 2, 4, 99}, "its last entry is cut short"},
        {many, "it has more than 30 entries"},
        {{32, 4, 8, 40, 0, 4}, "entry 2 has no frames"},
        {{32, 4, 0, 40, 0, 4, 1}, "entry 1 has no step"},
    };
    // The same output table is reused for every case, and the problem text starts empty each time,
    // so an empty result means nothing was reported.
    for (const auto& c : cases) {
        std::string problem;
        ParseAnimationTable(c.bytes.data(), c.bytes.size(), u, &problem);
        EXPECT_EQ(problem, c.problem);
    }
}

// GetTile takes pixel coordinates in 16-pixel cells: (17, 0) is column 1, giving tiles[1], and (5,
// 20) is row 1, giving tiles[40].
TEST(LayerTileTest, LookupAndSizeBounds) {
    LayerData l;
    l.width = 40;
    l.height = 15;
    l.tiles[0] = 1;
    l.tiles[1] = 2;
    l.tiles[40] = 3;
    EXPECT_EQ(l.GetTile(0, 0), 1);
    EXPECT_EQ(l.GetTile(17, 0), 2);
    EXPECT_EQ(l.GetTile(5, 20), 3);
    EXPECT_EQ(l.GetTile(0, -20), 0);
    EXPECT_EQ(l.GetTile(640, 0), 0);  // past the width
    EXPECT_EQ(l.GetTile(0, 240), 0);  // past the height
    l.scrollX = 16;
    EXPECT_EQ(l.GetTile(0, 0), 2);
    l.scrollX = -5;
    // With scrollX at -5, x 4 becomes map x -1; plain truncating division would turn that into
    // column 0 and tile 1, so getting 0 here shows that negative positions are turned away before
    // dividing.
    EXPECT_EQ(l.GetTile(4, 0), 0);
    EXPECT_EQ(l.GetTile(5, 0), 1);

    // A layer larger than the tile array keeps its first 6603 cells.
    LayerData big;
    big.width = 200;
    big.height = 100;
    EXPECT_EQ(big.TileCount(), kMaxLayerTiles);
    big.tiles[6602] = 9;
    // TileAt takes column and row. Row 33, column 2 of a 200-wide layer is cell 33 * 200 + 2 =
    // 6602, the last cell kept; column 3 is cell 6603, past the array, so it reads 0.
    EXPECT_EQ(big.TileAt(2, 33), 9);
    EXPECT_EQ(big.TileAt(3, 33), 0);
    EXPECT_EQ(big.TileAt(199, 99), 0);
    LayerData odd;
    odd.width = -3;
    odd.height = 7;
    // A negative width gives no cells at all, so no lookup reaches the array.
    EXPECT_EQ(odd.TileCount(), 0);
    EXPECT_EQ(odd.GetTile(0, 0), 0);
}

class LayerDrawTest : public MapKitTest {
protected:
    void SetUp() override {
        MapKitTest::SetUp();
        // Tile 1 red, tile 2 blue, tiles 32 to 35 the four animation colours.
        graph_ = MakeDrawableGraph(256, 256);
        ASSERT_GT(graph_, 0);
        SetDrawScreen(graph_);
        DrawBox(16, 0, 32, 16, kRed, 1);
        DrawBox(32, 0, 48, 16, kBlue, 1);
        for (int k = 0; k < 4; ++k) DrawBox(16 * k, 32, 16 * k + 16, 48, kAnimColours[k], 1);
        SetDrawScreen(KIT_SCREEN_BACK);
        ClsDrawScreen();

        layer_.graph = graph_;
        layer_.ownsGraph = true;
        layer_.width = 40;
        layer_.height = 15;
        layer_.blend = 255;
        layer_.red = layer_.green = layer_.blue = 255;
        layer_.tiles[0] = 1;
        layer_.tiles[1] = 2;
        layer_.tiles[2] = 32;
        layer_.animations[0] = {0, 2, 1};  // never applies: tile 0 stays empty
        layer_.animations[1] = {32, 4, 8};
    }
    std::vector<uint32_t> DrawFrame(uint32_t clock) {
        ClsDrawScreen();
        int32_t sx = 0, sy = 0;
        layer_.DrawWith(clock, sx, sy);
        return Frame();
    }
    // Frames are row-major, 320 pixels wide.
    static uint32_t At(const std::vector<uint32_t>& f, int x, int y) { return f[y * 320 + x]; }

    int graph_ = 0;
    LayerData layer_;
};

TEST_F(LayerDrawTest, TilesAnimateOverTheClockAndEmptyCellsStayEmpty) {
    // Clock 7 still shows the first frame and 8 the second; 31 reaches the last, and 32 wraps back
    // to the first. Cell 2 covers x 32 to 47, hence the sample at x 40.
    for (uint32_t clock : {0u, 7u, 8u, 16u, 31u, 32u}) {
        const std::vector<uint32_t> f = DrawFrame(clock);
        EXPECT_EQ(At(f, 0, 0), kRed);
        EXPECT_EQ(At(f, 20, 5), kBlue);
        EXPECT_EQ(At(f, 40, 8), kAnimColours[(clock / 8) % 4]) << clock;
        EXPECT_EQ(At(f, 3, 20), kBlack);  // tile 0
        EXPECT_EQ(At(f, 50, 0), kBlack);
    }
}

TEST_F(LayerDrawTest, ScrollMovesTheFirstColumnLeft) {
    layer_.scrollX = 5;
    std::vector<uint32_t> f = DrawFrame(0);
    EXPECT_EQ(At(f, 0, 0), kRed);
    // Screen x 10 plus the scroll of 5 is map x 15, still inside tile 1; x 11 is map x 16, where
    // tile 2 begins.
    EXPECT_EQ(At(f, 10, 0), kRed);  // map x 15
    EXPECT_EQ(At(f, 11, 0), kBlue);
    // A negative scroll puts map x 0 at screen x 5.
    layer_.scrollX = -5;
    layer_.scrollY = -3;
    f = DrawFrame(0);
    EXPECT_EQ(At(f, 4, 3), kBlack);
    EXPECT_EQ(At(f, 5, 2), kBlack);
    EXPECT_EQ(At(f, 5, 3), kRed);
    EXPECT_EQ(At(f, 20, 3), kRed);
    EXPECT_EQ(At(f, 21, 3), kBlue);
    // Beyond the layer's width nothing is drawn.
    layer_.width = 2;
    layer_.scrollX = 0;
    layer_.scrollY = 0;
    f = DrawFrame(0);
    EXPECT_EQ(At(f, 20, 0), kBlue);
    EXPECT_EQ(At(f, 40, 0), kBlack);
}

TEST_F(LayerDrawTest, ShakeMovesOneLayerOnlyAndBlendHalves) {
    // Draw applies the shake and then clears it, so only the first layer drawn afterwards is
    // moved; red covers x 3 to 18 and y 2 to 17.
    LayerShake = IntPair{3, 2};
    ClsDrawScreen();
    layer_.Draw();
    EXPECT_EQ(LayerShake.x, 0);
    EXPECT_EQ(LayerShake.y, 0);
    std::vector<uint32_t> f = Frame();
    EXPECT_EQ(At(f, 2, 2), kBlack);
    EXPECT_EQ(At(f, 3, 1), kBlack);
    EXPECT_EQ(At(f, 3, 2), kRed);
    EXPECT_EQ(At(f, 18, 17), kRed);
    EXPECT_EQ(At(f, 18, 18), kBlack);
    EXPECT_EQ(At(f, 19, 2), kBlue);

    layer_.blend = 128;
    f = DrawFrame(0);
    // Drawn at half blend over black, full red comes out as about 255 * 128 / 255 = 128.
    const uint32_t red = At(f, 0, 0) >> 16;
    EXPECT_NEAR(static_cast<int>(red), 128, 2);
    // The blend mode is put back: a plain draw afterwards is opaque.
    ClsDrawScreen();
    DrawRectGraph(0, 0, 16, 0, 16, 16, graph_, 1, 0);
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
}

TEST_F(LayerDrawTest, TileFileIsReadTwoBytesAFrameAndShortFilesLeaveCellsEmpty) {
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    WriteFile("data/map/short.lyr", bytes);
    LayerData l;
    l.tileMapName = "short";
    l.width = 40;
    l.height = 15;
    // Each LoadStep reads two bytes; after the tenth byte further steps do not move the cursor.
    l.LoadStep();
    EXPECT_EQ(l.readCursor, 2);
    EXPECT_NE(l.tileFile, 0);
    for (int i = 0; i < 10; ++i) l.LoadStep();
    EXPECT_EQ(l.readCursor, 10);
    // Load finishes the read, closes the file and moves the cursor to 40 x 15 = 600, leaving the
    // cells the file did not cover at 0.
    l.Load();
    EXPECT_EQ(l.tileFile, 0);
    EXPECT_EQ(l.readCursor, 600);
    EXPECT_EQ(std::vector<uint8_t>(l.tiles, l.tiles + 10), bytes);
    for (int i = 10; i < 600; ++i) ASSERT_EQ(l.tiles[i], 0) << i;

    LayerData missing;
    missing.tileMapName = "nothing";
    missing.width = 40;
    missing.height = 15;
    // When the file is missing nothing is opened, and Load leaves the cursor at 0 and every cell
    // empty.
    missing.LoadStep();
    EXPECT_EQ(missing.tileFile, 0);
    missing.Load();
    EXPECT_EQ(missing.readCursor, 0);
    EXPECT_EQ(missing.GetTile(0, 0), 0);
}

}  // namespace
}  // namespace brennic
