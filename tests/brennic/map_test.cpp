// The stage map: property files, the two area slots with the preload, the
// ground line, floor lines, sheets and the camera.
#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "map_fixture.h"

namespace brennic {
namespace {

using brennic_test::AreaBytes;
using brennic_test::MapKitTest;
using brennic_test::WorkedAreaFile;
using brennic_test::WriteFile;

// Counts overlapping matches too, because each search restarts one character after the previous
// hit: "aa" is found 3 times in "aaaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Builds distinct tile bytes that always fall between 1 and 251, so they are never 0 or 255; for
// example, seed 3 starts 4, 11, 18. Different seeds give different runs, so each layer's contents
// can be told apart.
std::vector<uint8_t> Pattern(size_t n, int seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 7 + seed) % 251 + 1);
    return v;
}

// An area of width x 15 tiles naming its next area, one sheet and one layer.
std::vector<uint8_t> AreaFile(int width, const std::string& next, const std::string& sheet,
                              const std::string& graphic, const std::string& lyr) {
    // The fields follow the same order as the file lambda in the bounds test. Width and height 15
    // come first, then start camera x 16 and y 0 (the reason LoadArea leaves cameraX at 16), a
    // zero lock byte, and the tune and next names.
    AreaBytes f;
    f.i32(width).i32(15).i32(16).i32(0).u8(0).str("tune").str(next);
    // Two ground points at y 200 run from x 0 to the area's right edge in pixels (width x 16).
    f.u8(2).i32(0).i32(200).i32(width * 16).i32(200);
    f.u8(1).str(sheet);
    // One record at 100,100 sized 10x10, type 5, parameter 0.
    f.u8(1).i32(100).i32(100).i32(10).i32(10).i32(5).i32(0);
    // One layer with draw layer 28, sized to the area at width x 15 cells, parallax 12 and all
    // four colour bytes 255. A layer file named by lyr must hold width x 15 bytes for the load to
    // finish.
    f.u8(1).str(graphic).str(lyr).u8(28).i32(width).i32(15).u8(12).u8(255).u8(255).u8(255).u8(255);
    return f.b;
}

using MapFileTest = MapKitTest;

