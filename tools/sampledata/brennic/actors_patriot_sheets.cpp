// Placeholder sheet of the patriot: cells sit where the boss, its hatch and
// its pods cut them, each filled, outlined and labelled on the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// patriot: the 64 x 16 hatch from closed to open at y 0, 16, 32, 48, 64 in
// the column at x 0; the hatch cover 64 x 16 at (64, 0), the 64 x 40 body at
// (64, 16) and the 24 x 24 pod at (64, 56).
bool WritePatriot(const std::string& path) {
    Canvas c(128, 80, kKeyGreen);
    for (int i = 0; i < 5; ++i)
        c.Cell(0, i * 16, 64, 16, Palette(186 + i), "H" + std::to_string(i));
    c.Cell(64, 0, 64, 16, Palette(191), "BACK");
    c.Cell(64, 16, 64, 40, Palette(192), "BODY");
    c.Cell(64, 56, 24, 24, Palette(193), "P");
    return c.SavePng(path);
}

bool WritePatriotSheets(const std::string& dir) {
    return WritePatriot(dir + "/data/graphics/patriot.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_patriot_sheets, WritePatriotSheets);
