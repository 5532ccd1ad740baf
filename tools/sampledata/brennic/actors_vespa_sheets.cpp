// Placeholder sheet of the Vespa boss: cells sit where both forms are cut,
// each filled, outlined and labelled on the key colour. A few cells overlap
// on the real layout (the walker's body corner and the first rotor row, the
// rotor machine's leg and the joint); later cells are drawn over earlier ones.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// vespa: rotor machine body (144, 0) 96 x 96, its leg (0, 120) 38 x 102 and
// four rotor rows (128, 108 + 34 k) 128 x 34; walker body (0, 0) 144 x 112,
// limb (48, 128) 16 x 48, gun (80, 128) 16 x 80, joint (32, 192) 32 x 32 and
// foot (0, 224) 64 x 32.
bool WriteVespa(const std::string& path) {
    Canvas c(256, 256, kKeyGreen);
    for (int k = 0; k < 4; ++k) {
        c.Cell(128, 108 + 34 * k, 128, 34, Palette(240 + k), "ROTOR" + std::to_string(k));
    }
    c.Cell(144, 0, 96, 96, Palette(244), "V1");
    c.Cell(0, 0, 144, 112, Palette(245), "V2");
    c.Cell(0, 120, 38, 102, Palette(246), "LEG");
    c.Cell(48, 128, 16, 48, Palette(247), "L");
    c.Cell(80, 128, 16, 80, Palette(248), "G");
    c.Cell(32, 192, 32, 32, Palette(249), "J");
    c.Cell(0, 224, 64, 32, Palette(250), "FOOT");
    return c.SavePng(path);
}

bool WriteVespaSheets(const std::string& dir) {
    return WriteVespa(dir + "/data/graphics/vespa.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_vespa_sheets, WriteVespaSheets);
