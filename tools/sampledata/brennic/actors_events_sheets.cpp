// Placeholder sheet of the foreground leaves: one cell at (0, 0), filled,
// outlined and labelled on the key colour. The swinging bar shares the
// "elecbar" sheet written with the cannons.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// leaves: the 256 x 64 foreground cell that the map record's size cuts.
bool WriteLeaves(const std::string& path) {
    Canvas c(256, 64, kKeyGreen);
    c.Cell(0, 0, 256, 64, Palette(210), "LEAVES");
    return c.SavePng(path);
}

bool WriteEventSheets(const std::string& dir) {
    return WriteLeaves(dir + "/data/graphics/leaves.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_events_sheets, WriteEventSheets);