// LoadProperty only parses into the slot it is given. LoadArea, by contrast, also reads every tile
// synchronously, loads the pictures and preloads the next area into the other slot.
TEST_F(MapFileTest, WorkedAreaFileLoadsAndItsAreaBecomesCurrent) {
    WriteFile("data/map/w.dat", WorkedAreaFile());
    const std::vector<uint8_t> tiles = Pattern(600, 3);
    WriteFile("data/map/l1.lyr", tiles);

    MapData m;
    ASSERT_TRUE(m.LoadProperty("./data/map/w.dat", 1));
    // Slot 1 is addressed directly, since Current() would still point at slot 0.
    const AreaData& a = m.areas[1];
    EXPECT_EQ(a.datPath, "./data/map/w.dat");
    EXPECT_EQ(a.width, 40);
    EXPECT_EQ(a.height, 15);
    EXPECT_EQ(a.startCameraX, 0);
    EXPECT_EQ(a.startCameraY, 0);
    EXPECT_EQ(a.scrollLocks, 0);
    EXPECT_EQ(a.tunePath, "./bgm/bgm1.pttune");
    EXPECT_EQ(a.nextPath, "./data/map/t2.dat");
    ASSERT_EQ(a.ground.size(), 2u);
    EXPECT_EQ(a.ground[0].x, 0);
    EXPECT_EQ(a.ground[0].y, 200);
    EXPECT_EQ(a.ground[1].x, 640);
    EXPECT_EQ(a.ground[1].y, 200);
    ASSERT_EQ(a.graphics.size(), 1u);
    EXPECT_EQ(a.graphics[0].name, "soldier");
    EXPECT_EQ(a.graphics[0].handle, 0);
    ASSERT_EQ(a.objects.size(), 1u);
    const MapObject& o = a.objects[0];
    EXPECT_EQ(o.type, 75);
    EXPECT_EQ(o.parameter, 500);
    EXPECT_EQ(o.x, 100);
    EXPECT_EQ(o.y, 100);
    EXPECT_EQ(o.w, 10);
    EXPECT_EQ(o.h, 10);
    ASSERT_EQ(a.layerCount, 1);
    const LayerData& l = a.layers[0];
    EXPECT_EQ(l.graphicName, "tiles");
    EXPECT_EQ(l.tileMapName, "l1");
    EXPECT_EQ(l.drawLayer, 28);
    EXPECT_EQ(l.width, 40);
    EXPECT_EQ(l.height, 15);
    EXPECT_EQ(l.parallax, 12);
    EXPECT_EQ(l.blend, 255);
    EXPECT_EQ(l.red, 255);
    EXPECT_EQ(l.green, 255);
    EXPECT_EQ(l.blue, 255);
    EXPECT_EQ(l.readCursor, 0);
    // The layer file is not opened yet, so no tile has been read.
    EXPECT_FALSE(a.loaded);  // LoadProperty alone does not mark the slot

    MapData play;
    play.LoadArea("./data/map/w.dat");
    const AreaData& c = play.Current();
    EXPECT_EQ(play.current, 0);
    EXPECT_TRUE(c.loaded);
    EXPECT_FALSE(play.Other().loaded);  // t2.dat does not exist
    // LoadArea reads all 40 x 15 = 600 tile bytes and closes the layer file, leaving tileFile at
    // 0.
    EXPECT_EQ(c.layers[0].readCursor, 600);
    EXPECT_EQ(c.layers[0].tileFile, 0);
    EXPECT_EQ(std::vector<uint8_t>(c.layers[0].tiles, c.layers[0].tiles + 600), tiles);
    // The scratch folder holds no soldier.png, so the sheet keeps the kit's failed-load handle
    // rather than 0.
    EXPECT_EQ(play.GetCharGraph("soldier"), -1);  // the kit's failure value: no picture
    EXPECT_EQ(play.GetCharGraph("gamma"), 0);

    // Each picture must be requested from the kit exactly once, and no error must be shown for a
    // complete file.
    const std::string log = EndAndReadLog();
    EXPECT_EQ(Count(log, "LoadGraph ./data/graphics/soldier.png"), 1u);
    EXPECT_EQ(Count(log, "LoadGraph ./data/map/tiles.png"), 1u);
    EXPECT_EQ(Count(log, "SetWindowText"), 0u);
}

// Every prefix of the worked file, from 0 bytes up to one short of the whole, must fail to parse,
// keep its path and leave only fully read parts behind.
TEST_F(MapFileTest, EveryTruncationOfThePropertyFileIsReportedWithoutACrash) {
    const std::vector<uint8_t> full = WorkedAreaFile();
    for (size_t n = 0; n < full.size(); ++n) {
        WriteFile("data/map/cut.dat", std::vector<uint8_t>(full.begin(), full.begin() + n));
        MapData m;
        EXPECT_FALSE(m.LoadProperty("./data/map/cut.dat", 0)) << n;
        const AreaData& a = m.Current();
        EXPECT_EQ(a.datPath, "./data/map/cut.dat");
        // Nothing is made up past the end: no half record, no half layer.
        EXPECT_LE(a.ground.size(), 2u) << n;
        // The single record shows up only once the cut file holds all of its bytes, so a partial
        // record is dropped.
        EXPECT_EQ(a.objects.size(), n >= 76 ? 1u : 0u) << n;
        EXPECT_EQ(a.layerCount, 0) << n;
        // The area still plays: loading it as current must not crash.
        m.LoadArea("./data/map/cut.dat");
        EXPECT_TRUE(m.Current().loaded);
        m.GetGroundHeight(320.0);
        m.ScrollCamera(500, 500);
        m.AddLayersToDrawList();
    }
    const std::string log = EndAndReadLog();
    // Once per LoadProperty call (and again when LoadArea reads it).
    EXPECT_EQ(Count(log, "SetWindowText Error : LoadProperty\n"), 2 * full.size());
}

