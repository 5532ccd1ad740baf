// Placeholder sheet of the watcher lord: cells sit where the eye and its
// towers cut them, each filled, outlined and labelled on the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// wchrlord: the 128 x 72 body at (0, 0); the 40 x 40 eye closed, half open
// and open at x 0, 40, 80 in the row at y 72; the tower's 48 x 16 cap at
// (64, 112) and its 48 x 48 segment at (64, 128).
bool WriteWatcherLord(const std::string& path) {
    Canvas c(128, 176, kKeyGreen);
    c.Cell(0, 0, 128, 72, Palette(180), "LORD");
    const char* eyes[3] = {"E0", "E1", "E2"};
    for (int i = 0; i < 3; ++i) c.Cell(i * 40, 72, 40, 40, Palette(181 + i), eyes[i]);
    c.Cell(64, 112, 48, 16, Palette(184), "CAP");
    c.Cell(64, 128, 48, 48, Palette(185), "SEG");
    return c.SavePng(path);
}

bool WriteWatcherLordSheets(const std::string& dir) {
    return WriteWatcherLord(dir + "/data/graphics/wchrlord.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_watcherlord_sheets, WriteWatcherLordSheets);
