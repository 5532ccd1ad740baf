// Sheet cells of the flame jets, the jumpers, the bouncing balls and the
// fifth boss (head, body segments, the arena's wall). The head and the
// jumper cells lie over the animation frames of tiles 29, 39 and 49
// (codes 110-115, 120-125, 130-135), which the sample stages of this area
// do not use.
#include <string>

#include "canvas.h"
#include "figures.h"

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

namespace {

using morvane_sample::Role;

const Rgba kLine{40, 20, 20, 255};

void Box(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label,
         Role role = Role::Enemy) {
    Figure(c, x, y, w, h, role, body, label);
}

// One strip of flame 120 wide, from the leftward jet's cells (x 200, up to
// 72 wide) to the rightward jet's (x 247 to 319); two frames 8 rows apart.
void DrawFlameJets(Canvas& c) {
    for (int f = 0; f < 2; ++f) {
        const int y = 440 + 8 * f;
        c.Fill(200, y, 120, 8, Hex(morvane_palette::kFireDeep));
        c.Fill(200, y + 2 + f, 120, 3, Hex(morvane_palette::kFireHot));
        c.Outline(200, y, 120, 8, kLine);
    }
}

void DrawJumpers(Canvas& c) {
    const Rgba air = Hex(morvane_palette::kJumper);
    Box(c, 64, 384, 24, 24, air, "J0");  // in the air, two frames
    Box(c, 64, 408, 24, 24, air, "J1");
    const char* stand[] = {"S0", "S1", "S2"};
    for (int k = 0; k < 3; ++k)
        Box(c, 88 + 24 * k, 400, 24, 32, Hex(morvane_palette::kJumperStand), stand[k]);
}

void DrawBalls(Canvas& c) {
    for (int k = 0; k < 4; ++k) {
        const int x = 160 + 14 * k;
        c.Disc(x + 7, 431, 6, Hex(morvane_palette::kBall));
        c.Fill(x + 3 + k, 428, 3, 3, Hex(morvane_palette::kBallSpot));  // a spot that turns
    }
}

void DrawBoss5(Canvas& c) {
    Box(c, 0, 384, 35, 40, Hex(morvane_palette::kBoss5Head), "B5");  // the head
    c.Disc(9, 406, 4, Hex(morvane_palette::kEnemyEye));
    Box(c, 272, 416, 20, 22, Hex(morvane_palette::kBoss5Segment), "s");  // segments, two frames
    Box(c, 292, 416, 20, 22, Hex(morvane_palette::kBoss5SegmentStep), "s");
    Box(c, 224, 456, 32, 8, Hex(morvane_palette::kRubble), "", Role::Scenery);  // the arena's wall
}

}  // namespace

void DrawJetAndBoss5Cells(Canvas& c) {
    DrawFlameJets(c);
    DrawJumpers(c);
    DrawBalls(c);
    DrawBoss5(c);
}

}  // namespace morvane_sample
