// The fifth boss's tall room, data/data37.dat (the last stage of area 5):
// 20 x 30 tiles, entered at the bottom (the view at scroll y 240), where
// the rising fire waits; the arena is the top screen, with the crumbling
// block at columns 14-15 of rows 9-12 and open pits at the bottom corners
// of the arena (row 14), which the head's death closes.
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;

constexpr int kW = 20, kH = 30;

struct Room {
    std::vector<uint8_t> tiles = std::vector<uint8_t>(kW * kH, 0);
    void Put(int col, int row, int code) { tiles[row * kW + col] = static_cast<uint8_t>(code); }
    void Row(int row, int from, int to, int code) {
        for (int col = from; col <= to; ++col) Put(col, row, code);
    }
};

struct Entry {
    int kind, x1, y1, x2, y2;
};

std::vector<uint8_t> Boss5Room() {
    Room r;
    r.Row(0, 0, kW - 1, 21);  // ceiling
    for (int row = 1; row < kH; ++row) {
        if (row == 13 || row == 14) continue;  // the arena's corner pits
        r.Put(0, row, 22);
        r.Put(kW - 1, row, 22);
    }
    r.Row(12, 1, 18, 30);  // the arena's floor, with a gap to climb through
    r.Put(5, 12, 0);
    r.Put(6, 12, 0);
    for (int row = 9; row <= 12; ++row) r.Row(row, 14, 15, 46);  // the crumbling block
    r.Row(16, 4, 9, 34);  // ledges up the tall room
    r.Row(20, 10, 15, 34);
    r.Row(24, 3, 8, 34);
    r.Row(27, 1, 18, 31);  // the bottom floor
    r.Row(28, 0, kW - 1, 32);
    r.Row(29, 0, kW - 1, 32);

    const std::vector<Entry> entries = {
        // The fire, 320 x 64, at screen y 230 when the room is entered.
        {93, 0, 470, 320, 534},
        // The wall's object sits just above the map's top: it spawns only
        // once the view has reached the top, after the fire has counted an
        // empty room and brought the boss in.
        {96, 224, -7, 256, 1},
        {0, 0, 0, 0, 0},  // round 2 only: nothing more
    };
    Bytes b;
    // Restart: this stage, view at the bottom, the player on the bottom floor.
    b.u8(kW).u8(kH).u8(37).i16(0).i16(240).i16(40).i16(144);
    b.raw(r.tiles);
    b.u8(0);  // the byte after the map
    b.u8(static_cast<int>(entries.size()) - 1);
    for (const Entry& e : entries) b.u8(e.kind).i16(e.x1).i16(e.y1).i16(e.x2).i16(e.y2);
    return b.data;
}

bool WriteBoss5Room(const std::string& dir) {
    return sampledata::WriteFile(dir + "/data/data37.dat", Boss5Room());
}

}  // namespace

SAMPLEDATA_WRITER(morvane_boss5_stage, WriteBoss5Room);
