// Placeholder sheets of the flyers, homers and swimmers: cells sit where the
// tasks cut them, each filled, outlined and labelled on the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// flyer: 40 x 32 body frames at x 0, rows 0, 32, 64; its shot's 40 x 32
// frames at x 40, rows 0..96; the split halves' 16 x 32 frames at x 80
// (down) and 96 (up); the 18 x 18 muzzle flashes at (0, 96) and (18, 96).
bool WriteFlyer(const std::string& path) {
    Canvas c(112, 128, kKeyGreen);
    for (int r = 0; r < 3; ++r) c.Cell(0, r * 32, 40, 32, Palette(70 + r), "F" + std::to_string(r));
    for (int r = 0; r < 4; ++r) {
        c.Cell(40, r * 32, 40, 32, Palette(73 + r), "B" + std::to_string(r));
        c.Cell(80, r * 32, 16, 32, Palette(77 + r), "D");
        c.Cell(96, r * 32, 16, 32, Palette(81 + r), "U");
    }
    for (int i = 0; i < 2; ++i) c.Cell(i * 18, 96, 18, 18, Palette(85 + i), "M");
    return c.SavePng(path);
}

// wchrgate: 32 x 32 cells shared by the watcher gates and the homer gate,
// one row each so neither overwrites the other: the watcher gate's opening
// steps at x 0..96 in the row at y 0 and, for its hidden variant, y 64; the
// homer gate's shrinking hatch at (0, 32) and its opening door's frames at
// x 0..96 in the row at y 96.
bool WriteHomerGate(const std::string& path) {
    Canvas c(128, 128, kKeyGreen);
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 4; ++i) {
            c.Cell(i * 32, r * 64, 32, 32, Palette(114 + r * 4 + i),
                   (r ? "V" : "W") + std::to_string(i));
        }
    }
    c.Cell(0, 32, 32, 32, Palette(87), "H");
    for (int i = 0; i < 4; ++i)
        c.Cell(i * 32, 96, 32, 32, Palette(88 + i), "O" + std::to_string(i));
    return c.SavePng(path);
}

// jethomer: 32 x 32 straight (x 0) and diagonal (x 32) looks; flames below:
// 7 x 13 straight ones at (0, 32) and (7, 32), 11 x 11 diagonal ones at
// (14, 32) and (14, 48).
bool WriteJetHomer(const std::string& path) {
    Canvas c(64, 64, kKeyGreen);
    c.Cell(0, 0, 32, 32, Palette(92), "J");
    c.Cell(32, 0, 32, 32, Palette(93), "JD");
    for (int i = 0; i < 2; ++i) c.Cell(i * 7, 32, 7, 13, Palette(94 + i), "");
    for (int i = 0; i < 2; ++i) c.Cell(14, 32 + i * 16, 11, 11, Palette(96 + i), "");
    return c.SavePng(path);
}

// manta: one 32 x 32 cell, head up (it is drawn rotated).
bool WriteManta(const std::string& path) {
    Canvas c(32, 32, kKeyGreen);
    c.Cell(0, 0, 32, 32, Palette(98), "MA");
    return c.SavePng(path);
}

// nautilus: 32 x 32 cells; x 0 swimming, x 32 slow; rows 0 and 32 alternate.
bool WriteNautilus(const std::string& path) {
    Canvas c(64, 64, kKeyGreen);
    for (int r = 0; r < 2; ++r) {
        for (int q = 0; q < 2; ++q)
            c.Cell(q * 32, r * 32, 32, 32, Palette(99 + r * 2 + q),
                   "N" + std::to_string(r * 2 + q));
    }
    return c.SavePng(path);
}

// swirler: 64 x 32 bar cells, folded (y 0), opening (y 32), open (y 64).
bool WriteSwirler(const std::string& path) {
    Canvas c(64, 96, kKeyGreen);
    for (int r = 0; r < 3; ++r)
        c.Cell(0, r * 32, 64, 32, Palette(103 + r), "W" + std::to_string(r));
    return c.SavePng(path);
}

// spray: four 4 x 4 droplets in the row at y 0; three 16 x 16 drops in the
// rows at y 8 and y 24.
bool WriteSpray(const std::string& path) {
    Canvas c(48, 40, kKeyGreen);
    for (int i = 0; i < 4; ++i) c.Cell(i * 4, 0, 4, 4, Palette(106 + i), "");
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 3; ++i)
            c.Cell(i * 16, 8 + r * 16, 16, 16, Palette(110 + r * 3 + i), std::to_string(i));
    }
    return c.SavePng(path);
}

bool WriteFlyerSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteFlyer(g + "flyer.png") && WriteHomerGate(g + "wchrgate.png") &&
           WriteJetHomer(g + "jethomer.png") && WriteManta(g + "manta.png") &&
           WriteNautilus(g + "nautilus.png") && WriteSwirler(g + "swirler.png") &&
           WriteSpray(g + "spray.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_flyers_sheets, WriteFlyerSheets);
