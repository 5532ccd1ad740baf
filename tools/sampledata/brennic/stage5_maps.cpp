// Stage 5: the descending elevator with its tracers and heavy tracers
// (map5_1), the corridor where the two Protohermes heads guard the last
// shutter (map5_2), and the rising elevator where Sapiens, the final boss,
// ends the game's stages (map5_3).
#include <string>

#include "registry.h"
#include "stage_area.h"

namespace {

using namespace brennic_areas;

Area DownElevator() {
    Area a;
    a.name = "map5_1";
    a.tune = "stage5";
    a.next = "map5_2";
    a.width = 68;   // the camera stops at 768, with the platform in view
    a.height = 80;  // the platform stops at (80 - 2) x 16, just below the heavy tracers
    // Point 9 becomes the wall behind the shutter; points 10 and 11 are the
    // platform's floor.
    a.ground = {{-64, 192}, {100, 192},  {200, 192},  {300, 192}, {400, 192},
                {500, 192}, {600, 192},  {700, 192},  {760, 192}, {790, 192},
                {800, 192}, {1056, 192}, {1072, 192}, {1400, 192}};
    a.sheets = AllSheets();
    a.records = {
        {300, 150, 32, 40, 5, 0},
        {500, 80, 32, 32, 1, 0},     // watcher
        {800, 192, 256, 25, 82, 0},  // the elevator
        {200, 0, 10, 10, 75, 600},
    };
    // The first layer is what the tracers feel: the shaft's walls, open
    // between them down to the bottom.
    Layer walls =
        GroundLayer(a, {{0, 208, 800, a.height * 16, 0, 0}, {1056, 208, 32, a.height * 16, 0, 0}});
    for (int row = 12; row < a.height - 1; ++row)
        for (int col = 800 / 16; col < 1056 / 16; ++col) walls.tiles[row * a.width + col] = 0;
    a.layers = {walls, FarLayer(a)};
    return a;
}

Area HeadsCorridor() {
    Area a;
    a.name = "map5_2";
    a.tune = "stage5";
    a.next = "map5_3";
    a.width = 190;  // the camera stops at 2720, where the heads wait
    a.height = 15;
    // Point 14 is the top of the last shutter.
    for (int k = 0; k < 14; ++k) a.ground.push_back({-64 + 200 * k, 192});
    a.ground.push_back({2728, 192});
    a.ground.push_back({2760, 192});
    a.ground.push_back({3200, 192});
    a.sheets = AllSheets();
    a.records = {
        {400, 152, 32, 40, 5, 0},   {700, 60, 32, 38, 35, 200},  // springer
        {1000, 60, 1, 96, 71, 900},                              // rapid bullets
        {1300, 100, 64, 32, 57, 5},                              // swirler
        {1700, 40, 32, 32, 37, 0},                               // homer gate
        {2728, 128, 21, 64, 92, 0},                              // the last shutter
        {2860, 60, 64, 64, 46, 0},                               // the two heads, spawning together
        {2860, 60, 64, 64, 46, 1},  {600, 0, 10, 10, 75, 800},
    };
    a.layers = {GroundLayer(a), FarLayer(a)};
    return a;
}

Area UpElevator() {
    Area a;
    a.name = "map5_3";
    a.tune = "stage5";
    a.next = "";
    a.width = 20;
    a.height = 40;
    a.cameraY = (a.height - 15) * 16;
    const int floor = a.cameraY + 208;
    // Points 2 and 3 are the platform's floor. Points 1 and 4 rise as high
    // as the shaft, so the shaft's walls stop the player at the platform's
    // ends: stepping off would leave it behind, out of view, as it rises.
    const int wallTop = -a.height * 16;
    a.ground = {{-64, wallTop}, {16, wallTop},  {32, floor},
                {288, floor},   {304, wallTop}, {400, wallTop}};
    a.sheets = AllSheets();
    a.records = {
        {32, floor, 256, 24, 93, 0},       // the elevator that carries the fight
        {16, floor - 120, 16, 16, 94, 1},  // wall guns that wait for the boss's signal
        {288, floor - 120, 16, 16, 94, 1},
    };
    a.layers = {
        GroundLayer(a, {{0, 0, 32, a.height * 16, 0, 0}, {288, 0, 32, a.height * 16, 0, 0}}),
        FarLayer(a)};
    return a;
}

bool WriteStage5(const std::string& dir) {
    return WriteArea(dir, DownElevator()) && WriteArea(dir, HeadsCorridor()) &&
           WriteArea(dir, UpElevator());
}

}  // namespace

SAMPLEDATA_WRITER(brennic_maps_stage5, WriteStage5);
