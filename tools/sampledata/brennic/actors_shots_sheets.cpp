// Placeholder sheets of the enemy shots: cells sit where the shot tasks cut
// them, each filled, outlined and labelled on the key colour. This is the
// only writer of the bullets sheet, so it also carries the explosive ball's
// row and the scorpion boss's laser.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// bullets:
//   row y 0, 6 high: the horizontal laser bar (and the scorpion boss's
//     laser), four 16-wide frames at x 0..48; each frame cuts its head,
//     middle and end pieces from the 18 pixels at its x, so the row runs on
//     to x 66 for the last frame's end piece;
//   (0, 6) 10 x 10: small bullet;
//   x 10..33, y 6..23: four 6-wide columns of the aim laser and the vertical
//     laser bar (head at y 6, body below);
//   (40, 6) 16 x 16: rapid bullet;
//   row y 24: explosive ball, three 20 x 20 cells;
//   rows y 44 and 58: fireballs, four 14 x 14 cells each.
bool WriteBullets(const std::string& path) {
    Canvas c(72, 72, kKeyGreen);
    for (int i = 0; i < 4; ++i) c.Cell(i * 16, 0, 16, 6, Palette(40 + i), "");
    c.Cell(64, 0, 2, 6, Palette(43), "");
    c.Cell(0, 6, 10, 10, Palette(44), "S");
    for (int i = 0; i < 4; ++i) c.Cell(10 + i * 6, 6, 6, 18, Palette(45 + i), std::to_string(i));
    c.Cell(40, 6, 16, 16, Palette(49), "R");
    for (int i = 0; i < 3; ++i)
        c.Cell(i * 20, 24, 20, 20, Palette(26 + i), "B" + std::to_string(i));
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 4; ++i) {
            c.Cell(i * 14, 44 + r * 14, 14, 14, Palette(50 + r * 4 + i), "F" + std::to_string(i));
        }
    }
    return c.SavePng(path);
}

// firering: 24 x 24 cells, four frames in the straight row (y 0) and the
// bouncing row (y 24).
bool WriteFireRing(const std::string& path) {
    Canvas c(96, 48, kKeyGreen);
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 4; ++i) {
            c.Cell(i * 24, r * 24, 24, 24, Palette(60 + r * 4 + i),
                   (r ? "B" : "R") + std::to_string(i));
        }
    }
    return c.SavePng(path);
}

bool WriteShotSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteBullets(g + "bullets.png") && WriteFireRing(g + "firering.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_shots_sheets, WriteShotSheets);