// A name longer than the slot is cut to 11 characters, but reading resumes after its terminating
// 0. This keeps the next name and everything after it aligned, even though the file is marked bad.
TEST_F(MapFileTest, OverlongNamesAndByte255AreBadButLaterFieldsStayInPlace) {
    AreaBytes f;
    f.i32(40).i32(15).i32(0).i32(0).u8(0).str("twelvecharsX").str("next");
    f.u8(0);                                        // no ground
    // A byte of 255 ends a name just as 0 does.
    f.u8(2).str("sold").u8(255).u8(0).str("door");  // "sold" ends at 255; a stray 0 names ""
    f.u8(0);
    f.u8(0);
    WriteFile("data/map/bad.dat", f.b);
    MapData m;
    EXPECT_FALSE(m.LoadProperty("./data/map/bad.dat", 0));
    const AreaData& a = m.Current();
    EXPECT_EQ(a.tunePath, "./bgm/twelvechars.pttune");  // 11 characters kept
    EXPECT_EQ(a.nextPath, "./data/map/next.dat");
    ASSERT_EQ(a.graphics.size(), 2u);
    EXPECT_EQ(a.graphics[0].name, "sold");
    EXPECT_EQ(a.graphics[1].name, "");
    // The file has several faults, but they produce one report per LoadProperty.
    EXPECT_EQ(Count(EndAndReadLog(), "SetWindowText Error : LoadProperty"), 1u);
}

