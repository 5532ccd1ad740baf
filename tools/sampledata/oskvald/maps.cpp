// The two sample areas of "./data/map/": area files, tile layers (.lyr),
// the tile graphic and its animation table. Area map1_1 leads to map1_2,
// and map1_2 to the boss arena map1_3.
#include <string>
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;

constexpr int kHeight = 15;  // tiles
constexpr int kGroundRow = 12;

struct Object {
    int x, y, w, h, type, param;
};

struct Area {
    const char* name;
    const char* tune;
    const char* next;
    int width;  // tiles
    int playerX, playerY;
    // Ground steps: from tile column `from` on the ground stands at `row`.
    std::vector<std::pair<int, int>> steps;
    std::vector<Object> objects;
};

// The ground row at a tile column.
int GroundRowAt(const Area& a, int column) {
    int row = kGroundRow;
    for (const auto& s : a.steps)
        if (column >= s.first) row = s.second;
    return row;
}

std::vector<uint8_t> ForegroundTiles(const Area& a) {
    std::vector<uint8_t> tiles(a.width * kHeight, 0);
    for (int c = 0; c < a.width; ++c) {
        int top = GroundRowAt(a, c);
        for (int r = top; r < kHeight; ++r) tiles[r * a.width + c] = r == top ? 1 : 2;
    }
    // A row of animated flowers (tile 16) on the ground now and then.
    for (int c = 3; c < a.width; c += 9) {
        int top = GroundRowAt(a, c);
        if (top > 0) tiles[(top - 1) * a.width + c] = 16;
    }
    return tiles;
}

std::vector<uint8_t> BackgroundTiles(const Area& a) {
    std::vector<uint8_t> tiles(a.width * kHeight, 0);
    for (int c = 0; c < a.width; ++c)
        for (int r = 0; r < kHeight; ++r) {
            if (r >= 7 && r < 11 && (c / 4) % 3 == 0) tiles[r * a.width + c] = 3;  // hills
            if (r == 2 && c % 7 == 1) tiles[r * a.width + c] = 4;                  // clouds
        }
    return tiles;
}

std::vector<uint8_t> AreaFile(const Area& a) {
    Bytes b;
    b.i32(a.width).i32(kHeight).i32(0).i32(0).i32(a.playerX).i32(a.playerY).u8(0);
    b.str(a.tune).str(a.next);
    // The ground polyline follows the steps' top edges; each change of
    // height is a slope over two tiles, since the hero cannot jump.
    std::vector<std::pair<int, int>> points;
    int row = kGroundRow;
    points.push_back({-64, row * 16});
    for (const auto& s : a.steps) {
        points.push_back({s.first * 16 - 32, row * 16});
        points.push_back({s.first * 16, s.second * 16});
        row = s.second;
    }
    points.push_back({a.width * 16 + 64, row * 16});
    b.u8(static_cast<int>(points.size()));
    for (const auto& p : points) b.i32(p.first).i32(p.second);
    b.u8(static_cast<int>(a.objects.size()));
    for (const Object& o : a.objects) b.i32(o.x).i32(o.y).i32(o.w).i32(o.h).i32(o.type).i32(o.param);
    const std::string name = a.name;
    b.u8(2);
    b.str("tiles").str(name + "b").u8(20).i32(a.width).i32(kHeight).u8(6);
    b.str("tiles").str(name + "f").u8(12).i32(a.width).i32(kHeight).u8(12);
    return b.data;
}

std::vector<uint8_t> TileGraphic() {
    using namespace sampledata;
    Canvas c(256, 32, kKeyGreen);
    c.Cell(16, 0, 16, 16, Rgba{60, 160, 60, 255}, "1");   // grass top
    c.Cell(32, 0, 16, 16, Rgba{120, 80, 40, 255}, "2");   // earth
    c.Cell(48, 0, 16, 16, Rgba{40, 90, 120, 255}, "3");   // hills
    c.Cell(64, 0, 16, 16, Rgba{220, 220, 240, 255}, "4"); // clouds
    for (int f = 0; f < 4; ++f)
        c.Cell(f * 16, 16, 16, 16, Palette(f + 3), std::to_string(16 + f));  // flower frames
    return c.EncodePng();
}

bool WriteMaps(const std::string& dir) {
    const std::string map = dir + "/data/map/";
    const std::vector<Area> areas = {
        {"map1_1", "stage1", "map1_2", 130, 40, 100, {{40, 11}, {52, 12}, {90, 10}, {100, 12}},
         {{400, 144, 32, 48, 15, 0},
          {700, 0, 32, 48, 17, 1400},
          {1100, 136, 32, 56, 16, 80},
          {1800, 0, 16, 16, 18, 0}}},
        // A wood goblin (record w 1: it leaps to the left) hides near the
        // start; goblins and skeletons on the way to the second ambush.
        {"map1_2", "stage1", "map1_3", 140, 40, 100, {{30, 11}, {60, 12}},
         {{300, 144, 1, 48, 20, 100},
          {900, 136, 32, 56, 16, 80},
          {1300, 144, 32, 48, 15, 0},
          {1500, 144, 32, 48, 15, 0},
          {1700, 136, 32, 56, 16, 80},
          {2100, 0, 16, 16, 18, 0}}},
        // The boss arena: one screen wide from map x 0, so the big bird's
        // bounces between x 0 and 320 - its width keep it in view.
        {"map1_3", "boss", "map1_3", 20, 40, 100, {}, {{128, 0, 64, 64, 21, 0}}},
    };
    for (const Area& a : areas) {
        const std::string name = a.name;
        if (!sampledata::WriteFile(map + name + ".dat", AreaFile(a))) return false;
        if (!sampledata::WriteFile(map + name + "f.lyr", ForegroundTiles(a))) return false;
        if (!sampledata::WriteFile(map + name + "b.lyr", BackgroundTiles(a))) return false;
    }
    if (!sampledata::WriteFile(map + "tiles.png", TileGraphic())) return false;
    // Tile 16 cycles through four flower frames, 10 frames each.
    return sampledata::WriteFile(map + "tiles.anm", Bytes().u8(16).u8(4).u8(10).data);
}

}  // namespace

SAMPLEDATA_WRITER(oskvald_maps, WriteMaps);
