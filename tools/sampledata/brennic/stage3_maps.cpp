// Stage 3: the lift shaft up to the bouncer's ledge (map3b_1), the electric
// barrier street where Tolypeutes rolls and a three-way cannon guards the
// end (map3b_2), and the city street where Heterometrus ends the stage
// (map3b_3).
#include <string>

#include "registry.h"
#include "stage_area.h"

namespace {

using namespace brennic_areas;

Area LiftShaft() {
    Area a;
    a.name = "map3b_1";
    a.tune = "stage3";
    a.next = "map3b_2";
    // One tile wider than the view: the camera moves right by itself as soon
    // as the player is there, which brings the lift event's record into
    // view only then (the event reads where the player is from its start).
    a.width = 21;
    a.height = 40;
    a.cameraY = (a.height - 15) * 16;  // the play starts at the bottom
    // The lifts rise through an open shaft between two ledges that end
    // straight at its sides (x 160 and 240): a player who walks off either
    // edge falls and lands on a lift, for one is always within 96 pixels
    // below. Points 2 and 3, the shaft's floor (which the lift event lowers
    // by another 96 and more), lie deeper than any lift can be, even one
    // that broke and went 288 pixels down: no player stands on ground in the
    // shaft, which would put him onto a lift under it, out of the view.
    const int floor = a.cameraY + 100;
    const int shaft = floor + 640;
    a.ground = {{-64, floor}, {160, floor}, {160, shaft}, {240, shaft}, {240, floor}, {400, floor}};
    a.sheets = AllSheets();
    // The lift event; and right of the lifts at the top a floor segment
    // level with the top ledge (a fixed line, 6), so that a player who
    // walks off a lift's right end up there stands on it instead of falling
    // out of the view, which stays at the top.
    a.records = {{320, a.cameraY, 16, 240, 61, 0}, {240, 192, 96, 0, 6, 0}};
    // The walls, and the slabs of the top ledges either side of the lifts.
    Layer mid = GroundLayer(a, {{0, 0, 48, a.height * 16, 0, 0},
                                {272, 0, 48, a.height * 16, 0, 0},
                                {48, 192, 112, 16, 0, 0},
                                {240, 192, 96, 16, 0, 0}});
    mid.name = a.name + "c";
    mid.drawLayer = 24;
    mid.red = mid.green = mid.blue = 0;  // the lift event brightens layers 2 and 3 from black
    Layer back = FarLayer(a);
    Layer far2 = back;
    far2.name = a.name + "d";
    far2.drawLayer = 27;
    far2.red = far2.green = far2.blue = 0;
    // The shaft is drawn open below the ledges, the lifts seen against the
    // far layer.
    Layer ground = GroundLayer(a);
    for (int row = floor / 16; row < a.height; ++row)
        for (int col = 160 / 16; col < 240 / 16; ++col) ground.tiles[row * a.width + col] = 0;
    a.layers = {ground, back, mid, far2};
    return a;
}

Area ElecStreet() {
    Area a;
    a.name = "map3b_2";
    a.tune = "stage3";
    a.next = "map3b_3";
    a.width = 240;  // the camera stops at 3520
    a.height = 15;
    a.locks = 11;
    a.ground = {{-64, 192}, {4000, 192}};
    a.sheets = AllSheets();
    a.records = {
        {0, 0, 320, 240, 55, 0},    // the area event: swirler columns, then Tolypeutes
        {400, 140, 32, 16, 58, 0},  // twin cannon
        {640, 24, 16, 64, 56, 0},   // electric bar
        {820, 120, 32, 32, 94, 0},  // flash cannon
        {1300, 24, 16, 64, 56, 0},  {1500, 152, 48, 40, 80, 0},  // beam cannon
        {1800, 152, 96, 48, 67, 0},                              // Syncerus
        {2300, 140, 32, 16, 58, 0}, {3700, 150, 64, 48, 81, 0},  // three-way cannon: ends the area
        {900, 0, 10, 10, 75, 800},
    };
    a.layers = {GroundLayer(a), FarLayer(a)};
    return a;
}

Area CityStreet() {
    Area a;
    a.name = "map3b_3";
    a.tune = "stage3";
    a.next = "";
    a.width = 164;  // the boss loop jumps back by 2016 pixels
    // The area ends at the street's dips (592), so the view can't follow the
    // player lower than y 352: the boss's claw sweeps at a height taken from
    // the view's top, and this puts its sweep above a player crouching on
    // the street.
    a.height = 37;
    // A high road that drops to the street at 576; the boss event redraws
    // points 0 to 16 as the street with its dips.
    a.ground = {{-64, 192}, {560, 192}, {576, 576}};
    for (int k = 1; k <= 14; ++k) a.ground.push_back({576 + 150 * k, 576});
    a.ground.push_back({2800, 576});
    a.ground.push_back({3000, 576});
    a.sheets = AllSheets();
    a.records = {
        {300, 150, 32, 40, 5, 0},
        {700, 520, 32, 40, 5, 0},
        {1200, 536, 32, 40, 78, 0},
        {0, 0, 320, 240, 86, 0},  // the boss event
    };
    // Layer 2 holds the street blocks the event rewrites (tiles 3965 to 4260).
    Layer blocks = GroundLayer(a);
    blocks.name = a.name + "c";
    blocks.drawLayer = 22;
    for (size_t i = 0; i < blocks.tiles.size(); ++i)
        blocks.tiles[i] = (i / a.width) % 6 == 0 && (i % 7) < 3 ? 5 : 0;
    a.layers = {GroundLayer(a), FarLayer(a), blocks};
    return a;
}

bool WriteStage3(const std::string& dir) {
    return WriteArea(dir, LiftShaft()) && WriteArea(dir, ElecStreet()) &&
           WriteArea(dir, CityStreet());
}

}  // namespace

SAMPLEDATA_WRITER(brennic_maps_stage3, WriteStage3);