// Every number the property file gives is brought within what the game
// can use; the first one outside is named (with a count of the others),
// values on the bounds are kept as they are.
TEST(AreaFileBoundsTest, NumbersOutsideTheirBoundsAreBoundedAndNamed) {
    // These defaults form a valid area. Each case below changes exactly one field.
    struct Fields {
        int32_t width = 40, height = 15, cameraX = 0, cameraY = 0, groundX = 0, groundY = 200;
        int32_t x = 100, y = 100, w = 10, h = 10, parameter = 500;
        int8_t drawLayer = 28;
        int32_t layerWidth = 40, layerHeight = 15;
    };
    auto file = [](const Fields& v, const std::string& tune = "tune") {
        AreaBytes f;
        f.i32(v.width).i32(v.height).i32(v.cameraX).i32(v.cameraY).u8(0).str(tune).str("");
        f.u8(1).i32(v.groundX).i32(v.groundY);
        f.u8(0);
        f.u8(1).i32(v.x).i32(v.y).i32(v.w).i32(v.h).i32(75).i32(v.parameter);
        f.u8(1).str("g").str("m").u8(static_cast<uint8_t>(v.drawLayer));
        f.i32(v.layerWidth).i32(v.layerHeight).u8(12).u8(255).u8(255).u8(255).u8(255);
        return f.b;
    };
    // kPos is the map-coordinate bound; the expected messages show it as 4194304.
    const int32_t kMin = INT32_MIN, kMax = INT32_MAX, kPos = kMaxMapCoordinate;
    struct Case {
        // set writes the stored value into a default Fields, and get reads the matching parsed
        // field back.
        void (*set)(Fields&, int32_t);
        int32_t (*get)(const AreaFileData&);
        int32_t stored, loaded;
        const char* problem;  // "" when the value is kept
    } cases[] = {
        {[](Fields& f, int32_t v) { f.width = v; }, [](const AreaFileData& a) { return a.width; },
         100000000, kMaxAreaTiles, "the width 100000000 is out of range 0..65536"},
        {[](Fields& f, int32_t v) { f.width = v; }, [](const AreaFileData& a) { return a.width; },
         kMax, kMaxAreaTiles, "the width 2147483647 is out of range 0..65536"},
        {[](Fields& f, int32_t v) { f.width = v; }, [](const AreaFileData& a) { return a.width; },
         -1, 0, "the width -1 is out of range 0..65536"},
        {[](Fields& f, int32_t v) { f.width = v; }, [](const AreaFileData& a) { return a.width; },
         kMaxAreaTiles, kMaxAreaTiles, ""},
        {[](Fields& f, int32_t v) { f.height = v; }, [](const AreaFileData& a) { return a.height; },
         kMin, 0, "the height -2147483648 is out of range 0..65536"},
        {[](Fields& f, int32_t v) { f.cameraX = v; },
         [](const AreaFileData& a) { return a.startCameraX; }, kPos + 1, kPos,
         "the start camera x 4194305 is out of range -4194304..4194304"},
        {[](Fields& f, int32_t v) { f.cameraY = v; },
         [](const AreaFileData& a) { return a.startCameraY; }, -kPos, -kPos, ""},
        {[](Fields& f, int32_t v) { f.groundY = v; },
         [](const AreaFileData& a) { return a.ground[0].y; }, kMax, kPos,
         "ground point 1 y 2147483647 is out of range -4194304..4194304"},
        {[](Fields& f, int32_t v) { f.x = v; },
         [](const AreaFileData& a) { return a.objects[0].x; }, kMin, -kPos,
         "record 1 x -2147483648 is out of range -4194304..4194304"},
        {[](Fields& f, int32_t v) { f.w = v; },
         [](const AreaFileData& a) { return a.objects[0].w; }, 0x7fffff00, kPos,
         "record 1 w 2147483392 is out of range -4194304..4194304"},
        {[](Fields& f, int32_t v) { f.h = v; },
         [](const AreaFileData& a) { return a.objects[0].h; }, -3, -3, ""},
        {[](Fields& f, int32_t v) { f.parameter = v; },
         [](const AreaFileData& a) { return a.objects[0].parameter; }, kMin, -kMaxRecordParameter,
         "record 1 parameter -2147483648 is out of range -1048576..1048576"},
        {[](Fields& f, int32_t v) { f.drawLayer = static_cast<int8_t>(v); },
         [](const AreaFileData& a) { return int32_t{a.layers[0].drawLayer}; }, 30, 30,
         "layer 1 draw layer 30 is out of range 0..29"},
        {[](Fields& f, int32_t v) { f.layerWidth = v; },
         [](const AreaFileData& a) { return a.layers[0].width; }, kMin, 0,
         "layer 1 width -2147483648 is out of range 0..6603"},
        {[](Fields& f, int32_t v) { f.layerWidth = v; },
         [](const AreaFileData& a) { return a.layers[0].width; }, 6603, 6603,
         "layer 1 has 6603 x 15 cells, more than 6603"},
    };
    // Values past a bound are clamped to it and named in problem. Values on a bound are kept, with
    // problem empty and bad false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        Fields v;
        c.set(v, c.stored);
        const std::vector<uint8_t> bytes = file(v);
        const AreaFileData a = ParseAreaFile(bytes.data(), bytes.size());
        EXPECT_EQ(c.get(a), c.loaded);
        EXPECT_EQ(a.problem, c.problem);
        // bad is true exactly when a problem was named.
        EXPECT_EQ(a.bad, c.problem[0] != '\0');
    }

    // Several problems: the first is named, the others counted. A name with
    // control bytes is named escaped.
    Fields v;
    // Three fields plus the control byte in the tune make four problems. Only the first is spelled
    // out; the remaining 3 are counted.
    v.width = -1;
    v.x = kMax;
    v.y = kMax;
    const std::vector<uint8_t> bytes = file(v, "a\x1b[2J");
    const AreaFileData a = ParseAreaFile(bytes.data(), bytes.size());
    EXPECT_EQ(a.problem, "the width -1 is out of range 0..65536 (and 3 more problems)");
    // The tune name is quoted with the escape byte written as \x1b, so the report never carries a
    // raw control sequence.
    const std::vector<uint8_t> named = file(Fields{}, "a\x1b[2J");
    EXPECT_EQ(ParseAreaFile(named.data(), named.size()).problem,
              "the tune name \"a\\x1b[2J\" holds a control byte");
}

TEST_F(MapFileTest, MissingFileChangesNothingAndReportsNothing) {
    WriteFile("data/map/w.dat", WorkedAreaFile());
    MapData m;
    ASSERT_TRUE(m.LoadProperty("./data/map/w.dat", 0));
    // A file that cannot be opened returns false, does not touch the slot and shows no error.
    EXPECT_FALSE(m.LoadProperty("./data/map/none.dat", 0));
    EXPECT_EQ(m.Current().datPath, "./data/map/w.dat");
    EXPECT_EQ(m.Current().objects.size(), 1u);

    // A missing first area plays as an empty one.
    MapData empty;
    // A missing first area plays as loaded but with no ground, so the ground height falls back to
    // 240, the bottom of the view, and no floor line exists.
    empty.LoadArea("./data/map/none.dat");
    EXPECT_TRUE(empty.Current().loaded);
    EXPECT_EQ(empty.GetGroundHeight(100.0), 240.0);
    double h = 0;
    EXPECT_EQ(empty.FindFloorLine(&h, 10, 10), -1);
    EXPECT_EQ(Count(EndAndReadLog(), "SetWindowText"), 0u);
}

