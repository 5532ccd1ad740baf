// Stage files data/data0.dat and data/data1.dat: a scrolling first stage
// with ground, platforms and animated tiles, and a one-screen second stage
// whose door at the right edge leads on to stage 2.
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;

struct Entry {
    int kind, x1, y1, x2, y2;
};

struct Stage {
    int width, height;
    int restartStage, restartScrollX, restartScrollY, restartX, restartY;
    std::vector<uint8_t> tiles;  // width * height
    std::vector<Entry> entries;  // the last one is read only in round 2
};

std::vector<uint8_t> Encode(const Stage& s) {
    Bytes b;
    b.u8(s.width).u8(s.height).u8(s.restartStage);
    b.i16(s.restartScrollX).i16(s.restartScrollY).i16(s.restartX).i16(s.restartY);
    b.raw(s.tiles);
    b.u8(0);  // the byte after the map
    b.u8(static_cast<int>(s.entries.size()) - 1);
    for (const Entry& e : s.entries) b.u8(e.kind).i16(e.x1).i16(e.y1).i16(e.x2).i16(e.y2);
    return b.data;
}

void Put(Stage& s, int col, int row, int code) {
    s.tiles[row * s.width + col] = static_cast<uint8_t>(code);
}

Stage FirstStage() {
    Stage s{40, 15, 0, 0, 0, 16, 128, {}, {}};
    s.tiles.assign(s.width * s.height, 0);
    for (int col = 0; col < s.width; ++col) {
        Put(s, col, 13, 20 + col % 3);
        Put(s, col, 14, 23);
    }
    for (int col = 10; col <= 14; ++col) Put(s, col, 9, 24);  // a platform
    for (int col = 22; col <= 25; ++col) Put(s, col, 7, 25);
    for (int row = 10; row <= 12; ++row) Put(s, 30, row, 26);            // a low wall
    for (int col = 5; col < 40; col += 7) Put(s, col, 12, 1 + col % 5);  // grass
    Put(s, 17, 12, 9);                                                   // animated, open
    Put(s, 18, 12, 19);
    // Only the open codes animate here: the frames of the solid animated
    // codes (29 to 79) share the sheet with the fifth boss, the jumpers, the
    // final boss's shots and the font.
    Put(s, 34, 12, 36);  // a block
    // Walkers stand a pixel above the ground: their wall probes reach down
    // to their bottom edge.
    s.entries = {
        {14, 200, 176, 216, 192},                            // treasure box
        {30, 420, 199, 436, 207},                            // walker
        {30, 520, 199, 536, 207}, {62, 180, 128, 196, 144},  // pacer on the first platform
        {36, 364, 88, 388, 112},                             // pop-up gunner on the high platform
        {33, 560, 200, 576, 208},                            // zombie spawner: mounds on the ground
        {13, 264, 192, 280, 208},                            // weapon box on the ground
        {42, 470, 165, 502, 208},                            // fire-breather
        {39, 580, 100, 621, 155},                            // leaper, dropping to the ground
        {27, 624, 0, 640, 208},                              // stage exit at the right edge
        {30, 300, 199, 316, 207},                            // round 2 only
    };
    return s;
}

Stage SecondStage() {
    Stage s{20, 15, 1, 0, 0, 16, 128, {}, {}};
    s.tiles.assign(s.width * s.height, 0);
    for (int col = 0; col < s.width; ++col) {
        Put(s, col, 13, 30 + col % 2);
        Put(s, col, 14, 32);
    }
    for (int row = 0; row < 13; ++row) Put(s, 0, row, 33);
    for (int col = 6; col <= 9; ++col) Put(s, col, 8, 34);
    // A shelf under the crusher keeps its drop, and so its chain, short:
    // chain cells more than 124 pixels long reach the sparks under them.
    for (int col = 15; col <= 18; ++col) Put(s, col, 9, 34);
    // Marks (open tiles) at the ends of the lift's track.
    Put(s, 4, 5, 7);
    Put(s, 18, 5, 7);
    s.entries = {
        {30, 200, 199, 216, 207}, {48, 160, 81, 224, 89},  // lift between the marks
        {52, 240, 32, 304, 48},                            // crusher over the ground
        {54, 120, 192, 136, 208},                          // late pop-up thrower, rises once passed
        {50, 290, 192, 306, 208},                          // pop-up thrower
        {49, 230, 24, 246, 40},                            // diver under the top edge
        {63, 96, 98, 145, 128},                            // swooper perched on the platform
        {28, 296, 112, 320, 208},                          // door to stage 2 at the right edge
        {30, 260, 199, 276, 207},                          // round 2 only
    };
    return s;
}

bool WriteStages(const std::string& dir) {
    return sampledata::WriteFile(dir + "/data/data0.dat", Encode(FirstStage())) &&
           sampledata::WriteFile(dir + "/data/data1.dat", Encode(SecondStage()));
}

}  // namespace

SAMPLEDATA_WRITER(morvane_stages, WriteStages);
