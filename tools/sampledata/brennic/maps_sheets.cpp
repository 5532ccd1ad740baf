// Placeholder pictures for stage 1's areas: the two tile graphics (16 tiles
// of 16 x 16 per row) and the sheets the areas name, with their cells laid
// out where the game's tasks look for them.
#include <string>

#include "canvas.h"
#include "maps_tiles.h"
#include "registry.h"

namespace {

using namespace brennic_maps;
using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Rgba;

constexpr int kTile = 16;

void TileCell(Canvas& c, int tile, Rgba fill, const std::string& label) {
    c.Cell((tile % 16) * kTile, (tile / 16) * kTile, kTile, kTile, fill, label);
}

bool WriteGroundTiles(const std::string& dir) {
    Canvas c(256, 48, kKeyGreen);
    TileCell(c, kGroundFill, Rgba{120, 80, 40, 255}, "1");
    TileCell(c, kGroundTop, Rgba{60, 150, 50, 255}, "2");
    // Platform: a solid top half over a see-through lower half.
    c.Cell(kPlatform * kTile, 0, kTile, kTile / 2, Rgba{150, 150, 160, 255}, "3");
    c.Fill(kPole * kTile + 6, 0, 4, kTile, Rgba{90, 90, 100, 255});
    TileCell(c, kCrate, Rgba{170, 120, 60, 255}, "5");
    const Rgba lamp[kLampFrames] = {
        {255, 240, 80, 255}, {255, 160, 40, 255}, {230, 60, 40, 255}, {255, 160, 40, 255}};
    for (int k = 0; k < kLampFrames; ++k)
        TileCell(c, kLampFirst + k, lamp[k], "L" + std::to_string(k));
    return c.SavePng(dir + "/data/map/st1tiles.png");
}

bool WriteBackTiles(const std::string& dir) {
    Canvas c(256, 16, kKeyGreen);
    TileCell(c, kSkyHigh, Rgba{40, 60, 140, 255}, "1");
    TileCell(c, kSkyMid, Rgba{60, 90, 170, 255}, "2");
    TileCell(c, kSkyLow, Rgba{90, 120, 190, 255}, "3");
    TileCell(c, kTower, Rgba{30, 30, 50, 255}, "5");
    TileCell(c, kTowerWindow, Rgba{50, 50, 70, 255}, "6");
    c.Fill(kTowerWindow * kTile + 5, 9, 6, 4, Rgba{250, 230, 120, 255});
    // The sky and the towers do not animate: an empty animation table, so
    // the game finds the file it looks for beside every layer graphic.
    return c.SavePng(dir + "/data/map/st1back.png") &&
           sampledata::WriteFile(dir + "/data/map/st1back.anm", std::vector<uint8_t>{});
}

// A row-major sheet of cols x rows cells, each filled, outlined and labelled
// prefix + index, on the key colour.
bool WriteSheet(const std::string& path, int cellW, int cellH, int cols, int rows,
                const std::string& prefix, int colourBase) {
    Canvas c(cellW * cols, cellH * rows, kKeyGreen);
    for (int r = 0; r < rows; ++r) {
        for (int q = 0; q < cols; ++q) {
            const int i = r * cols + q;
            c.Cell(q * cellW, r * cellH, cellW, cellH, sampledata::Palette(colourBase + i),
                   prefix + std::to_string(i));
        }
    }
    return c.SavePng(path);
}

bool WriteStage1Sheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    // soldier: 32 x 40 cells at x 0, 32, 64 (walking), 96, 128 (leaping).
    // door: 48 x 64 cells at x 0, 48, 96, 144 as it opens.
    // explode: 32 x 32 cells, two rows of three.
    // smoke: 10 x 10 cells at y 0, 10, 20, 30.
    return WriteGroundTiles(dir) && WriteBackTiles(dir) &&
           WriteSheet(g + "soldier.png", 32, 40, 5, 1, "S", 0) &&
           WriteSheet(g + "door.png", 48, 64, 4, 1, "D", 5) &&
           WriteSheet(g + "explode.png", 32, 32, 3, 2, "E", 9) &&
           WriteSheet(g + "smoke.png", 10, 10, 1, 4, "", 15);
}

}  // namespace

SAMPLEDATA_WRITER(brennic_maps_stage1_sheets, WriteStage1Sheets);
