// Placeholder sheets of the scorpion boss: every cell its body, neck, head,
// claws, spreaders and small bullets cut, each filled, outlined and
// labelled on the key colour. (The core laser uses the shared bullets
// sheet.)
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// hmetrus: head 70 x 44 at (0, 0) and its wreck at (80, 0); neck link
// 22 x 22 at (128, 48); chain link 18 x 18 at (128, 80); collar 64 x 12 at
// (24, 52); chassis 112 x 48 at (0, 64); three tread cells 96 x 16 at
// (0, 112), (0, 128), (0, 144); core 51 x 32 at (96, 128); four small
// bullet cells 14 x 14 in the row at (96, 112).
bool WriteBody(const std::string& path) {
    Canvas c(160, 160, kKeyGreen);
    c.Cell(0, 0, 70, 44, Palette(140), "HEAD");
    c.Cell(80, 0, 70, 44, Palette(141), "WRECK");
    c.Cell(128, 48, 22, 22, Palette(142), "N");
    c.Cell(128, 80, 18, 18, Palette(143), "L");
    c.Cell(24, 52, 64, 12, Palette(144), "");
    c.Cell(0, 64, 112, 48, Palette(145), "BODY");
    for (int i = 0; i < 3; ++i)
        c.Cell(0, 112 + 16 * i, 96, 16, Palette(146 + i), "T" + std::to_string(i));
    c.Cell(96, 128, 51, 32, Palette(149), "CORE");
    for (int i = 0; i < 4; ++i) c.Cell(96 + 14 * i, 112, 14, 14, Palette(150 + i), "");
    return c.SavePng(path);
}

// hmclaw: the claw 96 wide at (0, 6) open (36 high), (0, 48) and (0, 96)
// between (48 and 64 high), (0, 166) closed (68 high); 32 x 32 cells in the
// column at x 96 from y 32 to 160: the charge glow (96, 128, 160) and the
// spreader with its two trail cells (32 to 160).
bool WriteClaw(const std::string& path) {
    Canvas c(128, 240, kKeyGreen);
    c.Cell(0, 6, 96, 36, Palette(154), "OPEN");
    c.Cell(0, 48, 96, 48, Palette(155), "C1");
    c.Cell(0, 96, 96, 64, Palette(156), "C2");
    c.Cell(0, 166, 96, 68, Palette(157), "SHUT");
    for (int i = 0; i < 5; ++i)
        c.Cell(96, 32 + 32 * i, 32, 32, Palette(158 + i), "S" + std::to_string(i));
    return c.SavePng(path);
}

bool WriteHeterometrusSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteBody(g + "hmetrus.png") && WriteClaw(g + "hmclaw.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_heterometrus_sheets, WriteHeterometrusSheets);
