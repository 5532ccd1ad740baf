// Stage 1's first two map areas: property files, tile maps of a ground
// layer and a far layer, and the ground layer's animation table.
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "maps_tiles.h"
#include "registry.h"
#include "stage_area.h"

namespace {

using namespace brennic_maps;
using brennic_areas::Area;
using brennic_areas::Layer;
using brennic_areas::Record;
using sampledata::Bytes;

constexpr int kHeightTiles = 15;

// Stage 1's areas: their floor lines (records of type 6: x, y, w, h) are
// also drawn as platforms, and the far layer is as wide as given.
struct Stage1Area {
    Area area;
    std::vector<Record> platforms;
    int backWidthTiles;
};

Stage1Area FirstArea() {
    Stage1Area s;
    Area& a = s.area;
    a.name = "map1_1";
    a.tune = "stage1";
    a.next = "map1_2";
    a.width = 100;  // five screens
    a.height = kHeightTiles;
    // The last screen is the boss arena: floor at 208, camera y 0.
    a.ground = {{-64, 192},  {400, 192},  {464, 160},  {656, 160},  {720, 192},
                {1088, 192}, {1152, 176}, {1216, 176}, {1248, 208}, {1664, 208}};
    a.sheets = {"soldier", "door", "explode", "smoke", "gamma", "chrome", "dixonius", "bullets"};
    s.platforms = {{240, 144, 96, 0, 6, 0}, {816, 128, 128, 0, 6, 0}};
    // The player's record is a marker for where the player starts; records of
    // type 0 never spawn from the map.
    a.records = {{150, 240, 20, 20, 0, 0},
                 s.platforms[0],
                 {520, 120, 32, 40, 5, 0},
                 {760, 152, 32, 40, 5, 0},
                 s.platforms[1],
                 {800, 0, 10, 10, 75, 500},    // time bonus
                 {1000, 128, 48, 64, 8, 200},  // soldier door
                 {1250, 136, 32, 40, 5, 2},
                 {600, 118, 24, 42, 78, 0},  // advanced soldier, runs in from behind
                 {700, 150, 1, 1, 7, 1000},  // soldier maker at the view edges
                 // chrome makers: a chain of three (x, x + 64, x + 128), each stopping
                 // once the camera passes it, so before the camera halts at 1280
                 {1100, 176, 32, 32, 15, 2},
                 {1400, 136, 32, 40, 5, 0},
                 {1280, 0, 48, 240, 72, 0}};  // boss entrance at the right end
    s.backWidthTiles = 60;                    // half-speed layer: (1280 / 2 + 320) / 16
    return s;
}

Stage1Area SecondArea() {
    Stage1Area s;
    Area& a = s.area;
    a.name = "map1_2";
    a.tune = "stage1";
    a.next = "map1_3";  // not written: nothing is preloaded after this area
    a.width = 80;
    a.height = kHeightTiles;
    a.ground = {{-64, 176}, {320, 176}, {384, 208}, {768, 208}, {832, 192}, {1344, 192}};
    a.sheets = {"soldier", "explode", "smoke"};
    s.platforms = {{560, 160, 112, 0, 6, 0}};
    a.records = {{150, 240, 20, 20, 0, 0}, {200, 136, 32, 40, 5, 0}, s.platforms[0],
                 {600, 168, 32, 40, 5, 2}, {900, 152, 32, 40, 5, 0}, {1100, 152, 32, 40, 5, 1}};
    s.backWidthTiles = 50;
    return s;
}

std::vector<uint8_t> GroundLayerTiles(const Stage1Area& s) {
    const Area& a = s.area;
    const int w = a.width;
    std::vector<uint8_t> t(static_cast<size_t>(w) * kHeightTiles, 0);
    auto set = [&](int col, int row, int tile) {
        if (col >= 0 && col < w && row >= 0 && row < kHeightTiles)
            t[row * w + col] = static_cast<uint8_t>(tile);
    };
    for (int col = 0; col < w; ++col) {
        const int top = static_cast<int>(brennic_areas::GroundAt(a.ground, col * 16 + 8)) / 16;
        for (int row = top; row < kHeightTiles; ++row)
            set(col, row, row == top ? kGroundTop : kGroundFill);
        // A lamp post every 12 columns, its lamp animated.
        if (col % 12 == 6 && top >= 4) {
            set(col, top - 1, kPole);
            set(col, top - 2, kPole);
            set(col, top - 3, kLampFirst);
        }
        if (col % 17 == 9 && top >= 2) set(col, top - 1, kCrate);
    }
    for (const Record& p : s.platforms) {
        for (int x = p.x; x < p.x + p.w; x += 16) set(x / 16, p.y / 16, kPlatform);
    }
    return t;
}

std::vector<uint8_t> BackLayerTiles(int w) {
    std::vector<uint8_t> t(static_cast<size_t>(w) * kHeightTiles, 0);
    for (int col = 0; col < w; ++col) {
        // Towers of a height that varies with the column, same on every run.
        const int towerTop = 6 + (col * 7 + col / 3) % 5;
        for (int row = 0; row < kHeightTiles; ++row) {
            int tile;
            if (row >= towerTop)
                tile = (row + col) % 3 == 0 ? kTowerWindow : kTower;
            else
                tile = row < 3 ? kSkyHigh : (row < 6 ? kSkyMid : kSkyLow);
            t[row * w + col] = static_cast<uint8_t>(tile);
        }
    }
    return t;
}

bool WriteStage1Area(const std::string& dir, Stage1Area s) {
    Area& a = s.area;
    a.layers = {// Far layer: behind everything, at half the camera speed.
                Layer{"st1back", a.name + "b", 28, s.backWidthTiles, kHeightTiles, 6, 255, 200, 200,
                      255, BackLayerTiles(s.backWidthTiles)},
                // Ground layer: moves with the camera, behind the actors.
                Layer{"st1tiles", a.name + "a", 20, a.width, kHeightTiles, 12, 255, 255, 255, 255,
                      GroundLayerTiles(s)}};
    return brennic_areas::WriteArea(dir, a);
}

bool WriteStage1Maps(const std::string& dir) {
    Bytes anm;
    anm.u8(kLampFirst).u8(kLampFrames).u8(kLampStep);
    return WriteStage1Area(dir, FirstArea()) && WriteStage1Area(dir, SecondArea()) &&
           sampledata::WriteFile(dir + "/data/map/st1tiles.anm", anm.data);
}

}  // namespace

SAMPLEDATA_WRITER(brennic_maps_stage1, WriteStage1Maps);
