// The pictures of the first two bosses, graphics/boss1.png and
// graphics/boss2.png: every cell the bosses draw, filled, outlined and
// labelled on white (the game's see-through colour).
#include <string>

#include "canvas.h"
#include "figures.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

const Rgba kWhite{255, 255, 255, 255};
const Rgba kEdge{40, 30, 30, 255};

using morvane_sample::Hex;

void Figure(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label) {
    morvane_sample::Figure(c, x, y, w, h, morvane_sample::Role::Enemy, body, label);
}

// The crawler boss: two walking frames on row 0; spitting, hanging down
// and climbing below them.
bool WriteBoss1(const std::string& dir) {
    Canvas c(176, 104, kWhite);
    const Rgba shell = Hex(morvane_palette::kBoss1Walk);
    Figure(c, 16, 0, 80, 35, shell, "WALK0");
    Figure(c, 96, 0, 80, 35, Hex(morvane_palette::kBoss1Step), "WALK1");
    for (int k = 0; k < 2; ++k) {
        // Legs, so the two frames differ.
        for (int leg = 0; leg < 4; ++leg) {
            const int lx = 16 + 80 * k + 12 + 16 * leg + 4 * k;
            c.Fill(lx, 28, 3, 6, kEdge);
        }
    }
    Figure(c, 0, 35, 80, 50, Hex(morvane_palette::kBoss1Spit), "SPIT");
    c.Disc(40, 70, 6, Hex(morvane_palette::kShot));
    Figure(c, 80, 35, 46, 67, Hex(morvane_palette::kBoss1Down), "DOWN");
    Figure(c, 126, 35, 46, 67, Hex(morvane_palette::kBoss1Up), "UP");
    return c.SavePng(dir + "/graphics/boss1.png");
}

// The serpent boss: three head frames (mouth shut, half open, open), the
// body, six neck pictures and the floor strip ending at x 160 on row 192.
bool WriteBoss2(const std::string& dir) {
    Canvas c(160, 197, kWhite);
    const Rgba scales = Hex(morvane_palette::kBoss2Head);
    const char* heads[] = {"H0", "H1", "H2"};
    for (int k = 0; k < 3; ++k) {
        Figure(c, 34 * k, 0, 34, 30, scales, heads[k]);
        c.Fill(34 * k + 2, 20 - 3 * k, 14, 1 + 6 * k, Hex(morvane_palette::kEnemyMouth));  // mouth
    }
    Figure(c, 0, 40, 140, 70, Hex(morvane_palette::kBoss2Body), "BODY");
    const char* tall[] = {"N6", "N7", "N5", "N4"};
    for (int k = 0; k < 4; ++k)
        Figure(c, 24 * k, 112, 24, 80, Hex(morvane_palette::kBoss2Neck), tall[k]);
    Figure(c, 96, 112, 64, 40, Hex(morvane_palette::kBoss2NeckLow), "N3");
    Figure(c, 96, 152, 64, 40, Hex(morvane_palette::kBoss2NeckBase), "N2");
    Figure(c, 0, 192, 160, 5, Hex(morvane_palette::kBoss2Neck), "");
    return c.SavePng(dir + "/graphics/boss2.png");
}

bool WriteBossPictures(const std::string& dir) { return WriteBoss1(dir) && WriteBoss2(dir); }

}  // namespace

SAMPLEDATA_WRITER(morvane_boss12_pictures, WriteBossPictures);
