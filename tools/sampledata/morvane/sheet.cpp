// The sprite sheet graphics/graphics.PNG: player cells, weapon icons, the
// menu arrow, the tiles and the bitmap font. White is the game's transparent
// colour, so it is the background wherever nothing is drawn.
#include <string>

#include "canvas.h"
#include "figures.h"
#include "glyphs5x7.h"
#include "registry.h"

namespace morvane_sample {
void DrawWeaponCells(sampledata::Canvas& c);      // player_weapons.cpp
void DrawKindCells(sampledata::Canvas& c);        // kinds_cells.cpp
void DrawBoss12Cells(sampledata::Canvas& c);      // boss12_sheet_cells.cpp
void DrawHeldWeaponCells(sampledata::Canvas& c);  // kinds2_cells.cpp
void DrawItemAndAirEnemyCells(sampledata::Canvas& c);
void DrawWaterAndRiserCells(sampledata::Canvas& c);  // boss34_cells.cpp
void DrawJetAndBoss5Cells(sampledata::Canvas& c);    // boss5_cells.cpp
void DrawFinalBossCells(sampledata::Canvas& c);      // final_cells.cpp
}  // namespace morvane_sample

namespace {

using morvane_sample::Hex;
using sampledata::Canvas;
using sampledata::Rgba;

constexpr Rgba kTransparent{255, 255, 255, 255};

void DrawPlayerCells(Canvas& c) {
    // Row 0: standing, crouching, in the air, walking W0-W5, hurt.
    morvane_sample::Hero(c, 0, 0, 0, 0);
    morvane_sample::Hero(c, 32, 0, 1, 0);
    morvane_sample::Hero(c, 64, 0, 2, 0);
    for (int i = 0; i < 6; ++i) morvane_sample::Hero(c, 96 + 32 * i, 0, 4 + i, 0);
    morvane_sample::Hero(c, 288, 0, 3, 0);
    // Attack frames: crouching (y 48), standing (y 96), in the air (y 144).
    const int pose[3] = {1, 0, 2};
    for (int r = 0; r < 3; ++r)
        for (int f = 0; f < 3; ++f) morvane_sample::Hero(c, 32 * f, 48 + 48 * r, pose[r], f + 1);
}

void DrawIconsAndArrow(Canvas& c) {
    // Weapon icons of kinds 1 to 7 at (144 + 16w, 48): sword, knife, axe,
    // boomerang, bottle, burst, bouncer.
    const Rgba steel{170, 200, 240, 255}, grip{50, 70, 140, 255},
        glass = Hex(morvane_palette::kPlayerGlass);
    auto at = [](int w) { return 144 + 16 * w; };
    for (int w = 1; w <= 7; ++w)
        c.Fill(at(w), 48, 16, 16, Rgba{55, 60, 85, 255});  // the icon's plate
    c.Line(at(1) + 3, 60, at(1) + 13, 50, steel);
    c.Line(at(1) + 4, 60, at(1) + 14, 50, steel);
    c.Fill(at(1) + 2, 58, 4, 4, grip);
    c.Line(at(2) + 5, 58, at(2) + 11, 52, steel);
    c.Fill(at(2) + 3, 58, 3, 3, grip);
    c.Line(at(3) + 8, 50, at(3) + 8, 62, grip);
    c.Fill(at(3) + 9, 50, 5, 6, steel);
    for (int i = 0; i < 6; ++i) {
        c.Set(at(4) + 3 + i, 52 + i, steel);
        c.Set(at(4) + 3 + i, 61 - i, steel);
    }
    c.Fill(at(5) + 5, 54, 6, 8, glass);
    c.Fill(at(5) + 7, 50, 2, 4, glass);
    c.Disc(at(6) + 8, 56, 5, Rgba{250, 130, 30, 255});
    c.Disc(at(6) + 8, 57, 2, Rgba{255, 225, 120, 255});
    c.Disc(at(7) + 8, 56, 5, Hex(morvane_palette::kPlayerBouncer));
    c.Set(at(7) + 6, 54, Rgba{240, 250, 250, 255});
    // The menu arrow, two frames of 8 x 11.
    for (int k = 0; k < 2; ++k) {
        const int x = 219 + 18 * k, y = 69;
        for (int row = 0; row < 11; ++row) {
            const int half = row < 6 ? row : 10 - row;
            c.Fill(x + k, y + row, half + 2, 1, Rgba{255, 220, 0, 255});
        }
    }
}

// A solid tile: muted stone of the area's tone, in courses of brick.
void SolidTile(Canvas& c, int x, int y, int code, int shine) {
    const int tone = code / 10;
    const Rgba base{static_cast<uint8_t>(80 + 9 * (tone % 4)),
                    static_cast<uint8_t>(78 + 6 * (tone % 3)),
                    static_cast<uint8_t>(90 - 5 * (tone % 5)), 255};
    const Rgba mortar{50, 48, 58, 255}, top{130, 128, 135, 255};
    c.Fill(x, y, 16, 16, base);
    c.Fill(x, y + 7, 16, 1, mortar);
    c.Fill(x, y + 15, 16, 1, mortar);
    c.Fill(x + (code % 2 ? 5 : 11), y, 1, 7, mortar);
    c.Fill(x + (code % 2 ? 11 : 5), y + 8, 1, 7, mortar);
    c.Fill(x, y, 16, 1, top);
    if (shine >= 0)
        c.Fill(x + 2 * shine, y + 2, 3, 12, Rgba{150, 120, 90, 255});  // a glint that moves
}

// The rooms' background, behind the open tiles. Every tile is opaque: the
// sliding room change draws the new map over the old picture.
constexpr Rgba kBackground{0, 0, 0, 255};

// An open tile: a muted plant or mark on the background.
void OpenTile(Canvas& c, int x, int y, int code, int sway) {
    const Rgba leaf{85, 115, 80, 255}, bloom{150, 120, 125, 255};
    c.Fill(x, y, 16, 16, kBackground);
    if (code == 8) {
        // Water, with a wave along its surface.
        c.Fill(x, y, 16, 16, Rgba{45, 70, 105, 255});
        for (int i = 0; i < 16; ++i) c.Set(x + i, y + (i / 4) % 2, Rgba{110, 140, 170, 255});
        return;
    }
    switch (code % 4) {
        case 0: c.Fill(x + 6, y + 12, 4, 4, Rgba{110, 100, 90, 255}); break;  // a pebble
        case 1:
            for (int i = 0; i < 5; ++i)
                c.Line(x + 3 + 2 * i, y + 15, x + 3 + 2 * i + sway, y + 10 + i % 2 * 2, leaf);
            break;
        case 2:
            c.Line(x + 8, y + 15, x + 8 + sway, y + 8, leaf);
            c.Disc(x + 8 + sway, y + 7, 2, bloom);
            break;
        default:
            c.Line(x + 4, y + 15, x + 6 + sway, y + 9, leaf);
            c.Line(x + 11, y + 15, x + 10 + sway, y + 10, leaf);
            break;
    }
}

// Tile code t sits at ((t mod 10) * 16, 208 + 16 * (t / 10)). Code 0 is the
// empty tile, the plain background; 20 and up are solid; codes ending in 9
// animate through code + 81 .. code + 86.
void DrawTiles(Canvas& c) {
    c.Fill(0, 208, 16, 16, kBackground);
    for (int t = 1; t < 160; ++t) {
        const int x = (t % 10) * 16, y = 208 + 16 * (t / 10);
        if (t >= 90 && t % 10 <= 5) {
            // Animation frames of the codes ending in 9.
            const int source = (t / 10 - 9) * 10 + 9;
            if (source >= 20)
                SolidTile(c, x, y, source, t % 10);
            else
                OpenTile(c, x, y, source, (t % 10) % 3 - 1);
            continue;
        }
        if (t >= 90) continue;
        if (t < 20)
            OpenTile(c, x, y, t, 0);
        else
            SolidTile(c, x, y, t, -1);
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
        const sampledata::Glyph5x7* glyph = nullptr;
        for (const auto& g : sampledata::kGlyphs5x7)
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
