// The two sample areas of "./data/map/": area files, tile layers (.lyr),
// the tile graphic and its animation table. Area map1_1 leads to map1_2,
// and map1_2 to the boss arena map1_3. Area map1_2 is two screens high: a
// valley the camera follows down into, and a cliff that only a moving
// floor reaches.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;

constexpr int kScreenHeight = 15;  // tiles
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
    int height = kScreenHeight;  // tiles
    // When set, the ground polyline in map pixels (in place of the steps).
    std::vector<std::pair<int, int>> ground;
};

// The ground polyline: the given one, or the steps' top edges with each
// change of height a slope over two tiles, since the hero cannot jump.
std::vector<std::pair<int, int>> GroundPoints(const Area& a) {
    if (!a.ground.empty()) return a.ground;
    std::vector<std::pair<int, int>> points;
    int row = kGroundRow;
    points.push_back({-64, row * 16});
    for (const auto& s : a.steps) {
        points.push_back({s.first * 16 - 32, row * 16});
        points.push_back({s.first * 16, s.second * 16});
        row = s.second;
    }
    points.push_back({a.width * 16 + 64, row * 16});
    return points;
}

// The ground's height at a map x, as the game reads the polyline.
int GroundAt(const std::vector<std::pair<int, int>>& points, int x) {
    size_t i = 0;
    while (i < points.size() && points[i].first < x) ++i;
    if (i == 0) return points.front().second;
    if (i == points.size()) return points.back().second;
    const auto& p = points[i - 1];
    const auto& q = points[i];
    return q.second + (x - q.first) * (q.second - p.second) / (q.first - p.first);
}

std::vector<uint8_t> ForegroundTiles(const Area& a) {
    std::vector<uint8_t> tiles(a.width * a.height, 0);
    const auto points = GroundPoints(a);
    for (int c = 0; c < a.width; ++c) {
        // A column the ground crosses at 45 degrees gets a slope tile (5 down
        // to the right, 6 up); otherwise grass on top of earth.
        const int left = GroundAt(points, c * 16), right = GroundAt(points, c * 16 + 16);
        int top = (GroundAt(points, c * 16 + 8) + 8) / 16, code = 1;
        if (right - left == 16 && left % 16 == 0) {
            top = left / 16;
            code = 5;
        } else if (left - right == 16 && right % 16 == 0) {
            top = right / 16;
            code = 6;
        }
        for (int r = std::max(top, 0); r < a.height; ++r)
            tiles[r * a.width + c] = r == top ? code : 2;
    }
    // A row of animated flowers (tile 16) on the ground now and then.
    for (int c = 3; c < a.width; c += 9) {
        int top = (GroundAt(points, c * 16 + 8) + 8) / 16;
        // Only on flat grass: a slope's tile lies in the row above its
        // middle.
        if (top > 0 && top < a.height && tiles[top * a.width + c] == 1 &&
            tiles[(top - 1) * a.width + c] == 0)
            tiles[(top - 1) * a.width + c] = 16;
    }
    return tiles;
}

// The background scrolls at half speed, so it needs half the extra height.
int BackgroundHeight(const Area& a) { return kScreenHeight + (a.height - kScreenHeight + 1) / 2; }

std::vector<uint8_t> BackgroundTiles(const Area& a) {
    const int h = BackgroundHeight(a);
    const int hills = h - 8;  // the hills' top row, above the lowest ground
    std::vector<uint8_t> tiles(a.width * h, 0);
    for (int c = 0; c < a.width; ++c)
        for (int r = 0; r < h; ++r) {
            // Mounds four rows high, one every twelve columns.
            const int d = r - hills, off = std::abs(c % 12 - 5);
            if (d >= 0 && d < 4 && off <= d + 1) tiles[r * a.width + c] = 3;
            if (r == 2 && c % 7 == 1) tiles[r * a.width + c] = 4;  // clouds
        }
    return tiles;
}

std::vector<uint8_t> AreaFile(const Area& a) {
    Bytes b;
    b.i32(a.width).i32(a.height).i32(0).i32(0).i32(a.playerX).i32(a.playerY).u8(0);
    b.str(a.tune).str(a.next);
    const auto points = GroundPoints(a);
    b.u8(static_cast<int>(points.size()));
    for (const auto& p : points) b.i32(p.first).i32(p.second);
    b.u8(static_cast<int>(a.objects.size()));
    for (const Object& o : a.objects)
        b.i32(o.x).i32(o.y).i32(o.w).i32(o.h).i32(o.type).i32(o.param);
    const std::string name = a.name;
    b.u8(2);
    b.str("tiles").str(name + "b").u8(20).i32(a.width).i32(BackgroundHeight(a)).u8(6);
    b.str("tiles").str(name + "f").u8(12).i32(a.width).i32(a.height).u8(12);
    return b.data;
}

