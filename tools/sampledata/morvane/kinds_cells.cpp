// Sheet cells of the effects, stage machines and ground enemies: debris,
// puff, enemy shot, walker, mounds, wall crawler, zombie, pop-up gunner,
// hopper, crusher with its chain column, brute and pacer. The lift is drawn
// from the tile cells it lies on. Drawn after the tiles: the chain column
// (x 144) holds the cells of the animated tile codes, which are never drawn
// from there.
#include <string>

#include "canvas.h"
#include "figures.h"

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

namespace {

void Figure(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label) {
    morvane_sample::Figure(c, x, y, w, h, morvane_sample::Role::Enemy, body, label);
}

void DrawEffects(Canvas& c) {
    const Rgba rock = Hex(morvane_palette::kRubble);
    c.Fill(144, 80, 4, 4, rock);                       // debris, upper pieces
    c.Fill(145, 86, 4, 3, rock);                       // lower pieces
    c.Disc(152, 83, 2, Hex(morvane_palette::kSmoke));  // puff
    c.Disc(152, 89, 3, Hex(morvane_palette::kShot));   // enemy shot
    c.Set(152, 89, Hex(morvane_palette::kShotCore));
}

void DrawSmallEnemies(Canvas& c) {
    // Zombie mound, two frames.
    for (int k = 0; k < 2; ++k) {
        c.Fill(2, 196 + 8 * k - k, 27, 4 + k, Hex(morvane_palette::kMound));
        c.Outline(0, 192 + 8 * k, 31, 8, Hex(morvane_palette::kMoundRim));
    }
    // Walker, two steps of 16 x 8.
    Figure(c, 32, 192, 16, 8, Hex(morvane_palette::kWalker), "");
    Figure(c, 32, 200, 16, 8, Hex(morvane_palette::kWalkerStep), "");
    // Wall crawler, two frames of 16 x 16.
    Figure(c, 48, 192, 16, 16, Hex(morvane_palette::kWallCrawler), "C");
    Figure(c, 64, 192, 16, 16, Hex(morvane_palette::kWallCrawlerTurn), "C");
    // Pacer, two steps of 16 x 16.
    Figure(c, 296, 224, 16, 16, Hex(morvane_palette::kPacer), "P");
    Figure(c, 296, 240, 16, 16, Hex(morvane_palette::kPacerStep), "P");
}

void DrawLargeEnemies(Canvas& c) {
    // Zombie walk: 29 x 46 at x 96, 125, 154.
    const char* zombie[] = {"Z0", "Z1", "Z2"};
    for (int k = 0; k < 3; ++k)
        Figure(c, 96 + 29 * k, 98, 29, 46, Hex(morvane_palette::kZombie), zombie[k]);
    // Pop-up gunner: shut, half open, open (24 x 24).
    for (int k = 0; k < 3; ++k) {
        Figure(c, 136 + 24 * k, 144, 24, 24, Hex(morvane_palette::kGunner), "");
        c.Fill(136 + 24 * k + 3, 144 + 8 - 4 * k, 18, 4 * k + 1, Hex(morvane_palette::kEnemyEye));
    }
    // Hopper: rising and falling (32 x 30).
    Figure(c, 96, 178, 32, 30, Hex(morvane_palette::kHopper), "H");
    Figure(c, 128, 178, 32, 30, Hex(morvane_palette::kHopperFall), "H");
    // Brute: two steps of 38 x 46.
    Figure(c, 160, 274, 38, 46, Hex(morvane_palette::kBrute), "B0");
    Figure(c, 198, 274, 38, 46, Hex(morvane_palette::kBruteStep), "B1");
}

void DrawCrusher(Canvas& c) {
    Figure(c, 160, 256, 64, 16, Hex(morvane_palette::kCrusher), "CRUSH");
    // Chain links four pixels apart so that the cell rows 240 to 243 make it
    // crawl. They stop at the final boss's sparks (y 368), so a chain longer
    // than 124 pixels shows sparks at its foot.
    c.Fill(144, 240, 16, 128, Rgba{255, 255, 255, 255});
    for (int y = 240; y < 368; y += 4) {
        c.Outline(149, y, 6, 3, Rgba{90, 90, 100, 255});
    }
}

}  // namespace

void DrawKindCells(Canvas& c) {
    DrawEffects(c);
    DrawSmallEnemies(c);
    DrawLargeEnemies(c);
    DrawCrusher(c);
}

}  // namespace morvane_sample
