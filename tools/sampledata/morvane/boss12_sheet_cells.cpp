// Sheet cells of the thread dropper (two crawling frames and the hanging
// one), the first boss's shot, drop and splash, and the second boss's
// fireball.
#include <string>

#include "canvas.h"

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

void DrawBoss12Cells(Canvas& c) {
    const Rgba edge{40, 40, 60, 255};
    const Rgba spider{70, 60, 90, 255};
    for (int k = 0; k < 2; ++k) {
        const int y = 144 + 13 * k;
        c.Fill(110, y + 1, 25, 11, Rgba{180, 170, 200, 255});
        c.Outline(109, y, 27, 13, edge);
        c.Fill(113 + 4 * k, y + 9, 20, 2, spider);       // legs shift between frames
        c.Disc(122, y + 6, 3, Rgba{255, 230, 60, 255});  // the dropper's eye
    }
    c.Fill(97, 145, 11, 26, Rgba{180, 170, 200, 255});
    c.Outline(96, 144, 13, 28, edge);
    c.Disc(102, 152, 3, Rgba{255, 230, 60, 255});
    // Drop 7 x 24, shot 24 x 7, splash 7 x 7.
    c.Fill(209, 145, 5, 22, Rgba{90, 200, 90, 255});
    c.Outline(208, 144, 7, 24, edge);
    c.Fill(216, 145, 22, 5, Rgba{230, 120, 40, 255});
    c.Outline(215, 144, 24, 7, edge);
    c.Disc(218, 154, 3, Rgba{90, 200, 90, 255});
    // Fireball 12 x 13.
    c.Disc(86, 198, 5, Rgba{250, 140, 30, 255});
    c.Disc(86, 198, 2, Rgba{250, 230, 80, 255});
}

}  // namespace morvane_sample
