// The title picture graphics/title.png, drawn at (12, 30) above the menu.
// White is see-through, like in the sheet.
#include <string>

#include "canvas.h"
#include "glyphs5x7.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

bool WriteTitle(const std::string& dir) {
    Canvas c(296, 120, Rgba{255, 255, 255, 255});
    // A night sky band with a moon and hills, then the name.
    c.Fill(0, 0, 296, 100, Rgba{30, 30, 70, 255});
    c.Disc(240, 30, 16, Rgba{250, 240, 180, 255});
    for (int x = 0; x < 296; ++x) {
        const int h = 20 + (x * 7 % 23) / 2 + ((x / 37) % 2) * 8;
        c.Fill(x, 100 - h, 1, h, Rgba{50, 70, 50, 255});
    }
    // The name in 5 x 7 letters at three times their size, so that the M
    // reads as an M.
    const std::string name = "MORVANE";
    const int scale = 3, advance = 6 * scale;
    const int left = (296 - advance * static_cast<int>(name.size()) + scale) / 2;
    for (size_t i = 0; i < name.size(); ++i)
        for (const auto& g : sampledata::kGlyphs5x7)
            if (g.code == name[i])
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g.rows[row][col] == '#')
                            c.Fill(left + static_cast<int>(i) * advance + col * scale,
                                   28 + row * scale, scale, scale, Rgba{220, 60, 40, 255});
    c.Outline(0, 0, 296, 100, Rgba{200, 200, 220, 255});
    return c.SavePng(dir + "/graphics/title.png");
}

}  // namespace

SAMPLEDATA_WRITER(morvane_title, WriteTitle);
