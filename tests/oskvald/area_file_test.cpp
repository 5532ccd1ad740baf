// Area file parsing, ground heights, floor segments and camera scrolling.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/MapData.h"

using oskvald::MapData;

namespace {

// Appends v as four bytes, lowest first: 200 gives C8 00 00 00 and -100 gives 9C FF FF FF.
void I32(std::vector<uint8_t>& b, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}
// Appends the name's bytes and then one zero byte that ends it.
void Str(std::vector<uint8_t>& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}

// 20 x 15 tiles, player start (100, 50), tune "t1", next "m2", ground
// (-100, 200)-(1000, 200), one goblin record, one layer "tiles"/"lyr1".
std::vector<uint8_t> SampleArea() {
    // Byte offsets: width 0, height 4, start camera x 8 and y 12, player start x 16 and y 20, tune
    // name at 25, next name at 28, ground count at 31 and its points at 32..47, object count at 48
    // and the object at 49..72, layer count at 73. The tests below address fields by these
    // offsets.
    std::vector<uint8_t> b;
    for (int v : {20, 15, 0, 0, 100, 50}) I32(b, v);
    b.push_back(0);
    Str(b, "t1");
    Str(b, "m2");
    b.push_back(2);
    for (int v : {-100, 200, 1000, 200}) I32(b, v);
    b.push_back(1);
    for (int v : {200, 152, 32, 48, 15, 0}) I32(b, v);
    b.push_back(1);
    Str(b, "tiles");
    Str(b, "lyr1");
    // The layer's width then lands at offset 86 and its height at 90, nine and five bytes before
    // the end of the 95 bytes.
    b.push_back(20);
    I32(b, 20);
    I32(b, 15);
    b.push_back(12);
    return b;
}

}  // namespace

TEST(AreaFile, SampleFileReadsEveryField) {
    std::vector<uint8_t> bytes = SampleArea();
    ASSERT_EQ(bytes.size(), 95u);
    MapData map;
    ASSERT_TRUE(map.ParseArea(bytes.data(), bytes.size()));
    EXPECT_EQ(map.width, 20);
    EXPECT_EQ(map.height, 15);
    EXPECT_EQ(map.playerStartX, 100);
    EXPECT_EQ(map.playerStartY, 50);
    EXPECT_STREQ(map.tunePath, "./bgm/t1.pttune");
    EXPECT_STREQ(map.nextPath, "./data/map/m2.dat");
    ASSERT_EQ(map.groundPointCount, 2);
    EXPECT_EQ(map.groundPoints[0].x, -100);
    ASSERT_EQ(map.objectCount, 1);
    const oskvald::MapObject& o = map.objects[0];
    EXPECT_EQ(o.type, 15);
    EXPECT_EQ(o.x, 200);
    EXPECT_EQ(o.y, 152);
    EXPECT_EQ(o.w, 32);
    EXPECT_EQ(o.h, 48);
    ASSERT_EQ(map.layerCount, 1);
    EXPECT_STREQ(map.layers[0].graphName, "tiles");
    EXPECT_STREQ(map.layers[0].lyrName, "lyr1");
    EXPECT_EQ(map.layers[0].drawLayer, 20);
    EXPECT_EQ(map.layers[0].parallax, 12);
    // Blend is not in the bytes, so 255 is the value the parser leaves for a layer.
    EXPECT_EQ(map.layers[0].blend, 255);
}

TEST(AreaFile, EveryTruncationIsBadAndKeepsOnlyCompleteRecords) {
    std::vector<uint8_t> bytes = SampleArea();
    // Each cut from 0 up to 94 must fail. A record is counted only when it is whole: the second
    // ground point ends at byte 47 and the object at byte 72.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MapData map;
        EXPECT_FALSE(map.ParseArea(bytes.data(), cut)) << "cut at " << cut;
        EXPECT_LE(map.groundPointCount, 2);
        EXPECT_LE(map.objectCount, 1);
        EXPECT_EQ(map.layerCount, 0) << "cut at " << cut;  // the layer is the last record
        if (cut < 48) {
            EXPECT_LT(map.groundPointCount, 2) << "cut at " << cut;
        }
        if (cut < 73) {
            EXPECT_EQ(map.objectCount, 0) << "cut at " << cut;
        }
    }
}

