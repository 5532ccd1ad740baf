// The rooms of the first two bosses: data/data7.dat (the last stage of
// area 1, the crawler boss under a ceiling) and data/data15.dat (the last
// stage of area 2, the serpent boss over a flat floor). One screen each, so
// the view never scrolls.
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;

constexpr int kW = 20, kH = 15;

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

std::vector<uint8_t> Encode(int stage, const Room& room, int restartX, int restartY,
                            const std::vector<Entry>& entries) {
    Bytes b;
    b.u8(kW).u8(kH).u8(stage).i16(0).i16(0).i16(restartX).i16(restartY);
    b.raw(room.tiles);
    b.u8(0);  // the byte after the map
    b.u8(static_cast<int>(entries.size()) - 1);
    for (const Entry& e : entries) b.u8(e.kind).i16(e.x1).i16(e.y1).i16(e.x2).i16(e.y2);
    return b.data;
}

// A ceiling of two rows (the boss and its droppers hang from y 32), a floor
// from y 208, a left wall, and a right wall that leaves the droppers' row
// open (they come in from x 312).
std::vector<uint8_t> Boss1Room() {
    Room r;
    r.Row(0, 0, kW - 1, 21);
    r.Row(1, 0, kW - 1, 21);
    r.Row(13, 0, kW - 1, 23);
    r.Row(14, 0, kW - 1, 24);
    for (int row = 2; row <= 12; ++row) r.Put(0, row, 22);
    for (int row = 3; row <= 12; ++row) r.Put(kW - 1, row, 22);
    r.Put(6, 12, 3);  // grass
    r.Put(12, 12, 5);
    return Encode(7, r, 32, 160,
                  {
                      {44, 120, 32, 200, 67},  // the boss
                      {0, 0, 0, 0, 0},         // round 2 only: nothing more
                  });
}

// A floor from y 192, where the head lunges; the body rests behind it.
std::vector<uint8_t> Boss2Room() {
    Room r;
    for (int row = 12; row < kH; ++row) r.Row(row, 0, kW - 1, row == 12 ? 30 : 32);
    r.Put(3, 11, 1);
    return Encode(15, r, 32, 144,
                  {
                      {58, 150, 122, 184, 152},  // the head
                      {0, 0, 0, 0, 0},
                  });
}

bool WriteBossRooms(const std::string& dir) {
    return sampledata::WriteFile(dir + "/data/data7.dat", Boss1Room()) &&
           sampledata::WriteFile(dir + "/data/data15.dat", Boss2Room());
}

}  // namespace

SAMPLEDATA_WRITER(morvane_boss12_stages, WriteBossRooms);
