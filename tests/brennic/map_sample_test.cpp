// The generated stage-1 areas load cleanly and play: sheets and tile
// graphics found, the next area preloaded over frames, layers drawn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "map_fixture.h"

#ifdef BRENNIC_DATA_GENERATOR

namespace brennic {
namespace {

using brennic_test::MapKitTest;

class MapSampleTest : public MapKitTest {
protected:
    void SetUp() override {
        MapKitTest::SetUp();
        const std::string cmd =
            std::string("'") + BRENNIC_DATA_GENERATOR + "' '" + dir_ + "' > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};

TEST_F(MapSampleTest, Stage1AreasLoadPreloadAndDraw) {
    MapData m;
    m.LoadArea("./data/map/map1_1.dat");
    const AreaData& a = m.Current();
    ASSERT_TRUE(a.loaded);
    ASSERT_TRUE(m.Other().loaded);
    EXPECT_EQ(m.Other().datPath, "./data/map/map1_2.dat");
    EXPECT_GE(a.width, 60);  // a few screens to walk
    EXPECT_EQ(a.height, 15);
    EXPECT_EQ(a.tunePath, "./bgm/stage1.pttune");
    for (const char* sheet : {"soldier", "door", "explode", "smoke"})
        EXPECT_GT(m.GetCharGraph(sheet), 0) << sheet;
    ASSERT_EQ(a.layerCount, 2);
    bool animated = false;
    for (int i = 0; i < a.layerCount; ++i) {
        const LayerData& l = a.layers[i];
        EXPECT_GT(l.graph, 0) << i;
        EXPECT_EQ(l.readCursor, l.width * l.height) << i;
        for (const TileAnimation& e : l.animations) animated = animated || e.count > 1;
    }
    EXPECT_TRUE(animated);
    // The ground reaches past both ends of the area; records lie inside it.
    ASSERT_GE(a.ground.size(), 2u);
    EXPECT_LE(a.ground.front().x, 0);
    EXPECT_GE(a.ground.back().x, a.width * 16);
    int soldiers = 0, players = 0, lines = 0;
    for (const MapObject& o : a.objects) {
        soldiers += o.type == kTypeSoldier;
        players += o.type == kTypePlayer;
        lines += o.type == kTypeFixedLine;
        if (o.type == kTypeFixedLine) {
            EXPECT_GE(m.AddFloorLine(o.x, o.y, o.x + o.w, o.y + o.h), 0);
        }
    }
    EXPECT_EQ(players, 1);
    EXPECT_GE(soldiers, 3);
    EXPECT_GE(lines, 1);
    double h = 0;
    EXPECT_GE(m.FindFloorLine(&h, 250, 143), 0);
    EXPECT_DOUBLE_EQ(h, 144.0);

    // Ground drawn at the bottom of the view wherever the camera stands.
    for (int camera : {0, 640, 5000}) {
        m.ScrollCamera(camera, 0);
        ClearDrawLists();
        m.AddLayersToDrawList();
        ClsDrawScreen();
        DrawDrawLists();
        const std::vector<uint32_t> f = Frame();
        EXPECT_NE(f[235 * 320 + 160], 0u) << camera;
        EXPECT_NE(f[5 * 320 + 160], 0u) << camera;  // sky of the far layer
    }
    EXPECT_EQ(m.cameraX, (a.width - 20) * 16);

    // The next area arrives a few bytes per frame, then the change completes it.
    int frames = 0;
    auto complete = [&] {
        for (int i = 0; i < m.Other().layerCount; ++i) {
            const LayerData& l = m.Other().layers[i];
            if (l.readCursor < l.TileCount()) return false;
        }
        return true;
    };
    while (!complete() && frames < 5000) {
        m.PreloadStep();
        ++frames;
    }
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 5000);
    const std::string next = m.Current().nextPath;
    m.ReleaseArea();
    m.LoadArea(next);
    EXPECT_EQ(m.Current().datPath, "./data/map/map1_2.dat");
    EXPECT_FALSE(m.Other().loaded);
    EXPECT_GT(m.GetCharGraph("soldier"), 0);
    EXPECT_EQ(m.GetCharGraph("door"), 0);
    m.Release();
    EXPECT_EQ(EndAndReadLog().find("SetWindowText"), std::string::npos);
}

}  // namespace
}  // namespace brennic

#endif