TEST(AreaFile, NamesLongerThanElevenCharactersAreFlaggedAndCut) {
    struct Case {
        std::string tune;
        bool good;
    };
    for (const Case& c : {Case{"abcdefghijk", true}, Case{"abcdefghijkl", false}}) {
        std::vector<uint8_t> b;
        for (int v : {20, 15, 0, 0, 0, 0}) I32(b, v);
        b.push_back(0);
        Str(b, c.tune);
        Str(b, "n");
        // Zero ground points, zero objects and zero layers.
        b.insert(b.end(), {0, 0, 0});
        MapData map;
        // An eleven-character name is sound; with twelve the file is flagged and the name is cut
        // to the first eleven.
        EXPECT_EQ(map.ParseArea(b.data(), b.size()), c.good) << c.tune;
        EXPECT_STREQ(map.tunePath, "./bgm/abcdefghijk.pttune");
        EXPECT_STREQ(map.nextPath, "./data/map/n.dat");
    }
}

TEST(AreaFile, OversizedLayerIsBadAndHasNoTiles) {
    std::vector<uint8_t> b = SampleArea();
    // Layer width 200 x 40 = 8000 tiles, more than a layer holds.
    size_t widthAt = b.size() - 9;
    b[widthAt] = 200;
    b[widthAt + 4] = 40;
    MapData map;
    EXPECT_FALSE(map.ParseArea(b.data(), b.size()));
    // The layer record is still counted, but it is left with no tiles.
    ASSERT_EQ(map.layerCount, 1);
    EXPECT_EQ(map.layers[0].width * map.layers[0].height, 0);
}

TEST(AreaFile, GroundHeightInsideAndPastTheLine) {
    std::vector<uint8_t> b;
    for (int v : {20, 15, 0, 0, 0, 0}) I32(b, v);
    b.push_back(0);
    Str(b, "");
    Str(b, "");
    b.push_back(3);
    // Ground points (0, 200), (100, 100) and (200, 100), then no objects and no layers.
    for (int v : {0, 200, 100, 100, 200, 100}) I32(b, v);
    b.insert(b.end(), {0, 0});
    MapData map;
    ASSERT_TRUE(map.ParseArea(b.data(), b.size()));
    struct Case {
        double x, y;
    };
    // x 50 lies halfway down the first segment, giving 150. Outside the points the nearest segment
    // goes on: x -50 gives 250 along the first slope, and x 300 gives 100 along the flat last one.
    for (const Case& c : {Case{100, 100}, Case{50, 150}, Case{0, 200}, Case{150, 100},
                          Case{-50, 250}, Case{300, 100}}) {
        EXPECT_DOUBLE_EQ(map.GetGroundHeight(c.x), c.y) << "x " << c.x;
    }
    MapData empty;
    EXPECT_GE(empty.GetGroundHeight(10), oskvald::kNoGround);
}

TEST(AreaFile, FloorLinePicksTheHighestWithinReach) {
    MapData map;
    map.floorLines[0] = {0, 100, 100, 100};
    map.floorLines[1] = {0, 98, 100, 98};
    map.floorLines[2] = {0, 50, 100, 50};
    map.floorLineCount = 3;
    double h;
    // At x 50 and y 100, the line at 98 is chosen over those at 100 and 50. At x 150 no line spans
    // the x, giving -1 and a height of -1.
    EXPECT_EQ(map.FindFloorLine(&h, 50, 100), 1);
    EXPECT_DOUBLE_EQ(h, 98);
    EXPECT_EQ(map.FindFloorLine(&h, 150, 100), -1);
    EXPECT_DOUBLE_EQ(h, -1.0);
}

TEST(AreaFile, ScrollCameraHonoursLocksAndBounds) {
    MapData map;
    map.width = 40;
    map.height = 15;
    map.cameraX = 100;
    // With locks set, a move of 50 leaves the camera at 100, while a move of 1000 still ends at
    // 320 for this 40-tile map. With the locks cleared, x stops at 0 and a downward move of 30
    // leaves y at 0 for 15 rows.
    map.scrollLocks = 8;
    map.ScrollCamera(50, 0);
    EXPECT_EQ(map.cameraX, 100);
    map.ScrollCamera(1000, 0);
    EXPECT_EQ(map.cameraX, 320);
    map.scrollLocks = 0;
    map.ScrollCamera(-20, 30);
    EXPECT_EQ(map.cameraX, 0);
    EXPECT_EQ(map.cameraY, 0);
}

