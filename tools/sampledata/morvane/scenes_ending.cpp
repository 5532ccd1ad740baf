// The ending picture graphics/ending.png (320 x 240): a landscape at dusk
// that rises into view, and at (0, 96) a 118 x 27 strip whose letters the
// ending reveals from left to right over the picture (white is see-through).
#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

bool WriteEndingPicture(const std::string& dir) {
    Canvas c(320, 240);
    for (int y = 0; y < 240; ++y) {
        // Sky from deep blue to orange, then hills and ground.
        const int t = y * 255 / 160;
        const Rgba sky{static_cast<uint8_t>(20 + t * 3 / 4), static_cast<uint8_t>(30 + t / 3),
                       static_cast<uint8_t>(120 - t / 3), 255};
        c.Fill(0, y, 320, 1, sky);
    }
    c.Disc(240, 150, 22, Rgba{250, 200, 60, 255});  // the setting sun
    for (int x = 0; x < 320; ++x) {
        const int hill = 170 + (x % 80 < 40 ? x % 40 : 40 - x % 40) / 2;
        c.Fill(x, hill, 1, 240 - hill, Rgba{40, 70, 40, 255});
    }
    c.Fill(0, 215, 320, 25, Rgba{60, 45, 30, 255});
    // The strip the ending reveals: letters on white.
    c.Fill(0, 96, 118, 27, sampledata::kWhite);
    c.Text(4, 99, "THE END", Rgba{200, 20, 20, 255}, 4);
    return c.SavePng(dir + "/graphics/ending.png");
}

}  // namespace

SAMPLEDATA_WRITER(morvane_scenes_ending, WriteEndingPicture);
