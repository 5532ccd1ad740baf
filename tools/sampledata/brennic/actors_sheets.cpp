// Placeholder sheets of the stage-1 enemies and effects that the area files
// name beyond the soldier, door, explosion and smoke: cells sit where the
// enemy tasks cut them, each filled, outlined and labelled on the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;
using sampledata::Rgba;

// gamma: 24 x 42 running cells at x 0, 24, 48 and the 40 x 42 jump pose at 72.
bool WriteGamma(const std::string& path) {
    Canvas c(112, 42, kKeyGreen);
    for (int i = 0; i < 3; ++i) c.Cell(i * 24, 0, 24, 42, Palette(20 + i), "G" + std::to_string(i));
    c.Cell(72, 0, 40, 42, Palette(23), "GJ");
    return c.SavePng(path);
}

// chrome: the 32 x 32 ball at (0, 0), drawn rotated, with a mark so the spin
// shows; the 16 x 16 core at (32, 0), drawn on top unrotated.
bool WriteChrome(const std::string& path) {
    Canvas c(48, 32, kKeyGreen);
    c.Disc(16, 16, 15, Rgba{200, 40, 40, 255});
    c.Fill(14, 2, 4, 10, Rgba{250, 250, 250, 255});
    c.Outline(0, 0, 32, 32, sampledata::kBlack);
    c.Cell(32, 0, 16, 16, Rgba{230, 230, 240, 255}, "C");
    return c.SavePng(path);
}

// sldrgate: 64 x 48 gate cells, two rows of three, closed to open.
bool WriteGate(const std::string& path) {
    Canvas c(192, 96, kKeyGreen);
    for (int r = 0; r < 2; ++r) {
        for (int q = 0; q < 3; ++q) {
            const int i = r * 3 + q;
            c.Cell(q * 64, r * 48, 64, 48, Palette(30 + i), "GT" + std::to_string(i));
        }
    }
    return c.SavePng(path);
}

bool WriteActorSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    // The bullets sheet, with the explosive ball's row, is written with the
    // enemy shots' sheets.
    return WriteGamma(g + "gamma.png") && WriteChrome(g + "chrome.png") &&
           WriteGate(g + "sldrgate.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_sheets, WriteActorSheets);
