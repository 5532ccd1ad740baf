// The passage rooms between the sample stages: every stage file that the
// room-door and stage-exit tables route through from stage 1 to the final
// boss and that no other writer makes (data/data2.dat to data/data47.dat
// without the boss rooms 7, 15 and 37), and the rooms of the third and
// fourth bosses (22 and 30). Each passage room is one screen wide with a
// floor and a door at the edge its table row leaves by: the right edge for
// a sliding change, a gap in the floor for a change downwards. Rooms 4 and
// 28 are taller, since their doors arrive with the view 240 and 480 pixels
// down. Every file ends with an entry read only in the second round.
#include <string>
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;

constexpr int kW = 20;
constexpr int kWater = 8;  // an open tile drawn as water

struct Entry {
    int kind, x1, y1, x2, y2;
};

struct Room {
    int height = 15;  // tiles
    int scrollY = 0;  // the view at a restart
    std::vector<uint8_t> tiles;
    std::vector<Entry> entries;

    explicit Room(int rows) : height(rows), tiles(kW * rows, 0) {}
    void Put(int col, int row, int code) { tiles[row * kW + col] = static_cast<uint8_t>(code); }
    void Row(int row, int from, int to, int code) {
        for (int col = from; col <= to; ++col) Put(col, row, code);
    }
};

std::vector<uint8_t> Encode(int stage, const Room& r) {
    Bytes b;
    b.u8(kW).u8(r.height).u8(stage).i16(0).i16(r.scrollY).i16(16).i16(128);
    b.raw(r.tiles);
    b.u8(0);  // the byte after the map
    b.u8(static_cast<int>(r.entries.size()) - 1);
    for (const Entry& e : r.entries) b.u8(e.kind).i16(e.x1).i16(e.y1).i16(e.x2).i16(e.y2);
    return b.data;
}

// Stages whose door leads down into the next room.
bool LeadsDown(int stage) {
    for (int s : {11, 40, 41, 42, 46, 47})
        if (s == stage) return true;
    return false;
}

// The solid ground tiles of an area (the first rows of the tile block).
int GroundCode(int stage) {
    int area = stage <= 7    ? 1
               : stage <= 15 ? 2
               : stage <= 22 ? 3
               : stage <= 30 ? 4
               : stage <= 37 ? 5
                             : 6;
    return 20 + area;
}

// What lives in each passage room, in the setting its kind is made for; a
// weapon box in most rooms of the first four areas. The floor's top is at
// floorY; the water line of area 3 is the screen line y 192.
std::vector<Entry> Residents(int stage, int floorY) {
    std::vector<Entry> e;
    if (stage % 7 != 1 && stage < 30 && stage != 22)
        e.push_back({13, 72, floorY - 16, 88, floorY});  // weapon box
    switch (stage) {
        case 2: e.push_back({37, 200, floorY - 16, 216, floorY}); break;  // wall crawler
        case 3: e.push_back({56, 144, 104, 208, 120}); break;  // fast crusher over the shelf
        case 4: e.push_back({38, 230, floorY - 24, 254, floorY}); break;  // hopper
        case 5: e.push_back({55, 220, floorY - 48, 260, floorY}); break;  // brute
        case 9: e.push_back({37, 240, floorY - 16, 256, floorY}); break;
        case 10: e.push_back({38, 200, floorY - 24, 224, floorY}); break;
        case 16: e.push_back({67, 200, 192, 232, 192}); break;     // lurkers from the water
        case 17: e.push_back({64, 40, 98, 89, 128}); break;        // left swooper
        case 18: e.push_back({70, 100, 100, 140, floorY}); break;  // lurker ambush
        case 19: e.push_back({69, 128, floorY - 1, 176, floorY + 7}); break;  // crumbling ledge
        case 23: e.push_back({75, 200, floorY - 16, 216, floorY}); break;     // riser source
        case 24: e.push_back({76, 200, 120, 224, 144}); break;                // turret
        case 25: e.push_back({78, 0, 60, 16, 76}); break;                     // flyer source
        case 31: e.push_back({84, 296, 120, 312, 130}); break;  // flame jet, from the right wall
        case 32: e.push_back({85, 16, 150, 28, 160}); break;    // flame jet, from the left wall
        case 33: e.push_back({87, 100, 0, 116, 16}); break;     // jumper trigger
        case 34:
            e.push_back({88, 120, 0, 136, 16});  // high jumper trigger
            e.push_back({90, 200, 0, 216, 16});  // left jumper trigger
            break;
        case 35:
            e.push_back({89, 200, 150, 216, 166});  // jumper dropper
            e.push_back({91, 160, 100, 176, 116});  // bouncing ball
            break;
        case 36: e.push_back({92, 280, 100, 296, 116}); break;  // ball source
        case 38:
            e.push_back({113, 200, floorY - 24, 224, floorY});
            break;                                             // pop-up thrower in the floor
        case 39: e.push_back({114, 40, 100, 64, 124}); break;  // three jumpers
        default: break;
    }
    return e;
}

