// Placeholder sheets of Syncerus, Tolypeutes and the wall tank: cells sit
// where the tasks cut them, each filled, outlined and labelled on the key
// colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// syncerus: the 96 x 48 body at (0, 0); three 16 x 16 wheel frames at
// (96, 0..32); two 16 x 16 muzzle frames at (112, 0..16); three 112 x 16
// beam frames at (16, 64..96).
bool WriteSyncerus(const std::string& path) {
    Canvas c(128, 112, kKeyGreen);
    c.Cell(0, 0, 96, 48, Palette(211), "SYNCERUS");
    for (int i = 0; i < 3; ++i)
        c.Cell(96, 16 * i, 16, 16, Palette(212 + i), "W" + std::to_string(i));
    for (int i = 0; i < 2; ++i)
        c.Cell(112, 16 * i, 16, 16, Palette(215 + i), "M" + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        c.Cell(16, 64 + 16 * i, 112, 16, Palette(217 + i), "BEAM" + std::to_string(i));
    return c.SavePng(path);
}

// tolypeut: 96 x 64 bodies rolled (0, 0), unrolling (0, 64) and open
// (0, 128); the wreck at (96, 0); debris 48 x 48 at (96, 64) and (96, 128),
// 32 x 32 at (144, 64) and (144, 112).
bool WriteTolypeutes(const std::string& path) {
    Canvas c(192, 192, kKeyGreen);
    c.Cell(0, 0, 96, 64, Palette(220), "ROLLED");
    c.Cell(0, 64, 96, 64, Palette(221), "HALF");
    c.Cell(0, 128, 96, 64, Palette(222), "OPEN");
    c.Cell(96, 0, 96, 64, Palette(223), "WRECK");
    c.Cell(96, 64, 48, 48, Palette(224), "D0");
    c.Cell(96, 128, 48, 48, Palette(225), "D1");
    c.Cell(144, 64, 32, 32, Palette(226), "D2");
    c.Cell(144, 112, 32, 32, Palette(227), "D3");
    return c.SavePng(path);
}

// walltank: the 36 x 52 body at (0, 0), the 18 x 50 gun at (36, 0) and the
// 12 x 64 arm at (54, 0) (its debris cuts 16 x 32 there).
bool WriteWallTank(const std::string& path) {
    Canvas c(70, 64, kKeyGreen);
    c.Cell(0, 0, 36, 52, Palette(228), "WT");
    c.Cell(36, 0, 18, 50, Palette(229), "G");
    c.Cell(54, 0, 16, 64, Palette(230), "A");
    return c.SavePng(path);
}

bool WriteTankSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteSyncerus(g + "syncerus.png") && WriteTolypeutes(g + "tolypeut.png") &&
           WriteWallTank(g + "walltank.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_tanks_sheets, WriteTankSheets);
