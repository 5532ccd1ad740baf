// Placeholder sheets of the cannons, beamers, bouncer and tracers: cells sit
// where the tasks cut them, each filled, outlined and labelled on the key
// colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// guarder: the beam cannon's 48 x 35 body at (0, 0) and its wreck at
// (0, 40); its 37 x 32 barrel piece at (0, 80); the three-way turret's
// 48 x 48 cell at (64, 0).
bool WriteGuarder(const std::string& path) {
    Canvas c(112, 112, kKeyGreen);
    c.Cell(0, 0, 48, 35, Palette(120), "BC");
    c.Cell(0, 40, 48, 35, Palette(121), "W");
    c.Cell(0, 80, 37, 32, Palette(122), "P");
    c.Cell(64, 0, 48, 48, Palette(123), "3W");
    return c.SavePng(path);
}

// beamer: the 32 x 32 body at (0, 0); four 32 x 1 scan lines at (32, 0..3);
// two 16 x 16 thruster frames at (32, 16) and (48, 16).
bool WriteBeamer(const std::string& path) {
    Canvas c(64, 32, kKeyGreen);
    c.Cell(0, 0, 32, 32, Palette(124), "BM");
    for (int i = 0; i < 4; ++i) c.Fill(32, i, 32, 1, Palette(125 + i));
    c.Cell(32, 16, 16, 16, Palette(129), "T0");
    c.Cell(48, 16, 16, 16, Palette(130), "T1");
    return c.SavePng(path);
}

// canons: the twin cannon's 48 x 36 cell in row 0 (stage 3) and row 40.
bool WriteCanons(const std::string& path) {
    Canvas c(48, 80, kKeyGreen);
    c.Cell(0, 0, 48, 36, Palette(131), "TC3");
    c.Cell(0, 40, 48, 36, Palette(132), "TC");
    return c.SavePng(path);
}

// bouncer: 64 x 64 frames at x 0, 64, 128, 192.
bool WriteBouncer(const std::string& path) {
    Canvas c(256, 64, kKeyGreen);
    for (int i = 0; i < 4; ++i)
        c.Cell(i * 64, 0, 64, 64, Palette(133 + i), "B" + std::to_string(i));
    return c.SavePng(path);
}

// elecbar: the electric wall's 16-pixel columns at x 0 (waiting), 32
// (opening) and 48 (closing in), each a 16 x 16 top at row 0, a 16 x 32
// middle at row 16 and a 16 x 16 bottom at row 48. The swinging bar animates
// between the cells at x 0 and x 16, so x 16 holds its second frame.
bool WriteElecBar(const std::string& path) {
    Canvas c(64, 64, kKeyGreen);
    const int columns[3] = {0, 32, 48};
    for (int k = 0; k < 3; ++k) {
        const int x = columns[k];
        c.Cell(x, 0, 16, 16, Palette(137 + k), "T");
        c.Cell(x, 16, 16, 32, Palette(140 + k), "M");
        c.Cell(x, 48, 16, 16, Palette(143 + k), "B");
    }
    c.Cell(16, 0, 16, 64, Palette(146), "2");
    return c.SavePng(path);
}

// tracer: the wall crawler's 48 x 48 cell at (0, 0), the heavy tracer's at
// (48, 0).
bool WriteTracer(const std::string& path) {
    Canvas c(96, 48, kKeyGreen);
    c.Cell(0, 0, 48, 48, Palette(146), "TR");
    c.Cell(48, 0, 48, 48, Palette(147), "HT");
    return c.SavePng(path);
}

bool WriteCannonSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteGuarder(g + "guarder.png") && WriteBeamer(g + "beamer.png") &&
           WriteCanons(g + "canons.png") && WriteBouncer(g + "bouncer.png") &&
           WriteElecBar(g + "elecbar.png") && WriteTracer(g + "tracer.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_cannons_sheets, WriteCannonSheets);
