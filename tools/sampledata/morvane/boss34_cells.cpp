// Sheet cells of the water creatures, the risers and flyers, and the shots
// of the third and fourth bosses. The two ledge cells sit on tiles 43-45
// and 50-51, which no sample stage uses; the second ledge is 32 wide so that
// tile 52, which closes the fifth boss's pits, keeps its own picture.
#include <string>

#include "canvas.h"
#include "figures.h"

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

namespace {

using morvane_sample::Role;

const Rgba kLine{20, 40, 50, 255};

void Box(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label,
         Role role = Role::Enemy) {
    Figure(c, x, y, w, h, role, body, label);
}

void DrawWaterCreatures(Canvas& c) {
    c.Disc(152, 89, 3, Rgba{230, 60, 60, 255});  // aimed shot, 7 x 7
    const Rgba skin{80, 160, 120, 255};
    Box(c, 197, 373, 32, 51, skin, "WL");   // climbing, leaping
    Box(c, 160, 359, 37, 55, skin, "WL2");  // the high leap
    // Walking: 203, 235, 267 (the last leap pose is the second of them).
    const char* walk[] = {"W0", "W1", "W2"};
    for (int k = 0; k < 3; ++k) Box(c, 203 + 32 * k, 322, 32, 51, Rgba{70, 150, 110, 255}, walk[k]);
    Box(c, 312, 256, 8, 8, Rgba{120, 180, 240, 255}, "", Role::Effect);  // drops
    Box(c, 312, 264, 8, 8, Rgba{150, 200, 250, 255}, "", Role::Effect);
    Box(c, 48, 273, 48, 16, Rgba{150, 120, 90, 255}, "LEDGE", Role::Scenery);
    Box(c, 0, 289, 32, 16, Rgba{140, 110, 80, 255}, "LDG", Role::Scenery);
    Box(c, 304, 312, 16, 16, Rgba{120, 200, 90, 255}, "", Role::Shot);  // spit
    c.Fill(304, 328, 16, 16, Rgba{255, 255, 255, 255});                 // bubble
    c.Disc(312, 336, 6, Rgba{140, 200, 250, 255});
}

void DrawRisersAndFlyers(Canvas& c) {
    Box(c, 264, 144, 24, 26, Rgba{200, 120, 80, 255}, "R");   // rising
    Box(c, 288, 144, 24, 26, Rgba{220, 100, 60, 255}, "RD");  // dashing
    Box(c, 232, 376, 24, 24, Rgba{130, 130, 150, 255}, "T");  // shut, opening, open
    Box(c, 256, 376, 24, 24, Rgba{140, 140, 160, 255}, "T1");
    Box(c, 280, 376, 32, 24, Rgba{150, 150, 170, 255}, "T2");
    Box(c, 232, 400, 32, 16, Rgba{180, 120, 200, 255}, "F");  // wings up, down
    Box(c, 264, 400, 32, 16, Rgba{160, 100, 180, 255}, "F1");
}

void DrawBoss4Shots(Canvas& c) {
    c.Disc(166, 446, 5, Rgba{250, 120, 40, 255});  // orb of fireballs, and the fireball
    c.Disc(184, 446, 5, Rgba{200, 80, 220, 255});  // orb of homers, and the homer
    for (int k = 0; k < 4; ++k)
        c.Disc(223 + 14 * k, 431, 4 + k % 2 * 2,
               Rgba{255, static_cast<uint8_t>(140 + 20 * k), 30, 255});
}

}  // namespace

void DrawWaterAndRiserCells(Canvas& c) {
    DrawWaterCreatures(c);
    DrawRisersAndFlyers(c);
    DrawBoss4Shots(c);
}

}  // namespace morvane_sample