// The first area loads whole, while the next one is read ahead over later frames. At the area
// change, LoadArea swaps slots and finishes the read.
TEST_F(MapFileTest, NextAreaIsReadAFewBytesPerFrameThenCompletedAtTheChange) {
    WriteFile("data/map/a.dat", AreaFile(40, "b", "soldier", "tiles", "la"));
    WriteFile("data/map/b.dat", AreaFile(60, "zz", "door", "tiles2", "lb"));
    const std::vector<uint8_t> la = Pattern(600, 1), lb = Pattern(900, 2);
    WriteFile("data/map/la.lyr", la);
    WriteFile("data/map/lb.lyr", lb);

    MapData m;
    m.LoadArea("./data/map/a.dat");
    ASSERT_TRUE(m.Other().loaded);
    EXPECT_EQ(m.cameraX, 16);
    LayerData& next = m.Other().layers[0];
    EXPECT_EQ(next.readCursor, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        m.PreloadStep();
        // Each PreloadStep adds 2 tile bytes to the next area's layer and keeps its file open for
        // the following step.
        EXPECT_EQ(next.readCursor, 2 * frame);
        EXPECT_NE(next.tileFile, 0);  // left open between frames
    }
    EXPECT_EQ(std::vector<uint8_t>(next.tiles, next.tiles + 6),
              std::vector<uint8_t>(lb.begin(), lb.begin() + 6));

    m.AddFloorLine(0, 100, 50, 100);
    // ReleaseArea drops floor lines and resets the camera. It moves the current area's sheets into
    // keptGraphics, so tasks that live through the change can still draw with them.
    m.ReleaseArea();
    EXPECT_EQ(m.floorLineCount, 0);
    EXPECT_EQ(m.cameraX, 0);
    ASSERT_EQ(m.keptGraphics.size(), 1u);  // still drawn by tasks that survive
    EXPECT_EQ(m.keptGraphics[0].name, "soldier");

    // Loading the next path switches to the slot that was preloaded. It finishes the remaining
    // bytes, so all 60 x 15 = 900 tiles match lb.
    m.LoadArea(m.Current().nextPath);
    EXPECT_EQ(m.current, 1);
    EXPECT_EQ(m.Current().datPath, "./data/map/b.dat");
    EXPECT_EQ(m.Current().width, 60);
    const LayerData& now = m.Current().layers[0];
    EXPECT_EQ(now.readCursor, 900);
    EXPECT_EQ(now.tileFile, 0);
    EXPECT_EQ(std::vector<uint8_t>(now.tiles, now.tiles + 900), lb);
    EXPECT_FALSE(m.Other().loaded);  // zz.dat does not exist
    // Only sheets named by the new area are looked up: b names door, not soldier.
    EXPECT_EQ(m.GetCharGraph("soldier"), 0);
    EXPECT_NE(m.GetCharGraph("door"), 0);

    // A restart reloads the current area from its own file.
    m.Release();
    EXPECT_FALSE(m.Current().loaded);
    EXPECT_TRUE(m.keptGraphics.empty());
    EXPECT_EQ(m.Current().datPath, "./data/map/b.dat");
    m.LoadArea(m.Current().datPath);
    EXPECT_EQ(m.current, 1);
    EXPECT_EQ(m.Current().width, 60);
    EXPECT_EQ(m.Current().layers[0].readCursor, 900);
}

