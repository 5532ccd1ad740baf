// The ending stage's one area "end1": a single screen of ruins at dawn, the
// ground in front of the actors so the player character can rise out of it,
// and the sheets the ending names (its picture, the glyph sheet, the spray).
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Bytes;
using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Rgba;

constexpr int kWidthTiles = 20;
constexpr int kHeightTiles = 15;
constexpr int kTile = 16;

// "endtiles": tile numbers of both layers.
constexpr int kSkyHigh = 1, kSkyMid = 2, kSkyLow = 3, kDawn = 4;
constexpr int kRuin = 5, kRuinWindow = 6, kRuinTop = 7;
constexpr int kGroundSurface = 8;  // upper half see-through: the surface is at y 216
constexpr int kGroundFill = 9;

std::vector<uint8_t> BackTiles() {
    std::vector<uint8_t> t(kWidthTiles * kHeightTiles, 0);
    for (int col = 0; col < kWidthTiles; ++col) {
        // Broken towers of varying height along the horizon.
        const int top = 7 + (col * 5 + col / 4) % 4;
        for (int row = 0; row < kHeightTiles; ++row) {
            int tile = row < 3 ? kSkyHigh : row < 6 ? kSkyMid : row < 9 ? kSkyLow : kDawn;
            if ((col % 5 != 2) && row >= top)
                tile = row == top ? kRuinTop : ((row + col) % 3 == 0 ? kRuinWindow : kRuin);
            t[row * kWidthTiles + col] = static_cast<uint8_t>(tile);
        }
    }
    return t;
}

std::vector<uint8_t> GroundTiles() {
    std::vector<uint8_t> t(kWidthTiles * kHeightTiles, 0);
    for (int col = 0; col < kWidthTiles; ++col) {
        t[13 * kWidthTiles + col] = kGroundSurface;
        t[14 * kWidthTiles + col] = kGroundFill;
    }
    return t;
}

bool WriteTileGraphic(const std::string& path) {
    Canvas c(256, 16, kKeyGreen);
    auto cell = [&](int tile, Rgba fill) { c.Fill(tile * kTile, 0, kTile, kTile, fill); };
    cell(kSkyHigh, Rgba{20, 24, 60, 255});
    cell(kSkyMid, Rgba{50, 44, 90, 255});
    cell(kSkyLow, Rgba{120, 70, 100, 255});
    cell(kDawn, Rgba{220, 130, 90, 255});
    cell(kRuin, Rgba{40, 36, 44, 255});
    cell(kRuinWindow, Rgba{40, 36, 44, 255});
    c.Fill(kRuinWindow * kTile + 5, 5, 6, 6, Rgba{90, 60, 60, 255});
    cell(kRuinTop, Rgba{40, 36, 44, 255});
    c.Fill(kRuinTop * kTile, 0, kTile, 5, kKeyGreen);
    c.Fill(kRuinTop * kTile + 4, 0, 5, 8, kKeyGreen);
    c.Fill(kGroundSurface * kTile, 8, kTile, 8, Rgba{70, 60, 50, 255});
    c.Fill(kGroundSurface * kTile, 8, kTile, 2, Rgba{120, 110, 80, 255});
    cell(kGroundFill, Rgba{60, 50, 42, 255});
    c.Fill(kGroundFill * kTile + 3, 6, 3, 2, Rgba{80, 70, 60, 255});
    return c.SavePng(path);
}

std::vector<uint8_t> PropertyFile() {
    Bytes b;
    b.i32(kWidthTiles).i32(kHeightTiles).i32(0).i32(0).u8(0);
    b.str("ending").str("");
    b.u8(2).i32(-64).i32(216).i32(kWidthTiles * kTile + 64).i32(216);
    const char* sheets[] = {"ending", "font_2bite", "spray"};
    b.u8(3);
    for (const char* s : sheets) b.str(s);
    b.u8(0);  // no map objects: the main loop creates the ending itself
    b.u8(2);
    // Sky and ruins behind everything.
    b.str("endtiles").str("end1b").u8(28).i32(kWidthTiles).i32(kHeightTiles);
    b.u8(12).u8(255).u8(255).u8(255).u8(255);
    // Ground in front of the player character (layer 10) and behind the
    // spray (layer 7).
    b.str("endtiles").str("end1a").u8(8).i32(kWidthTiles).i32(kHeightTiles);
    b.u8(12).u8(255).u8(255).u8(255).u8(255);
    return b.data;
}

bool WriteEndingArea(const std::string& dir) {
    const std::string map = dir + "/data/map/";
    return sampledata::WriteFile(map + "end1.dat", PropertyFile()) &&
           sampledata::WriteFile(map + "end1a.lyr", GroundTiles()) &&
           sampledata::WriteFile(map + "end1b.lyr", BackTiles()) &&
           WriteTileGraphic(map + "endtiles.png") &&
           sampledata::WriteFile(map + "endtiles.anm", std::vector<uint8_t>{});  // nothing animates
}

}  // namespace

SAMPLEDATA_WRITER(brennic_ending_area, WriteEndingArea);
