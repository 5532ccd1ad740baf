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

const Rgba kFire = Hex(morvane_palette::kFire);
const Rgba kHot = Hex(morvane_palette::kFireHot);

void Box(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label,
         Role role = Role::Enemy) {
    Figure(c, x, y, w, h, role, body, label);
}

void DrawBurstShots(Canvas& c) {
    const Rgba shot = Hex(morvane_palette::kShot);
    Box(c, 32, 432, 32, 16, shot, "B>", Role::Shot);  // across (mirrored for left)
    Box(c, 0, 432, 16, 32, shot, "BV", Role::Shot);   // down
    Box(c, 16, 432, 16, 32, shot, "B^", Role::Shot);  // up
    Box(c, 40, 408, 24, 24, shot, "BD", Role::Shot);  // down-right (mirrored for down-left)
    Box(c, 40, 384, 24, 24, shot, "BU", Role::Shot);  // up-right (mirrored for up-left)
    Box(c, 32, 448, 16, 16, Hex(morvane_palette::kShotDeep), "P", Role::Shot);  // burst pod
    Box(c, 48, 448, 16, 16, Hex(morvane_palette::kShotLight), "R",
        Role::Shot);  // rain pod and shot
}

void DrawFire(Canvas& c) {
    Box(c, 104, 432, 24, 19, Hex(morvane_palette::kShotDeep), "S",
        Role::Shot);  // seed of a falling flame
    Box(c, 128, 432, 24, 19, Hex(morvane_palette::kShot), "SC", Role::Shot);  // seed of a column
    Box(c, 64, 432, 24, 24, kFire, "FF", Role::Effect);                       // falling flame
    Box(c, 88, 432, 16, 24, kFire, "GF", Role::Effect);                       // running flame
    Box(c, 96, 352, 24, 48, kHot, "COL", Role::Effect);  // column, shown from its foot up
    c.Fill(100, 380, 16, 16, kFire);
    Box(c, 144, 368, 16, 16, Hex(morvane_palette::kShotLight), "",
        Role::Shot);  // spark, two frames
    Box(c, 144, 384, 16, 16, Hex(morvane_palette::kShot), "", Role::Shot);
}

void DrawEye(Canvas& c) {
    Box(c, 304, 344, 8, 24, Hex(morvane_palette::kFinalEyeShut), "");  // shut
    Box(c, 312, 344, 8, 24, Rgba{250, 250, 240, 255}, "");             // open
    c.Fill(314, 352, 4, 8, Hex(morvane_palette::kEnemyDark));
}

}  // namespace

void DrawFinalBossCells(Canvas& c) {
    DrawBurstShots(c);
    DrawFire(c);
    DrawEye(c);
}

}  // namespace morvane_sample
