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

void Box(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label,
         Role role = Role::Enemy) {
    Figure(c, x, y, w, h, role, body, label);
}

void DrawWaterCreatures(Canvas& c) {
    c.Disc(152, 89, 3, Hex(morvane_palette::kShot));  // aimed shot, 7 x 7
    c.Set(152, 89, Hex(morvane_palette::kShotCore));
    const Rgba skin = Hex(morvane_palette::kWaterCreature);
    Box(c, 197, 373, 32, 51, skin, "WL");   // climbing, leaping
    Box(c, 160, 359, 37, 55, skin, "WL2");  // the high leap
    // Walking: 203, 235, 267 (the last leap pose is the second of them).
    const char* walk[] = {"W0", "W1", "W2"};
    for (int k = 0; k < 3; ++k)
        Box(c, 203 + 32 * k, 322, 32, 51, Hex(morvane_palette::kWaterCreatureWalk), walk[k]);
    Box(c, 312, 256, 8, 8, Hex(morvane_palette::kSpray), "", Role::Effect);  // drops
    Box(c, 312, 264, 8, 8, Hex(morvane_palette::kSmoke), "", Role::Effect);
    Box(c, 48, 273, 48, 16, Hex(morvane_palette::kLedge), "LEDGE", Role::Scenery);
    Box(c, 0, 289, 32, 16, Hex(morvane_palette::kLedgeLow), "LDG", Role::Scenery);
    Box(c, 304, 312, 16, 16, Hex(morvane_palette::kShotDeep), "", Role::Shot);  // spit
    c.Fill(304, 328, 16, 16, Rgba{255, 255, 255, 255});                         // bubble
    c.Disc(312, 336, 6, Hex(morvane_palette::kShotLight));
    c.Disc(310, 334, 2, Hex(morvane_palette::kShotCore));
}

void DrawRisersAndFlyers(Canvas& c) {
    Box(c, 264, 144, 24, 26, Hex(morvane_palette::kRiser), "R");       // rising
    Box(c, 288, 144, 24, 26, Hex(morvane_palette::kRiserDash), "RD");  // dashing
    Box(c, 232, 376, 24, 24, Hex(morvane_palette::kTurret), "T");      // shut, opening, open
    Box(c, 256, 376, 24, 24, Hex(morvane_palette::kTurretOpening), "T1");
    Box(c, 280, 376, 32, 24, Hex(morvane_palette::kTurretOpen), "T2");
    Box(c, 232, 400, 32, 16, Hex(morvane_palette::kFlyer), "F");  // wings up, down
    Box(c, 264, 400, 32, 16, Hex(morvane_palette::kFlyerBeat), "F1");
}

void DrawBoss4Shots(Canvas& c) {
    c.Disc(166, 446, 5, Hex(morvane_palette::kShotDeep));   // orb of fireballs, and the fireball
    c.Disc(184, 446, 5, Hex(morvane_palette::kShotLight));  // orb of homers, and the homer
    for (int k = 0; k < 4; ++k)
        c.Disc(223 + 14 * k, 431, 4 + k % 2 * 2,
               Rgba{static_cast<uint8_t>(120 + 30 * k), 240, 60, 255});
}

}  // namespace

void DrawWaterAndRiserCells(Canvas& c) {
    DrawWaterCreatures(c);
    DrawRisersAndFlyers(c);
    DrawBoss4Shots(c);
}

}  // namespace morvane_sample
