// Placeholder sheet of the Dixonius boss: every cell the entrance, the core,
// its legs and its cannon bullets cut, each filled, outlined and labelled on
// the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// dixonius: shell 128 x 70 at (0, 5); the core's eight 32 x 32 looks in the
// row at y 80 and its bare look at (80, 144); shell pieces 64 x 52 at
// (0, 118) and 32 x 24 at (80, 116); leg parts: shin 20 x 48 at (134, 0),
// joint 32 x 34 at (160, 0), thigh 10 x 32 at (208, 0); cannon bullet
// 24 x 24 at (192, 48); gate bar 16 x 4 at (224, 32); shutter slat 4 x 16
// at (240, 32).
bool WriteDixonius(const std::string& path) {
    Canvas c(256, 176, kKeyGreen);
    c.Cell(0, 5, 128, 70, Palette(120), "SHELL");
    for (int i = 0; i < 8; ++i)
        c.Cell(i * 32, 80, 32, 32, Palette(121 + i), "C" + std::to_string(i));
    c.Cell(80, 144, 32, 32, Palette(129), "CB");
    c.Cell(0, 118, 64, 52, Palette(130), "P0");
    c.Cell(80, 116, 32, 24, Palette(131), "P2");
    c.Cell(134, 0, 20, 48, Palette(132), "S");
    c.Cell(160, 0, 32, 34, Palette(133), "J");
    c.Cell(208, 0, 10, 32, Palette(134), "T");
    c.Cell(192, 48, 24, 24, Palette(135), "B");
    c.Cell(224, 32, 16, 4, Palette(136), "");
    c.Cell(240, 32, 4, 16, Palette(137), "");
    return c.SavePng(path);
}

bool WriteDixoniusSheets(const std::string& dir) {
    return WriteDixonius(dir + "/data/graphics/dixonius.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_dixonius_sheets, WriteDixoniusSheets);
