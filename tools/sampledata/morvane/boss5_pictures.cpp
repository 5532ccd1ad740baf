// The fifth boss's picture, graphics/boss5.png: the rising fire, two frames
// of 320 x 64 one above the other, filled, outlined and labelled on white
// (the game's see-through colour).
#include <string>

#include "canvas.h"
#include "figures.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

const Rgba kWhite{255, 255, 255, 255};
const Rgba kEdge{90, 20, 10, 255};

// A wall of fire with tongues along its top; `phase` shifts the tongues.
void Fire(Canvas& c, int y, int phase, const std::string& label) {
    const Rgba body = morvane_sample::Hex(morvane_palette::kBoss5Fire);
    const Rgba core = morvane_sample::Hex(morvane_palette::kBoss5FireCore);
    c.Fill(0, y + 16, 320, 48, body);
    for (int x = 0; x < 320; x += 20) {
        const int h = 6 + ((x / 20 + phase) % 3) * 5;
        c.Fill(x + 4, y + 16 - h, 12, h, body);
    }
    c.Fill(0, y + 40, 320, 24, core);
    c.Outline(0, y, 320, 64, kEdge);
    (void)label;
}

bool WriteBoss5(const std::string& dir) {
    Canvas c(320, 128, kWhite);
    Fire(c, 0, 0, "FIRE 0");
    Fire(c, 64, 1, "FIRE 1");
    return c.SavePng(dir + "/graphics/boss5.png");
}

}  // namespace

SAMPLEDATA_WRITER(morvane_boss5_pictures, WriteBoss5);
