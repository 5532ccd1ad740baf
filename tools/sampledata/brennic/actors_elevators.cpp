// Placeholder sheets of the elevator shafts and their shutters: cells sit
// where the elevator tasks cut them, each filled, outlined and labelled on
// the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// elevator: centre (0,0) 32x24, deck piece (32,0) 16x24, end pieces (0,24)
// and (16,24) 16x24, indicator rows (32, 24 + 6k) 10x6 (k = 0..4, the last
// the boss row 48), falling-wall strip (0,48) 32x4.
bool WriteElevator(const std::string& path) {
    Canvas c(48, 56, kKeyGreen);
    c.Cell(0, 0, 32, 24, Palette(40), "EC");
    c.Cell(32, 0, 16, 24, Palette(41), "ED");
    c.Cell(0, 24, 16, 24, Palette(42), "EL");
    c.Cell(16, 24, 16, 24, Palette(43), "ER");
    for (int k = 0; k < 5; ++k) c.Cell(32, 24 + 6 * k, 10, 6, Palette(44 + k), std::to_string(k));
    c.Cell(0, 48, 32, 4, Palette(49), "");
    return c.SavePng(path);
}

// elev2: side (0,0) 16x16, lights (0,16/32/48) 16x16, deck (16,0) 32x25,
// indicator strips off (16,32) and lit (16,38) 32x6, shutter strips (16,56)
// and its edge piece (24,56) 8x4.
bool WriteElev2(const std::string& path) {
    Canvas c(48, 64, kKeyGreen);
    c.Cell(0, 0, 16, 16, Palette(50), "S");
    for (int k = 1; k <= 3; ++k)
        c.Cell(0, 16 * k, 16, 16, Palette(50 + k), "L" + std::to_string(k));
    c.Cell(16, 0, 32, 25, Palette(54), "DECK");
    c.Cell(16, 32, 32, 6, Palette(55), "OFF");
    c.Cell(16, 38, 32, 6, Palette(56), "ON");
    c.Cell(16, 56, 8, 4, Palette(57), "");
    c.Cell(24, 56, 8, 4, Palette(58), "");
    return c.SavePng(path);
}

// elev3: the platform (0,0) 256x24, the light-bar strips 8x1 at columns 112,
// 120, 128 and rows 56, 58, 60, the last shutter's strip (144,56) 21x4, and
// the wall guns' four 16x16 frames at x 0..48 in the row at y 56.
bool WriteElev3(const std::string& path) {
    Canvas c(256, 72, kKeyGreen);
    c.Cell(0, 0, 256, 24, Palette(60), "ELEVATOR 3");
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row)
            c.Cell(112 + 8 * col, 56 + 2 * row, 8, 1, Palette(61 + col + 3 * row), "");
    }
    c.Cell(144, 56, 21, 4, Palette(70), "");
    for (int i = 0; i < 4; ++i)
        c.Cell(16 * i, 56, 16, 16, Palette(72 + i), "G" + std::to_string(i));
    return c.SavePng(path);
}

// cloud: one 288 x 80 picture over the second shaft.
bool WriteCloud(const std::string& path) {
    Canvas c(288, 80, kKeyGreen);
    c.Cell(0, 0, 288, 80, Palette(71), "CLOUD");
    return c.SavePng(path);
}

bool WriteElevatorSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteElevator(g + "elevator.png") && WriteElev2(g + "elev2.png") &&
           WriteElev3(g + "elev3.png") && WriteCloud(g + "cloud.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_elevators, WriteElevatorSheets);
