// Placeholder sheet of the lift shaft's platforms: the 86 x 14 lift cell,
// filled, outlined and labelled on the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// uplift: the rising, broken and departing lifts all cut (0,0) 86x14.
bool WriteUpLift(const std::string& path) {
    Canvas c(86, 14, kKeyGreen);
    c.Cell(0, 0, 86, 14, Palette(72), "LIFT");
    return c.SavePng(path);
}

bool WriteLiftSheets(const std::string& dir) {
    return WriteUpLift(dir + "/data/graphics/uplift.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_lifts, WriteLiftSheets);
