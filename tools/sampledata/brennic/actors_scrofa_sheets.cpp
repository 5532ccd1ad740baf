// Placeholder sheet of the giant boar: cells sit where the boar, its turret
// and its wreck are cut, each filled, outlined and labelled on the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// scrofa: the 380 x 168 boar at (0, 0), the 26 x 38 turret at (208, 176) and
// the 380 x 168 wreck at (0, 240).
bool WriteScrofa(const std::string& path) {
    Canvas c(380, 408, kKeyGreen);
    c.Cell(0, 0, 380, 168, Palette(194), "SCROFA");
    c.Cell(208, 176, 26, 38, Palette(195), "T");
    c.Cell(0, 240, 380, 168, Palette(196), "WRECK");
    return c.SavePng(path);
}

bool WriteScrofaSheets(const std::string& dir) {
    return WriteScrofa(dir + "/data/graphics/scrofa.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_scrofa_sheets, WriteScrofaSheets);
