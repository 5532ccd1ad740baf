// The fifth boss's tall room, data/data37.dat (the last stage of area 5):
// 20 x 150 tiles, entered at the bottom (the view at scroll y 2160, where
// the door of stage 36 brings the player), where the rising fire waits. A
// shaft of floors four rows apart leads up to the arena, the top screen:
// each floor has a three-column gap, in turn at columns 16-18 and 2-4, so
// the way up crosses every floor (the floor under the arena has it at
// columns 9-11). The arena's floor (row 11) has
// the gap at columns 4-6; the crumbling block stands at columns 14-15 of
// rows 9-12 and open pits at the bottom corners of the arena (row 14),
// which the head's death closes.
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;

constexpr int kW = 20, kH = 150;
constexpr int kEntryScrollY = (kH - 15) * 16;
constexpr int kLeftGap = 2, kRightGap = 16;  // first columns of the shaft's gaps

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
    // The arena's floor and the floors below it, each with its gap. Below
    // the arena the gaps are at the two ends in turn, so that each floor is
    // crossed from end to end: walking across and jumping up takes about as
    // long as the view takes to climb a floor (128 frames), so a player who
    // keeps going stays in view.
    for (int row = 11, m = 0; row < kH - 3; row += 4, ++m) {
        r.Row(row, 1, 18, row == 11 ? 30 : 34);
        // The floor under the arena keeps its gap left of the crumbling
        // block, which leaves no room to walk under it.
        const int gap = m == 0 ? 4 : m == 1 ? 9 : m % 2 == 1 ? kRightGap : kLeftGap;
        r.Row(row, gap, gap + 2, 0);
    }
    for (int row = 9; row <= 12; ++row) r.Row(row, 14, 15, 46);  // the crumbling block
    // The bottom floor, at screen y 192 in the view the room is entered
    // with, as in stage 36, clear of the fire below it.
    r.Row(kH - 3, 1, 18, 31);
    r.Row(kH - 2, 0, kW - 1, 32);
    r.Row(kH - 1, 0, kW - 1, 32);

    const std::vector<Entry> entries = {
        // The fire, 320 x 64, at screen y 230 when the room is entered.
        {93, 0, kEntryScrollY + 230, 320, kEntryScrollY + 294},
        // The wall's object sits just above the map's top: it spawns only
        // once the view has reached the top, after the fire has counted an
        // empty room and brought the boss in.
        {96, 224, -7, 256, 1},
        {0, 0, 0, 0, 0},  // round 2 only: nothing more
    };
    Bytes b;
    // Restart: this stage, view at the bottom, the player on the bottom floor.
    b.u8(kW).u8(kH).u8(37).i16(0).i16(kEntryScrollY).i16(40).i16(144);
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
