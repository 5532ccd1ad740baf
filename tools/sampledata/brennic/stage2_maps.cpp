// Stage 2: a street whose end wall falls in and releases two wall tanks
// (map2_1), the WatcherLord's arena with its wall monitors (map2_2), and the
// waterfall shaft where Protohermes ends the stage (map2_3).
#include <string>

#include "registry.h"
#include "stage_area.h"

namespace {

using namespace brennic_areas;

Area Street() {
    Area a;
    a.name = "map2_1";
    a.tune = "stage2";
    a.next = "map2_2";
    a.width = 140;  // the camera stops at 1920, where the end wall falls in
    a.height = 15;
    // Point 3 of the ground is the end wall's top once it falls in.
    a.ground = {{-64, 192}, {560, 192}, {1900, 192}, {1952, 192}, {2000, 192}, {2400, 192}};
    a.sheets = AllSheets();
    a.records = {
        {240, 150, 64, 0, 3, 0},      // a lift sliding to and fro
        {400, 152, 32, 40, 5, 0},     // soldier
        {480, 128, 48, 64, 8, 160},   // door: a soldier maker once open
        {700, 100, 32, 32, 37, 0},    // homer gate (row 32)
        {900, 40, 64, 48, 8, 200},    // gate releasing nautiluses
        {1000, 150, 32, 40, 78, 0},   // advanced soldier
        {1100, 60, 1, 96, 71, 900},   // rapid bullet maker, bullets fall to y 900
        {1200, 176, 16, 16, 79, 0},   // explosive ball maker
        {1300, 100, 16, 16, 77, 0},   // nautilus maker
        {1400, 40, 32, 32, 1, 0},     // watcher
        {1500, 150, 32, 40, 5, 2},    // soldier
        {1600, 100, 32, 32, 43, -1},  // rock rolling left
        {1700, 80, 32, 32, 4, 200},   // watcher gate
        {1800, 170, 16, 16, 33, 6},   // explosions rising from a wreck
        {1936, 144, 32, 48, 18, 0},   // the end wall; its tanks end the area
        {1000, 0, 10, 10, 75, 800},   // time bonus
    };
    a.layers = {GroundLayer(a), FarLayer(a)};
    return a;
}

Area WatcherArena() {
    Area a;
    a.name = "map2_2";
    a.tune = "stage2";
    a.next = "map2_3";
    a.width = 140;
    a.height = 15;
    // Points 5 and 8 are the tops of the two towers.
    a.ground = {{-64, 192},  {500, 192},  {1000, 192}, {1500, 192}, {1900, 192},
                {1968, 192}, {2100, 192}, {2150, 192}, {2192, 192}, {4000, 192}};
    a.sheets = AllSheets();
    a.records = {
        {500, 150, 32, 40, 5, 0},     // soldier
        {700, 100, 32, 32, 4, 720},   // invisible open gate: watchers of row 32
        {900, 80, 32, 38, 35, 280},   // springer in the bushes
        {1250, 60, 32, 32, 4, 1200},  // gate of row 64
        {1960, 20, 32, 32, 11, 1},    // wall monitors beside the eye
        {1990, 20, 32, 32, 11, 2},   {2140, 20, 32, 32, 11, 3},
        {2016, 0, 128, 72, 10, 0},  // the WatcherLord (drawn at the top of the screen)
        {600, 0, 10, 10, 75, 600},
    };
    a.layers = {GroundLayer(a), FarLayer(a)};
    return a;
}

Area Waterfall() {
    Area a;
    a.name = "map2_3";
    a.tune = "stage2";
    a.next = "";
    a.width = 20;    // a shaft one screen wide
    a.height = 128;  // the water surface at 1888 shows at the bottom
    a.ground = {{-64, 2000}, {400, 2000}};
    a.sheets = AllSheets();
    a.records = {{0, 0, 320, 240, 44, 0}};  // the waterfall event
    a.layers = {GroundLayer(a), FarLayer(a)};
    return a;
}

bool WriteStage2(const std::string& dir) {
    return WriteArea(dir, Street()) && WriteArea(dir, WatcherArena()) &&
           WriteArea(dir, Waterfall());
}

}  // namespace

SAMPLEDATA_WRITER(brennic_maps_stage2, WriteStage2);