// Three layers name two graphics. The third repeats "tiles", so it reuses the first layer's
// picture and animation table.
TEST_F(MapFileTest, LayersNamingOneGraphicShareItAndItsAnimations) {
    AreaBytes f;
    f.i32(40).i32(15).i32(0).i32(0).u8(0).str("t").str("n").u8(0).u8(0).u8(0);
    f.u8(3);
    f.str("tiles").str("l1").u8(28).i32(40).i32(15).u8(12).u8(255).u8(255).u8(255).u8(255);
    f.str("other").str("l2").u8(20).i32(40).i32(15).u8(6).u8(255).u8(255).u8(255).u8(255);
    f.str("tiles").str("l3").u8(10).i32(40).i32(15).u8(0).u8(128).u8(255).u8(255).u8(255);
    WriteFile("data/map/s.dat", f.b);
    // The animation file is read in three-byte entries. The seventh byte is too short for an entry
    // and is dropped, leaving the third entry zeroed so that it ends the table.
    WriteFile("data/map/tiles.anm", {32, 4, 8, 40, 2, 4, 50});  // two entries and a stray byte
    MapData m;
    m.LoadArea("./data/map/s.dat");
    const AreaData& a = m.Current();
    ASSERT_EQ(a.layerCount, 3);
    EXPECT_TRUE(a.layers[0].ownsGraph);
    EXPECT_TRUE(a.layers[1].ownsGraph);
    // The third layer does not own the shared picture, so releasing it must not free what the
    // first layer holds.
    EXPECT_FALSE(a.layers[2].ownsGraph);
    EXPECT_EQ(a.layers[2].graph, a.layers[0].graph);
    EXPECT_EQ(a.layers[2].animations[0].first, 32);
    EXPECT_EQ(a.layers[2].animations[1].first, 40);
    EXPECT_EQ(a.layers[2].animations[1].step, 4);
    EXPECT_EQ(a.layers[2].animations[2].first, 0);
    EXPECT_EQ(a.layers[1].animations[0].first, 0);  // no other.anm: not animated
    const std::string log = EndAndReadLog();
    // The shared tiles picture is requested once, even though two layers use it.
    EXPECT_EQ(Count(log, "LoadGraph ./data/map/tiles.png"), 1u);
    EXPECT_EQ(Count(log, "LoadGraph ./data/map/other.png"), 1u);
}

// GroundHeightOn interpolates along the polyline from the start cursor on. For example, x 50
// between (0,200) and (100,100) gives 150, and x 250 between (200,100) and (300,150) gives 125.
TEST(MapGroundTest, GroundHeightAlongAndPastThePolyline) {
    const GroundPoint p[] = {{0, 200}, {100, 100}, {200, 100}, {300, 150}};
    struct Case {
        int start;
        double x, y;
    };
    const Case cases[] = {
        {0, 50, 150}, {0, 100, 100}, {0, 250, 125}, {0, 300, 150},
        {0, 0, 200},  {0, -10, 200}, {0, 400, 150},  // left of the first, right of the last: flat
        {2, 50, 100},                                // from point 2 on, x 50 uses the segment 1-2
        {9, 50, 150},  // a cursor past the end runs flat from the last point
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(GroundHeightOn(p, 4, c.start, c.x), c.y) << c.start << " " << c.x;
    }
    // With no points the height is 240, the bottom of the view. A single point gives its own y at
    // any x.
    EXPECT_DOUBLE_EQ(GroundHeightOn(p, 0, 0, 50), 240.0);
    EXPECT_DOUBLE_EQ(GroundHeightOn(p, 1, 0, 50), 200.0);
    const GroundPoint step[] = {{0, 100}, {100, 100}, {100, 50}, {200, 50}};
    // At the step x 100, a cursor at 0 ends on the first segment at y 100. A cursor at 2 starts on
    // the upper segment at y 50, skipping the vertical piece without dividing by its zero width.
    EXPECT_DOUBLE_EQ(GroundHeightOn(step, 4, 0, 100), 100.0);
    EXPECT_DOUBLE_EQ(GroundHeightOn(step, 4, 2, 100), 50.0);  // no division by the zero width
    // Left of the cursor's segment its slope is carried on, but never past
    // the range of map positions.
    const GroundPoint steep[] = {{0, 0}, {1, kMaxMapCoordinate}, {2, -kMaxMapCoordinate}};
    // With start 1, x -100 carries the steep upward slope of segment 0-1 leftward far below the
    // range, so it is clamped to -kMaxMapCoordinate. With start 2, the falling slope of segment
    // 1-2 is clamped to the positive bound instead.
    EXPECT_DOUBLE_EQ(GroundHeightOn(steep, 3, 1, -100), -kMaxMapCoordinate);
    EXPECT_DOUBLE_EQ(GroundHeightOn(steep, 3, 2, -100), kMaxMapCoordinate);
    EXPECT_DOUBLE_EQ(GroundHeightOn(steep, 3, 1, 0.5), kMaxMapCoordinate / 2.0);
}

