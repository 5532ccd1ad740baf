// Sheet cells of the thread dropper (two crawling frames and the hanging
// one), the first boss's shot, drop and splash, and the second boss's
// fireball.
#include <string>

#include "canvas.h"
#include "figures.h"

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

void DrawBoss12Cells(Canvas& c) {
    const Rgba edge{40, 40, 60, 255};
    const Rgba spider = Hex(morvane_palette::kDropperLegs);
    for (int k = 0; k < 2; ++k) {
        const int y = 144 + 13 * k;
        c.Fill(110, y + 1, 25, 11, Hex(morvane_palette::kDropper));
        c.Outline(109, y, 27, 13, edge);
        c.Fill(113 + 4 * k, y + 9, 20, 2, spider);               // legs shift between frames
        c.Disc(122, y + 6, 3, Hex(morvane_palette::kEnemyEye));  // the dropper's eye
    }
    c.Fill(97, 145, 11, 26, Hex(morvane_palette::kDropper));
    c.Outline(96, 144, 13, 28, edge);
    c.Disc(102, 152, 3, Hex(morvane_palette::kEnemyEye));
    // Drop 7 x 24, shot 24 x 7, splash 7 x 7.
    c.Fill(209, 145, 5, 22, Hex(morvane_palette::kShot));
    c.Outline(208, 144, 7, 24, edge);
    c.Fill(216, 145, 22, 5, Hex(morvane_palette::kShotLight));
    c.Outline(215, 144, 24, 7, edge);
    c.Disc(218, 154, 3, Hex(morvane_palette::kShotDeep));
    // Fireball 12 x 13.
    c.Disc(86, 198, 5, Hex(morvane_palette::kShotDeep));
    c.Disc(86, 198, 2, Hex(morvane_palette::kShotCore));
}

}  // namespace morvane_sample
