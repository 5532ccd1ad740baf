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

const Rgba kEdge{40, 40, 60, 255};

void Figure(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label) {
    morvane_sample::Figure(c, x, y, w, h, morvane_sample::Role::Enemy, body, label);
}

void DrawEffects(Canvas& c) {
    const Rgba rock{120, 100, 80, 255};
    c.Fill(144, 80, 4, 4, rock);                   // debris, upper pieces
    c.Fill(145, 86, 4, 3, rock);                   // lower pieces
    c.Disc(152, 83, 2, Rgba{230, 230, 210, 255});  // puff
    c.Disc(152, 89, 3, Rgba{230, 40, 40, 255});    // enemy shot
}

void DrawSmallEnemies(Canvas& c) {
    // Zombie mound, two frames.
    for (int k = 0; k < 2; ++k) {
        c.Fill(2, 196 + 8 * k - k, 27, 4 + k, Rgba{110, 80, 50, 255});
        c.Outline(0, 192 + 8 * k, 31, 8, Rgba{90, 60, 40, 255});
    }
    // Walker, two steps of 16 x 8.
    Figure(c, 32, 192, 16, 8, Rgba{200, 90, 60, 255}, "");
    Figure(c, 32, 200, 16, 8, Rgba{180, 80, 50, 255}, "");
    // Wall crawler, two frames of 16 x 16.
    Figure(c, 48, 192, 16, 16, Rgba{150, 60, 170, 255}, "C");
    Figure(c, 64, 192, 16, 16, Rgba{130, 50, 150, 255}, "C");
    // Pacer, two steps of 16 x 16.
    Figure(c, 296, 224, 16, 16, Rgba{60, 150, 200, 255}, "P");
    Figure(c, 296, 240, 16, 16, Rgba{50, 130, 180, 255}, "P");
}

void DrawLargeEnemies(Canvas& c) {
    // Zombie walk: 29 x 46 at x 96, 125, 154.
    const char* zombie[] = {"Z0", "Z1", "Z2"};
    for (int k = 0; k < 3; ++k)
        Figure(c, 96 + 29 * k, 98, 29, 46, Rgba{110, 160, 100, 255}, zombie[k]);
    // Pop-up gunner: shut, half open, open (24 x 24).
    for (int k = 0; k < 3; ++k) {
        Figure(c, 136 + 24 * k, 144, 24, 24, Rgba{150, 150, 150, 255}, "");
        c.Fill(136 + 24 * k + 3, 144 + 8 - 4 * k, 18, 4 * k + 1, Rgba{220, 60, 60, 255});
    }
    // Hopper: rising and falling (32 x 30).
    Figure(c, 96, 178, 32, 30, Rgba{220, 190, 60, 255}, "H");
    Figure(c, 128, 178, 32, 30, Rgba{200, 170, 50, 255}, "H");
    // Brute: two steps of 38 x 46.
    Figure(c, 160, 274, 38, 46, Rgba{160, 90, 70, 255}, "B0");
    Figure(c, 198, 274, 38, 46, Rgba{150, 80, 60, 255}, "B1");
}

void DrawCrusher(Canvas& c) {
    Figure(c, 160, 256, 64, 16, Rgba{100, 100, 120, 255}, "CRUSH");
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