// AdvanceGroundStart moves the cursor only when cameraX - 32 passes the next point's x. It stops
// at the second-to-last point, so that the last segment always remains for interpolation.
TEST(MapGroundTest, GroundCursorFollowsTheCameraButKeepsTheLastSegment) {
    MapData m;
    m.Current().ground = {{0, 200}, {100, 200}, {200, 200}};
    m.cameraX = 131;
    m.AdvanceGroundStart();
    EXPECT_EQ(m.groundStart, 0);  // 131 - 32 is not beyond 100
    m.cameraX = 133;
    m.AdvanceGroundStart();
    EXPECT_EQ(m.groundStart, 1);
    m.cameraX = 5000;
    m.AdvanceGroundStart();
    m.AdvanceGroundStart();
    EXPECT_EQ(m.groundStart, 1);
    EXPECT_DOUBLE_EQ(m.GetGroundHeight(6000), 200.0);
    // Moving point 2 to (200,100) turns the last segment into a slope. At x 150, halfway from
    // (100,200), the height is therefore 150.
    m.SetGroundPoint(2, 200, 100);
    EXPECT_DOUBLE_EQ(m.GetGroundHeight(150), 150.0);
    m.SetGroundPoint(3, 0, 0);  // no such point: ignored
    EXPECT_EQ(m.Current().ground.size(), 3u);
}

// FindFloorLine writes the chosen line's height at x into h and returns its index, or -1 and h -1
// when none fits.
TEST(MapFloorTest, FloorLineChoice) {
    MapData m;
    double h = 0;
    EXPECT_EQ(m.FindFloorLine(&h, 50, 99), -1);
    EXPECT_DOUBLE_EQ(h, -1.0);

    // Lines at 100 and 120 both span x = 50.
    m.AddFloorLine(0, 120, 100, 120);
    m.AddFloorLine(0, 100, 100, 100);
    // A foot at y 99 is above both lines, so the nearer line at 100 is taken.
    EXPECT_EQ(m.FindFloorLine(&h, 50, 99), 1);
    EXPECT_DOUBLE_EQ(h, 100.0);
    EXPECT_EQ(m.FindFloorLine(&h, 50, 103), 1);  // a later choice allows 3 pixels
    MapData n;
    n.AddFloorLine(0, 100, 100, 100);
    n.AddFloorLine(0, 120, 100, 120);
    EXPECT_EQ(n.FindFloorLine(&h, 50, 99), 0);
    // The line at index 0 accepts a foot at most 2 pixels below it, so y 103 falls through to the
    // line at 120.
    EXPECT_EQ(n.FindFloorLine(&h, 50, 103), 1);  // a first choice allows only 2
    EXPECT_DOUBLE_EQ(h, 120.0);
    EXPECT_EQ(n.FindFloorLine(&h, 50, 130), -1);

    MapData s;
    // A slanted line is interpolated: x 15 halfway from (10,100) to (20,110) gives 105. Its left
    // end x is excluded, while its right end x is included.
    EXPECT_EQ(s.AddFloorLine(10, 100, 20, 110), 0);
    EXPECT_EQ(s.FindFloorLine(&h, 10, 90), -1);  // covers x1 < x <= x2
    EXPECT_EQ(s.FindFloorLine(&h, 20, 90), 0);
    EXPECT_DOUBLE_EQ(h, 110.0);
    EXPECT_EQ(s.FindFloorLine(&h, 15, 90), 0);
    EXPECT_DOUBLE_EQ(h, 105.0);
    for (int i = 1; i < 20; ++i) EXPECT_EQ(s.AddFloorLine(0, 0, 1, 1), i);
    // The list holds 20 lines. A 21st returns -1, is not stored and so cannot be found.
    EXPECT_EQ(s.AddFloorLine(500, 0, 600, 0), -1);
    EXPECT_EQ(s.floorLineCount, 20);
    EXPECT_EQ(s.FindFloorLine(&h, 550, 0), -1);
}

