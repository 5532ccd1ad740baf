// Stage 4: the open sky over a cliff, where rocks roll and fall and the
// boar Scrofa charges in and sinks into the water (map3_1), the Patriot's
// arena (map3_2), and the elevator shaft where Vespa ends the stage
// (map3_3).
#include <string>

#include "registry.h"
#include "stage_area.h"

namespace {

using namespace brennic_areas;

Area Sky() {
    Area a;
    a.name = "map3_1";
    a.tune = "stage4";
    a.next = "map3_2";
    a.width = 60;   // the camera stops at x 640
    a.height = 51;  // and, below the cliff, at y 576, where the boar comes
    a.locks = 9;    // no scrolling left or down until the right end
    a.ground = {{-64, 192}, {880, 192}, {896, 768}, {1200, 768}};
    a.sheets = AllSheets();
    a.records = {
        {0, 0, 320, 240, 38, 0},     // the sky and its director
        {200, 0, 96, 64, 39, 0},     // foreground leaves
        {260, 100, 160, 48, 49, 0},  // a wrecked boar in the background
        {420, 150, 32, 40, 5, 0},    // soldier
        {600, 60, 32, 38, 35, 300},  // springer
        {700, 100, 48, 32, 42, 0},   // an aimed laser from above
        {800, 0, 10, 10, 75, 600},
    };
    a.layers = {GroundLayer(a), FarLayer(a)};
    return a;
}

Area PatriotArena() {
    Area a;
    a.name = "map3_2";
    a.tune = "stage4";
    a.next = "map3_3";
    a.width = 40;
    a.height = 15;
    a.ground = {{-64, 192}, {1000, 192}};
    a.sheets = AllSheets();
    a.records = {
        {320, 152, 96, 48, 67, 0},  // Syncerus drives in from the right
        {360, 100, 16, 16, 26, 0},  // a bouncing fire ring
        {420, 60, 12, 12, 50, 0},   // a fire ball
        {440, 70, 16, 16, 19, 0},   // a small bullet
        {600, 20, 8, 120, 70, 0},   // a rapid bullet
        {480, 0, 64, 64, 91, 0},    // the Patriot
        {100, 0, 10, 10, 75, 600},
    };
    a.layers = {GroundLayer(a), FarLayer(a)};
    return a;
}

Area Elevator() {
    Area a;
    a.name = "map3_3";
    a.tune = "stage4";
    a.next = "";
    a.width = 20;
    a.height = 40;
    a.cameraY = (a.height - 15) * 16;
    a.locks = 1;  // the camera only rises with the platform, up to the boss
    const int floor = a.cameraY + 192;
    // Points 2 and 3 are the platform's floor. Points 1 and 4 rise as high
    // as the shaft, so the shaft's walls stop the player at the platform's
    // ends: stepping off would leave it behind, out of view, as it rises.
    const int wallTop = -a.height * 16;
    a.ground = {{-64, wallTop}, {16, wallTop},  {32, floor},
                {288, floor},   {304, wallTop}, {400, wallTop}};
    a.sheets = AllSheets();
    a.records = {{32, floor, 256, 24, 20, 0}};
    a.layers = {
        GroundLayer(a, {{0, 0, 32, a.height * 16, 0, 0}, {288, 0, 32, a.height * 16, 0, 0}}),
        FarLayer(a)};
    return a;
}

bool WriteStage4(const std::string& dir) {
    return WriteArea(dir, Sky()) && WriteArea(dir, PatriotArena()) && WriteArea(dir, Elevator());
}

}  // namespace

SAMPLEDATA_WRITER(brennic_maps_stage4, WriteStage4);
