// The stage-start sheet: the five stage emblems and the five rows of 12 x 11
// debris cells the emblem bursts into.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Rgba;

struct EmblemCell {
    int x, y, w, h;
    Rgba colour;
};

// strtdemo.png, 192 x 128. Emblems by stage: 1 (0, 11) 64 x 53, 2 (64, 0),
// 3 (128, 0), 5 (128, 64) 64 x 64, 4 (64, 64) 48 x 64. Debris rows at
// x 0..47, y 0, 64, 86, 75 and 97 for stages 1..5.
bool WriteStartDemoSheet(const std::string& dir) {
    Canvas c(192, 128, kKeyGreen);
    const EmblemCell emblems[5] = {
        {0, 11, 64, 53, Rgba{200, 60, 50, 255}},    {64, 0, 64, 64, Rgba{60, 120, 210, 255}},
        {128, 0, 64, 64, Rgba{80, 170, 80, 255}},   {64, 64, 48, 64, Rgba{170, 110, 200, 255}},
        {128, 64, 64, 64, Rgba{220, 180, 60, 255}},
    };
    const int debrisRows[5] = {0, 64, 86, 75, 97};
    for (int s = 0; s < 5; ++s) {
        const EmblemCell& e = emblems[s];
        c.Cell(e.x, e.y, e.w, e.h, e.colour, "");
        c.Disc(e.x + e.w / 2, e.y + e.h / 2, e.w / 2 - 6, Rgba{250, 245, 230, 255});
        c.Text(e.x + e.w / 2 - 6, e.y + e.h / 2 - 10, std::to_string(s + 1), e.colour, 4);
        for (int k = 0; k < 4; ++k) {
            const Rgba piece{static_cast<uint8_t>(e.colour.r - 20 * k / 2),
                             static_cast<uint8_t>(e.colour.g), static_cast<uint8_t>(e.colour.b),
                             255};
            c.Cell(12 * k, debrisRows[s], 12, 11, piece, std::to_string(s + 1));
        }
    }
    return c.SavePng(dir + "/data/graphics/strtdemo.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_startdemo_sheet, WriteStartDemoSheet);
