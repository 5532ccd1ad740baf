// Placeholder sheet of the final boss: body (whole and broken), the face
// cells, the hands (whole and cracked) with their debris, the white and big
// bullets, the ground flame and the flash bullet, each cell filled,
// outlined and labelled on the key colour. Cells that the art lets overlap
// are drawn so that the ones seen longest end on top.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// sapiens, 512 x 528:
//   body 256 x 304 at (0, 0), broken body at (256, 0);
//   face 48 x 48 at (80 + 48 k, 304 + 48 r), k = 0..6, r = 0..3;
//   hand 96 x 50 at (0, 400), cracked at (112, 400); palms at (0, 464) and
//   (112, 464); knuckles 20 x 14 at (320, 304) and (352, 304); fingers
//   26 x 16 at (320, 320) and (352, 320);
//   white bullet 32 x 32 at (32, 352); big bullet 32 x 32 at (416 + 32 k, 336);
//   ground flame 64 x 24 at (416, 368 + 24 k), k = 0..5;
//   flash bullet 24 x 24 at (24 k, 304) and (24 k, 328), k = 0..2.
bool WriteSapiens(const std::string& path) {
    Canvas c(512, 528, kKeyGreen);
    c.Cell(0, 0, 256, 304, Palette(200), "SAPIENS");
    c.Disc(128, 55, 20, Palette(201));  // the body's hit circle
    c.Cell(256, 0, 256, 304, Palette(202), "BROKEN");
    // Death and dialogue face rows first; the debris and hands cover them.
    for (int r = 3; r >= 0; --r) {
        for (int k = 0; k < 7; ++k) {
            c.Cell(80 + 48 * k, 304 + 48 * r, 48, 48, Palette(210 + 7 * r + k),
                   "F" + std::to_string(r) + std::to_string(k));
        }
    }
    c.Cell(0, 400, 96, 50, Palette(240), "HAND");
    c.Cell(112, 400, 96, 50, Palette(241), "CRACKED");
    c.Cell(0, 464, 96, 50, Palette(242), "PALM L");
    c.Cell(112, 464, 96, 50, Palette(243), "PALM R");
    c.Cell(320, 304, 20, 14, Palette(244), "K");
    c.Cell(352, 304, 20, 14, Palette(245), "K");
    c.Cell(320, 320, 26, 16, Palette(246), "FI");
    c.Cell(352, 320, 26, 16, Palette(247), "FI");
    c.Cell(32, 352, 32, 32, Palette(248), "WB");
    for (int k = 0; k < 3; ++k)
        c.Cell(416 + 32 * k, 336, 32, 32, Palette(250 + k), "BB" + std::to_string(k));
    for (int k = 0; k < 6; ++k)
        c.Cell(416, 368 + 24 * k, 64, 24, Palette(254 + k), "FLAME" + std::to_string(k));
    for (int k = 0; k < 3; ++k) {
        c.Cell(24 * k, 304, 24, 24, Palette(262 + k), "FB" + std::to_string(k));
        c.Cell(24 * k, 328, 24, 24, Palette(266 + k), "FL" + std::to_string(k));
    }
    return c.SavePng(path);
}

bool WriteSapiensSheets(const std::string& dir) {
    return WriteSapiens(dir + "/data/graphics/sapiens.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_sapiens_sheets, WriteSapiensSheets);