// Scenery in muted tones, so that the hero, the enemies and the shots stand
// out against it.
std::vector<uint8_t> TileGraphic() {
    using namespace sampledata;
    Canvas c(256, 32, kKeyGreen);
    const Rgba grass{85, 115, 75, 255}, grassDark{65, 90, 60, 255};
    const Rgba earth{95, 80, 65, 255}, earthDark{75, 62, 52, 255};
    c.Fill(16, 0, 16, 16, earth);  // grass top
    c.Fill(16, 0, 16, 6, grass);
    for (int i = 0; i < 16; i += 3) c.Set(16 + i, 6, grassDark);
    c.Fill(32, 0, 16, 16, earth);  // earth
    c.Set(35, 4, earthDark);
    c.Set(42, 9, earthDark);
    c.Set(38, 13, earthDark);
    c.Fill(48, 0, 16, 16, Rgba{60, 70, 85, 255});  // far hills
    c.Fill(64, 0, 16, 16, kKeyGreen);              // a cloud
    c.Disc(70, 9, 5, Rgba{120, 125, 140, 255});
    c.Disc(75, 8, 4, Rgba{120, 125, 140, 255});
    // Slopes: down to the right (80, 0) and up to the right (96, 0).
    for (int i = 0; i < 16; ++i) {
        c.Fill(80 + i, i, 1, 16 - i, earth);
        c.Fill(80 + i, i, 1, 4, grass);
        c.Fill(96 + i, 15 - i, 1, i + 1, earth);
        c.Fill(96 + i, 15 - i, 1, 4, grass);
    }
    // A flower swaying through four frames.
    for (int f = 0; f < 4; ++f) {
        const int sway = f == 1 ? 1 : f == 3 ? -1 : 0;
        c.Line(f * 16 + 8, 31, f * 16 + 8 + sway, 24, grassDark);
        c.Disc(f * 16 + 8 + sway, 22, 2, Rgba{150, 120, 120, 255});
    }
    return c.EncodePng();
}

bool WriteMaps(const std::string& dir) {
    const std::string map = dir + "/data/map/";
    const std::vector<Area> areas = {
        {"map1_1",
         "stage1",
         "map1_2",
         130,
         40,
         100,
         {{40, 11}, {52, 12}, {90, 10}, {100, 12}},
         {{400, 144, 32, 48, 15, 0},
          {700, 0, 32, 48, 17, 1400},
          {1100, 136, 32, 56, 16, 80},
          {1800, 0, 16, 16, 18, 0}},
         kScreenHeight,
         {}},
        // Thirty tiles high. A 45-degree slope leads down into a valley at
        // the bottom of the area and another up again to a ledge at y 176.
        // Past the ledge a cliff rises to a plateau at y 96 that the hero
        // cannot climb: the moving floor over the ledge (between y 80 and
        // 176) carries him up. A wood goblin (record w 1: it leaps to the
        // left) hides on the valley floor a little past the foot of the
        // slope: the hero enters this area wherever he stood on the screen,
        // so nothing waits in the first screen, and the goblin comes into
        // view well before he walks within its trigger distance. Goblins
        // and skeletons on the way, the second ambush on the plateau.
        {"map1_2",
         "stage1",
         "map1_3",
         140,
         40,
         100,
         {},
         {{800, 368, 1, 48, 20, 100},
          {1000, 360, 32, 56, 16, 80},
          {1150, 368, 32, 48, 15, 0},
          {1450, 214, 32, 48, 15, 0},
          {1776, 128, 64, 0, 12, 0},
          {2000, 40, 32, 56, 16, 80},
          {2100, 0, 16, 16, 18, 0}},
         30,
         {{-64, 192},
          {480, 192},
          {704, 416},
          {1296, 416},
          {1536, 176},
          {1840, 176},
          {1840, 96},
          {2304, 96}}},
        // The boss arena: one screen wide from map x 0, so the big bird's
        // bounces between x 0 and 320 - its width keep it in view.
        {"map1_3", "boss", "map1_3", 20, 40, 100, {}, {{128, 0, 64, 64, 21, 0}}, kScreenHeight, {}},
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