// Each lock refuses movement in one direction only. Unlocked moves are clamped to 0..(width - 20)
// x 16 horizontally and 0..(height - 15) x 16 vertically.
TEST(MapCameraTest, ScrollWithinLocksAndBounds) {
    MapData m;
    AreaData& a = m.Current();
    a.width = 100;
    a.height = 30;
    a.layerCount = 2;
    a.layers.reset(new LayerData[2]);
    a.layers[0].parallax = 6;
    a.layers[1].parallax = 12;

    m.cameraX = 200;
    a.scrollLocks = kLockLeft;
    m.ScrollCamera(150, 0);
    EXPECT_EQ(m.cameraX, 200);
    m.ScrollCamera(250, 0);
    EXPECT_EQ(m.cameraX, 250);
    a.scrollLocks = kLockRight | kLockDown;
    m.ScrollCamera(300, 100);
    EXPECT_EQ(m.cameraX, 250);
    EXPECT_EQ(m.cameraY, 0);
    a.scrollLocks = 0;
    m.ScrollCamera(5000, 5000);
    EXPECT_EQ(m.cameraX, 1280);  // (100 - 20) x 16
    EXPECT_EQ(m.cameraY, 240);   // (30 - 15) x 16
    m.ScrollCamera(-7, -7);
    EXPECT_EQ(m.cameraX, 0);
    EXPECT_EQ(m.cameraY, 0);
    a.scrollLocks = kLockUp;
    // kLockUp lets y grow from 0 to 30 but refuses the return to 10.
    m.ScrollCamera(25, 30);
    EXPECT_EQ(m.cameraY, 30);
    m.ScrollCamera(25, 10);
    EXPECT_EQ(m.cameraY, 30);
    // Layer scroll is camera x parallax / 12, truncated: 25 x 6 / 12 = 12, 30 x 6 / 12 = 15, 25 x
    // 12 / 12 = 25.
    EXPECT_EQ(a.layers[0].scrollX, 12);  // half speed, truncated
    EXPECT_EQ(a.layers[0].scrollY, 15);
    EXPECT_EQ(a.layers[1].scrollX, 25);

    // An area exactly one view wide has a horizontal bound of (20 - 20) x 16 = 0.
    a.width = 20;  // never scrolls sideways
    a.scrollLocks = 0;
    m.ScrollCamera(100, 30);
    EXPECT_EQ(m.cameraX, 0);
}

// Only draw layers from 0 through 29 have a list. Layers outside that range are skipped instead of
// indexing past DrawList.
TEST(MapLayerListTest, LayersJoinTheDrawListOfTheirLayerOnly) {
    MapData m;
    AreaData& a = m.Current();
    a.layerCount = 4;
    a.layers.reset(new LayerData[4]);
    a.layers[0].drawLayer = 28;
    a.layers[1].drawLayer = 30;  // no such list: never drawn
    a.layers[2].drawLayer = -1;
    a.layers[3].drawLayer = 0;
    ClearDrawLists();
    m.AddLayersToDrawList();
    EXPECT_EQ(DrawList[28].count, 1);
    EXPECT_EQ(DrawList[28][0], &a.layers[0]);
    EXPECT_EQ(DrawList[0].count, 1);
    int total = 0;
    for (const DrawTable& list : DrawList) total += list.count;
    EXPECT_EQ(total, 2);
    ClearDrawLists();
}

// Sheet lookup compares whole names case-sensitively, so prefixes and different case miss. An
// unknown name or nullptr yields 0.
TEST(MapSheetTest, SheetLookupByExactName) {
    MapData m;
    m.Current().graphics.emplace_back("soldier");
    m.Current().graphics.emplace_back("soldier2");
    m.Current().graphics[0].handle = 11;
    m.Current().graphics[1].handle = 12;
    EXPECT_EQ(m.GetCharGraph("soldier"), 11);
    EXPECT_EQ(m.GetCharGraph("soldier2"), 12);
    EXPECT_EQ(m.GetCharGraph("soldie"), 0);
    EXPECT_EQ(m.GetCharGraph("Soldier"), 0);
    EXPECT_EQ(m.GetCharGraph(nullptr), 0);
    // Handles 11 and 12 were set by hand, so they are cleared before the map is destroyed and
    // nothing treats them as kit pictures.
    for (MapGraph& g : m.Current().graphics) g.handle = 0;  // not the kit's
}

}  // namespace
}  // namespace brennic
