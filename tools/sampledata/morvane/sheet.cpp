// The sprite sheet graphics/graphics.PNG: player cells, weapon icons, the
// menu arrow, the tiles and the bitmap font. White is the game's transparent
// colour, so it is the background wherever nothing is drawn.
#include <string>

#include "brennic/fonts_glyphs5x7.h"
#include "canvas.h"
#include "registry.h"

namespace morvane_sample {
void DrawWeaponCells(sampledata::Canvas& c);  // player_weapons.cpp
void DrawKindCells(sampledata::Canvas& c);    // kinds_cells.cpp
void DrawBoss12Cells(sampledata::Canvas& c);  // boss12_sheet_cells.cpp
void DrawHeldWeaponCells(sampledata::Canvas& c);       // kinds2_cells.cpp
void DrawItemAndAirEnemyCells(sampledata::Canvas& c);
void DrawWaterAndRiserCells(sampledata::Canvas& c);  // boss34_cells.cpp
void DrawJetAndBoss5Cells(sampledata::Canvas& c);  // boss5_cells.cpp
void DrawFinalBossCells(sampledata::Canvas& c);     // final_cells.cpp
}

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

constexpr Rgba kTransparent{255, 255, 255, 255};

// Light enough that the cell label is drawn in black (a white label would
// be see-through).
Rgba Light(int i) {
    Rgba c = sampledata::Palette(i);
    c.r = static_cast<uint8_t>((c.r + 2 * 235) / 3);
    c.g = static_cast<uint8_t>((c.g + 2 * 235) / 3);
    c.b = static_cast<uint8_t>((c.b + 2 * 235) / 3);
    return c;
}

Rgba Solid(int i) {
    Rgba c = sampledata::Palette(i);
    c.r = static_cast<uint8_t>(c.r / 2 + 100);
    c.g = static_cast<uint8_t>(c.g / 2 + 100);
    c.b = static_cast<uint8_t>(c.b / 2 + 100);
    return c;
}

void DrawPlayerCells(Canvas& c) {
    const char* row0[] = {"STAND", "CROUCH", "AIR", "W0", "W1", "W2", "W3", "W4", "W5", "HURT"};
    for (int i = 0; i < 10; ++i) c.Cell(32 * i, 0, 32, 48, Light(i), row0[i]);
    // Attack frames: crouching (y 48), standing (y 96), in the air (y 144).
    const char* rows[] = {"CA", "SA", "JA"};
    for (int r = 0; r < 3; ++r) {
        for (int f = 0; f < 3; ++f) {
            c.Cell(32 * f, 48 + 48 * r, 32, 48, Light(3 * r + f + 1), rows[r] + std::to_string(f));
        }
    }
}

void DrawIconsAndArrow(Canvas& c) {
    // Weapon icons of kinds 1 to 7 at (144 + 16w, 48).
    for (int w = 1; w <= 7; ++w) c.Cell(144 + 16 * w, 48, 16, 16, Light(w + 4), std::to_string(w));
    // The menu arrow, two frames of 8 x 11.
    for (int k = 0; k < 2; ++k) {
        const int x = 219 + 18 * k, y = 69;
        for (int row = 0; row < 11; ++row) {
            const int half = row < 6 ? row : 10 - row;
            c.Fill(x + k, y + row, half + 2, 1, Rgba{255, 220, 0, 255});
        }
    }
}

// Tile code t sits at ((t mod 10) * 16, 208 + 16 * (t / 10)). Code 0 is the
// empty (see-through) tile; 20 and up are solid; codes ending in 9 animate
// through code + 81 .. code + 86.
void DrawTiles(Canvas& c) {
    for (int t = 1; t < 160; ++t) {
        const int x = (t % 10) * 16, y = 208 + 16 * (t / 10);
        if (t >= 90 && t % 10 <= 5) {
            // Animation frames of the codes ending in 9.
            const int source = (t / 10 - 9) * 10 + 9;
            c.Cell(x, y, 16, 16, source >= 20 ? Solid(t % 10) : Light(t % 10),
                   std::to_string(t % 10));
            continue;
        }
        if (t >= 90) continue;
        if (t < 20) {
            c.Cell(x, y, 16, 16, Light(t), std::to_string(t));
        } else {
            c.Cell(x, y, 16, 16, Solid(t), std::to_string(t));
        }
    }
}

// Font cells 10 x 8 from y 464: row 0 codes 40..69, row 1 codes 70..99,
// where 92..99 stand for the codes 32..39. The glyphs are 5 x 7, large
// enough that M, N, H and W each have a shape of their own.
void DrawFont(Canvas& c) {
    const Rgba ink{240, 240, 200, 255};
    for (int code = 40; code < 100; ++code) {
        const int x = ((code - 40) % 30) * 10, y = 464 + 8 * (code / 70);
        const char ch = static_cast<char>(code >= 92 ? code - 60 : code);
        if (ch == ' ') continue;
        const brennic_data::Glyph5x7* glyph = nullptr;
        for (const auto& g : brennic_data::kGlyphs5x7)
            if (g.code == ch) glyph = &g;
        if (glyph == nullptr) {
            c.Text(x + 3, y + 1, std::string(1, ch), ink);
            continue;
        }
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyph->rows[row][col] == '#') c.Set(x + 2 + col, y + row, ink);
    }
}

bool WriteSheet(const std::string& dir) {
    Canvas c(320, 480, kTransparent);
    DrawPlayerCells(c);
    morvane_sample::DrawHeldWeaponCells(c);
    morvane_sample::DrawWeaponCells(c);
    DrawIconsAndArrow(c);
    DrawTiles(c);
    morvane_sample::DrawKindCells(c);
    morvane_sample::DrawBoss12Cells(c);
    morvane_sample::DrawItemAndAirEnemyCells(c);
    morvane_sample::DrawWaterAndRiserCells(c);
    morvane_sample::DrawJetAndBoss5Cells(c);
    morvane_sample::DrawFinalBossCells(c);
    DrawFont(c);
    return c.SavePng(dir + "/graphics/graphics.PNG");
}

}  // namespace

SAMPLEDATA_WRITER(morvane_sheet, WriteSheet);