// Each number the game uses is bounded where it is read: one outside the
// bounds flags the file, is named with the first problem, and is taken as
// the nearest bound; one on a bound is sound.
TEST(AreaFile, NumbersOutsideWhatTheGameUsesAreNamedAndBounded) {
    const int32_t kFar = oskvald::kMaxAreaCoordinate;
    struct Case {
        size_t at;  // offset of the int32 in SampleArea()
        int32_t value;
        std::string problem;  // "" when the value is sound
        int32_t kept;
    };
    // Width and height are bounded to 0..6603 and coordinates to -kFar..kFar. A value out of range
    // is kept as the nearest bound: for example, 6604 becomes 6603 and INT32_MIN becomes -1048576.
    const Case cases[] = {
        {0, 6603, "", 6603},
        {0, 6604, "the width 6604 is outside 0..6603", 6603},
        {4, -1, "the height -1 is outside 0..6603", 0},
        {8, kFar, "", kFar},
        {16, -kFar - 1, "the player start x -1048577 is outside -1048576..1048576", -kFar},
        {44, INT32_MIN, "ground point 2 of 2: y -2147483648 is outside -1048576..1048576", -kFar},
        {49, 0x7fffff00, "object 1 of 1: x 2147483392 is outside -1048576..1048576", kFar},
        {57, -kFar, "", -kFar},  // w
        {69, kFar + 1, "object 1 of 1: parameter 1048577 is outside -1048576..1048576", kFar},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = SampleArea();
        // Overwrites the four bytes at the case's offset, lowest byte first.
        for (int i = 0; i < 4; ++i)
            b.at(c.at + i) = static_cast<uint8_t>(static_cast<uint32_t>(c.value) >> (8 * i));
        MapData map;
        std::string problem;
        EXPECT_EQ(map.ParseArea(b.data(), b.size(), &problem), c.problem.empty()) << c.at;
        EXPECT_EQ(problem, c.problem);
        // fields[i] is the value read from offsets[i], so only the field at the edited offset is
        // checked.
        const int32_t fields[] = {
            map.width,        map.height,          map.startCameraX,      map.startCameraY,
            map.playerStartX, map.playerStartY,    map.groundPoints[1].y, map.objects[0].x,
            map.objects[0].w, map.objects[0].param};
        const size_t offsets[] = {0, 4, 8, 12, 16, 20, 44, 49, 57, 69};
        for (size_t i = 0; i < 10; ++i)
            if (offsets[i] == c.at) {
                EXPECT_EQ(fields[i], c.kept) << c.at;
            }
    }
}

TEST(AreaFile, OtherProblemsAreNamedInWords) {
    struct Case {
        std::function<void(std::vector<uint8_t>&)> change;
        std::string problem;
    };
    const Case cases[] = {
        {[](std::vector<uint8_t>& b) { b.resize(10); }, "it ends in the start camera x"},
        {[](std::vector<uint8_t>& b) { b.resize(60); }, "it ends in object 1 of 1"},
        {[](std::vector<uint8_t>& b) { b[26] = 0xFF; }, "the tune name \"t\" holds byte 0xff"},
        {[](std::vector<uint8_t>& b) {  // 500 x 15 tiles
             // Sets the layer width at offset 86 to 500, written as F4 01, so 500 x 15 = 7500
             // tiles is over 6603.
             b[b.size() - 9] = 500 & 0xFF;
             b[b.size() - 8] = 500 >> 8;
         },
         "layer 1 of 1 is 500 x 15 tiles, outside 0..6603 in all"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = SampleArea();
        c.change(b);
        MapData map;
        std::string problem;
        EXPECT_FALSE(map.ParseArea(b.data(), b.size(), &problem));
        EXPECT_EQ(problem, c.problem);
    }
}
