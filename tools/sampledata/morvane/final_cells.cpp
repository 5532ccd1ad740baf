// Sheet cells of the final boss event: the burst and rain pods and shots,
// the fire seeds, falling and running flames, the column of fire, the
// body's sparks and its eye.
#include <string>

#include "canvas.h"
#include "figures.h"

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

namespace {

using morvane_sample::Role;

const Rgba kLine{60, 20, 20, 255};
const Rgba kFire{250, 140, 40, 255};
const Rgba kHot{255, 220, 80, 255};

void Box(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label,
         Role role = Role::Enemy) {
    Figure(c, x, y, w, h, role, body, label);
}

void DrawBurstShots(Canvas& c) {
    const Rgba shot{230, 80, 160, 255};
    Box(c, 32, 432, 32, 16, shot, "B>", Role::Shot);  // across (mirrored for left)
    Box(c, 0, 432, 16, 32, shot, "BV", Role::Shot);   // down
    Box(c, 16, 432, 16, 32, shot, "B^", Role::Shot);  // up
    Box(c, 40, 408, 24, 24, shot, "BD", Role::Shot);  // down-right (mirrored for down-left)
    Box(c, 40, 384, 24, 24, shot, "BU", Role::Shot);  // up-right (mirrored for up-left)
    Box(c, 32, 448, 16, 16, Rgba{200, 60, 140, 255}, "P", Role::Shot);  // burst pod
    Box(c, 48, 448, 16, 16, Rgba{90, 120, 230, 255}, "R", Role::Shot);  // rain pod and shot
}

void DrawFire(Canvas& c) {
    Box(c, 104, 432, 24, 19, Rgba{240, 100, 30, 255}, "S", Role::Shot);  // seed of a falling flame
    Box(c, 128, 432, 24, 19, Rgba{240, 60, 30, 255}, "SC", Role::Shot);  // seed of a column
    Box(c, 64, 432, 24, 24, kFire, "FF", Role::Effect);                  // falling flame
    Box(c, 88, 432, 16, 24, kFire, "GF", Role::Effect);                  // running flame
    Box(c, 96, 352, 24, 48, kHot, "COL", Role::Effect);  // column, shown from its foot up
    c.Fill(100, 380, 16, 16, kFire);
    Box(c, 144, 368, 16, 16, Rgba{250, 250, 120, 255}, "", Role::Shot);  // spark, two frames
    Box(c, 144, 384, 16, 16, Rgba{250, 200, 60, 255}, "", Role::Shot);
}

void DrawEye(Canvas& c) {
    Box(c, 304, 344, 8, 24, Rgba{90, 50, 80, 255}, "");     // shut
    Box(c, 312, 344, 8, 24, Rgba{250, 250, 240, 255}, "");  // open
    c.Fill(314, 352, 4, 8, Rgba{200, 20, 20, 255});
}

}  // namespace

void DrawFinalBossCells(Canvas& c) {
    DrawBurstShots(c);
    DrawFire(c);
    DrawEye(c);
}

}  // namespace morvane_sample
