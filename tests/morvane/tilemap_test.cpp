#include "morvane_fixture.h"

#include "kinds/Player.h"

using namespace morvane;
using morvane_test::WorldTest;

class TileMapTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // 4 x 3 map: row 0 = 1 2 3 4, row 1 = 20 0 0 21, row 2 = 29 19 22 23.
        mapWidth = 4;
        mapHeight = 3;
        const uint8_t tiles[] = {1, 2, 3, 4, 20, 0, 0, 21, 29, 19, 22, 23};
        std::copy(std::begin(tiles), std::end(tiles), mapTiles);
    }
};

TEST_F(TileMapTest, LookupAtTileEdgesAndOutsideTheMap) {
    struct Case {
        int sx, sy, expected;
    };
    const Case cases[] = {
        {0, 0, 1},     {15, 15, 1},  {16, 0, 2},
        {63, 0, 4},    {64, 0, 0},   // one pixel right of the map
        {0, 48, 0},                  // one pixel below
        {0, 16, 20},   {-1, 16, 4},  // a negative x reads the end of the row above
        {-1, 0, 0},    {0, -1, 0},   // before the first tile: open
        {-16, -16, 0}, {63, 47, 23},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMapTile(static_cast<int16_t>(c.sx), static_cast<int16_t>(c.sy)), c.expected)
            << c.sx << "," << c.sy;
    }
    scrollX = 16;
    scrollY = 16;
    EXPECT_EQ(GetMapTile(0, 0), 0);
    EXPECT_EQ(GetMapTile(32, 0), 21);
    EXPECT_EQ(GetMapTile(48, 0), 0);
}

TEST_F(TileMapTest, SegmentProbesCountSolidPoints) {
    // Row 1 holds solid 20 at column 0 and 21 at column 3.
    EXPECT_EQ(HitMapSegment(0, 20, 63, 20, 2), -2);  // x 0, 31, 63: tiles 20, 0, 21
    EXPECT_EQ(HitMapSegment(16, 20, 47, 20, 1), 0);
    EXPECT_EQ(HitMapSegment(0, 0, 0, 47, 2), -2);    // 1, 20, 29
    EXPECT_EQ(HitMapSegment(16, 0, 16, 47, 2), 0);   // 2, 0, 19: code 19 is not solid
    EXPECT_EQ(HitMapSegment(5, 20, 5, 20, 3), -4);   // a point, probed n + 1 times
    EXPECT_EQ(HitMapSegment(0, 0, 10, 10, 2), 1);    // slanted
    EXPECT_EQ(HitMapSegment(0, 20, 64, 20, 1), -1);  // x 64 is outside and open
}

TEST_F(TileMapTest, BoxProbesReportEdges) {
    EXPECT_EQ(HitMapHorizontal(16, 0, 47, 20, 2), 0);   // top row 2,3; bottom 0,0
    EXPECT_EQ(HitMapHorizontal(16, 20, 47, 40, 2), 1);  // bottom edge meets 22
    EXPECT_EQ(HitMapHorizontal(0, 20, 20, 40, 1), 3);
    EXPECT_EQ(HitMapVertical(20, 16, 50, 31, 1), 1);  // right edge in column 3
    EXPECT_EQ(HitMapVertical(10, 16, 20, 31, 1), 2);  // left edge in column 0
    EXPECT_EQ(HitMapVertical(20, 16, 40, 31, 1), 0);
}

TEST_F(TileMapTest, TileWritesOutsideTheMapAreSkipped) {
    uint8_t before[kMapTileCapacity];
    std::copy(std::begin(mapTiles), std::end(mapTiles), before);
    SetMapTile(-1, 0, 77);
    SetMapTile(0, 4, 77);  // would wrap into the next row
    SetMapTile(3, 0, 77);
    SetMapTile(0, -1, 77);
    SetMapTileAt(-1, 77);
    SetMapTileAt(kMapTileCapacity, 77);
    EXPECT_TRUE(std::equal(std::begin(mapTiles), std::end(mapTiles), before));
    SetMapTile(2, 3, 77);
    EXPECT_EQ(mapTiles[11], 77);
    SetMapTileAt(280, 52);
    EXPECT_EQ(mapTiles[280], 52);
}

TEST_F(TileMapTest, ViewFollowsThePlayerAwayFromTheMapEdges) {
    mapWidth = 60;
    mapHeight = 30;
    GameObject& p = Player();
    p.hitX = 8;
    p.hitWidth = 16;
    struct Case {
        int px, py, mode;
    };
    const Case cases[] = {
        {145, 97, 0},
        {144, 97, 2},
        {145, 96, 1},
        {144, 96, 3},
        {60 * 16 - 177, 30 * 16 - 145, 0},
        {60 * 16 - 176, 30 * 16 - 144, 3},
    };
    for (const Case& c : cases) {
        scrollX = static_cast<int16_t>(c.px - 100);
        scrollY = static_cast<int16_t>(c.py - 50);
        frameScrollX = scrollX;
        frameScrollY = scrollY;
        p.x = 100;
        p.y = 50;
        UpdateScroll(p);
        EXPECT_EQ(scrollMode, c.mode) << c.px << "," << c.py;
    }
}

TEST_F(TileMapTest, ScrollIsKeptInsideTheMap) {
    mapWidth = 40;  // 640 pixels: scroll x at most 320
    mapHeight = 15;
    GameObject& p = Player();
    p.hitX = 8;
    p.hitWidth = 16;
    frameScrollX = 2;
    scrollX = -3;
    p.x = 150;
    UpdateScroll(p);
    EXPECT_EQ(scrollX, 0);
    EXPECT_EQ(p.x, 145);  // moved by what the view could not

    frameScrollX = 318;
    scrollX = 325;
    p.x = 150;
    UpdateScroll(p);
    EXPECT_EQ(scrollX, 320);
    EXPECT_EQ(p.x, 157);

    // The hit box stays on the screen.
    scrollX = 0;
    frameScrollX = 0;
    p.x = -20;
    UpdateScroll(p);
    EXPECT_EQ(p.x, -7);
    p.x = 310;
    UpdateScroll(p);
    EXPECT_EQ(p.x, 295);
}

TEST_F(TileMapTest, MovePlayerMovesTheViewOrThePlayer) {
    GameObject& p = Player();
    scrollMode = 0;
    p.MovePlayer(3, -2);
    EXPECT_EQ(scrollX, 3);
    EXPECT_EQ(scrollY, -2);
    EXPECT_EQ(p.x, 16);
    scrollMode = 2;
    p.MovePlayer(3, 4);
    EXPECT_EQ(p.x, 19);
    EXPECT_EQ(scrollY, 2);
    scrollMode = 0;
    scrollLock = 1;
    p.MovePlayer(1, 1);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 129);
}

TEST_F(TileMapTest, StageAreas) {
    const int bounds[][2] = {{0, 1},  {7, 1},  {8, 2},  {15, 2}, {16, 3}, {22, 3}, {23, 4},
                             {30, 4}, {31, 5}, {37, 5}, {38, 6}, {48, 6}, {49, 0}, {255, 0}};
    for (const auto& b : bounds) {
        currentStage = static_cast<uint8_t>(b[0]);
        EXPECT_EQ(GetStageArea(), b[1]) << b[0];
    }
}
