// The final arena, data/data48.dat: one screen over a floor of breakable
// tiles (the body's columns of fire break them), where the flash that
// brings the final boss spawns at once.
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

constexpr int kW = 20, kH = 15;

std::vector<uint8_t> FinalArena() {
    std::vector<uint8_t> tiles(kW * kH, 0);
    for (int col = 0; col < kW; ++col) {
        tiles[13 * kW + col] = 64;  // breakable (codes above 60), solid
        tiles[14 * kW + col] = 63;
    }
    tiles[12 * kW + 4] = 2;  // grass
    tiles[12 * kW + 15] = 4;
    sampledata::Bytes b;
    b.u8(kW).u8(kH).u8(48).i16(0).i16(0).i16(16).i16(160);
    b.raw(tiles);
    b.u8(0);  // the byte after the map
    b.u8(1);  // two entries: the flash, and nothing more in round 2
    b.u8(97).i16(0).i16(0).i16(320).i16(240);
    b.u8(0).i16(0).i16(0).i16(0).i16(0);
    return b.data;
}

bool WriteFinalArena(const std::string& dir) {
    return sampledata::WriteFile(dir + "/data/data48.dat", FinalArena());
}

}  // namespace

SAMPLEDATA_WRITER(morvane_final_stage, WriteFinalArena);