// A passage room: a floor two rows thick at the bottom of the room, a
// left wall, and the way out.
Room Passage(int stage) {
    const int rows = stage == 4 ? 30 : stage == 28 ? 45 : 15;
    Room r(rows);
    r.scrollY = (rows - 15) * 16;
    // Stage 36's floor is a row higher: its door brings the player to the
    // fifth boss's room at the height of that room's floor.
    const int floor = stage == 36 ? rows - 3 : rows - 2;
    const int code = GroundCode(stage);
    for (int row = floor; row < rows; ++row) r.Row(row, 0, kW - 1, code);
    for (int row = 0; row < floor; ++row) r.Put(0, row, code);
    if (stage >= 16 && stage <= 21)
        r.Row(floor - 1, 1, kW - 1, kWater);  // area 3: water up to the line y 192
    else
        for (int col = 4; col < kW; col += 6) r.Put(col, floor - 1, 1 + col % 5);  // grass
    const int floorY = floor * 16;
    if (LeadsDown(stage)) {
        // A gap at the right end of the floor; the door fills it.
        for (int row = floor; row < rows; ++row) r.Row(row, 16, kW - 1, 0);
        r.entries.push_back({28, 256, floorY - 16, 320, floorY + 32});
    } else {
        r.entries.push_back({28, 296, floorY - 96, 320, floorY});
    }
    for (const Entry& e : Residents(stage, floorY)) r.entries.push_back(e);
    if (stage == 3) r.Row(9, 9, 13, code);  // a shelf that keeps the crusher's drop short
    if (stage == 19) {
        // A dip in the floor that the crumbling ledge covers.
        r.Row(floor, 8, 10, 0);
    }
    r.entries.push_back({30, 120, floorY - 9, 136, floorY - 1});  // round 2 only: a walker
    return r;
}

// The third boss's room: a ledge to stand on at the left and water from
// the line y 192 down, where the boss swims. The stage goal falls at x 152
// onto a stone pillar whose top is at y 160: the exit to stage 23 moves the
// player 48 pixels down, onto that room's floor at y 208.
Room Boss3Room() {
    Room r(15);
    r.Row(12, 0, 6, 31);
    r.Row(13, 0, 6, 32);
    r.Row(14, 0, kW - 1, 32);
    for (int row = 0; row < 12; ++row) r.Put(0, row, 31);
    for (int row = 12; row < 14; ++row) r.Row(row, 7, kW - 1, kWater);
    for (int row = 10; row < 14; ++row) r.Row(row, 9, 10, row == 10 ? 31 : 32);
    r.entries = {{71, 200, 120, 280, 232}, {0, 0, 0, 0, 0}};
    return r;
}

// The fourth boss's room: a flat floor; the phantom appears above it.
Room Boss4Room() {
    Room r(15);
    r.Row(13, 0, kW - 1, 24);
    r.Row(14, 0, kW - 1, 24);
    for (int row = 0; row < 13; ++row) r.Put(0, row, 24);
    r.entries = {{79, 100, 40, 188, 112}, {0, 0, 0, 0, 0}};
    return r;
}

bool WriteRouteRooms(const std::string& dir) {
    const std::string data = dir + "/data/data";
    for (int stage = 2; stage <= 47; ++stage) {
        if (stage == 7 || stage == 15 || stage == 37) continue;  // written with their bosses
        Room r = stage == 22 ? Boss3Room() : stage == 30 ? Boss4Room() : Passage(stage);
        if (!sampledata::WriteFile(data + std::to_string(stage) + ".dat", Encode(stage, r)))
            return false;
    }
    return true;
}

}  // namespace

SAMPLEDATA_WRITER(morvane_route_rooms, WriteRouteRooms);
