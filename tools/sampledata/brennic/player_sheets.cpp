// The player's sheet and the HUD gauge, with every cell where the player
// and the gauge cut them out.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Rgba;

constexpr Rgba kLegs{40, 60, 150, 255};
constexpr Rgba kTorso{90, 140, 220, 255};
constexpr Rgba kArm{170, 170, 185, 255};
constexpr Rgba kMuzzle{230, 60, 40, 255};

// player.png, 120 x 88:
//   torso 18 x 18 at (0, 0) front and (18, 0) turned;
//   legs 20 x 20 along y 20: x 0 stand, 20 40 60 80 walk (60 also falling),
//   100 crouch;
//   arms 11 x 48 along y 40: x 0..44 left, 55..99 right. An arm is drawn
//   rotated about its cell's centre, so only the upper half (shoulder to
//   muzzle) is painted; the lower half stays see-through.
bool WritePlayerSheet(const std::string& dir) {
    Canvas c(120, 88, kKeyGreen);
    c.Cell(0, 0, 18, 18, kTorso, "F");
    c.Cell(18, 0, 18, 18, Rgba{70, 120, 200, 255}, "T");
    const char* legLabels[6] = {"S", "1", "2", "3", "4", "C"};
    for (int i = 0; i < 6; ++i) {
        const int x = 20 * i;
        if (i == 5) {
            c.Cell(x, 30, 20, 10, kLegs, "C");  // crouching: half height
            continue;
        }
        c.Cell(x, 20, 20, 20, kLegs, legLabels[i]);
    }
    for (int i = 0; i < 10; ++i) {
        const int x = 11 * i;
        c.Cell(x, 40, 11, 24, i < 5 ? kArm : Rgba{150, 150, 170, 255}, std::to_string(i % 5));
        c.Fill(x + 3, 40, 5, 4, kMuzzle);
    }
    return c.SavePng(dir + "/data/graphics/player.png");
}

// gauge.png, 64 x 19:
//   life cells 16 x 8 along y 0: x 0 first, 16 middle, 32 last, 48 single;
//   frame 11 high along y 8: left part 40 wide at x 0 (the stock number is
//   drawn over it at (9, 2)), middle part 16 wide at x 40, end cap 8 wide
//   at x 56.
bool WriteGaugeSheet(const std::string& dir) {
    Canvas c(64, 19, kKeyGreen);
    const Rgba life{60, 220, 90, 255};
    c.Cell(0, 0, 16, 8, life, "");
    c.Cell(16, 0, 16, 8, life, "");
    c.Cell(32, 0, 16, 8, Rgba{120, 240, 140, 255}, "");
    c.Cell(48, 0, 16, 8, Rgba{240, 200, 60, 255}, "");
    const Rgba frame{50, 50, 70, 255};
    c.Cell(0, 8, 40, 11, frame, "");
    c.Fill(2, 10, 5, 7, Rgba{220, 60, 60, 255});  // the stock mark
    c.Cell(40, 8, 16, 11, frame, "");
    c.Cell(56, 8, 8, 11, Rgba{80, 80, 110, 255}, "");
    return c.SavePng(dir + "/data/graphics/gauge.png");
}

bool WritePlayerSheets(const std::string& dir) {
    return WritePlayerSheet(dir) && WriteGaugeSheet(dir);
}

}  // namespace

SAMPLEDATA_WRITER(brennic_player_sheets, WritePlayerSheets);
