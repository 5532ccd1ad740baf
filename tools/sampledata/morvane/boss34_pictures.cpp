// The pictures of the third and fourth bosses, graphics/boss3.png and
// graphics/boss4.png: every cell the bosses draw, filled, outlined and
// labelled on white (the game's see-through colour).
#include <string>

#include "canvas.h"
#include "figures.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

const Rgba kWhite{255, 255, 255, 255};

using morvane_sample::Hex;

void Figure(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label) {
    morvane_sample::Figure(c, x, y, w, h, morvane_sample::Role::Enemy, body, label);
}

// The water monster, 104 wide: leaping (up to 139 tall, its top drawn
// first), spitting (up to 76) and the fin that shows above the water (16).
// The fin's cell overlaps the leaping cell's right edge, below its head.
bool WriteBoss3(const std::string& dir) {
    Canvas c(208, 139, kWhite);
    Figure(c, 0, 0, 104, 139, Hex(morvane_palette::kBoss3Leap), "LEAP");
    c.Disc(30, 24, 6, Hex(morvane_palette::kEnemyEye));        // eye
    c.Fill(20, 44, 60, 6, Hex(morvane_palette::kEnemyMouth));  // mouth
    Figure(c, 104, 0, 104, 76, Hex(morvane_palette::kBoss3Spit), "SPIT");
    c.Disc(190, 22, 8, Hex(morvane_palette::kEnemyMouth));  // open mouth
    Figure(c, 96, 80, 104, 16, Hex(morvane_palette::kBoss3Fin), "FIN");
    return c.SavePng(dir + "/graphics/boss3.png");
}

// The phantom: standing (88 x 72), holding an orb (88 x 72) and throwing
// flames (72 x 96).
bool WriteBoss4(const std::string& dir) {
    Canvas c(160, 144, kWhite);
    Figure(c, 0, 0, 88, 72, Hex(morvane_palette::kBoss4Orb), "ORB");
    c.Disc(10, 34, 6, Hex(morvane_palette::kShotDeep));
    Figure(c, 0, 72, 88, 72, Hex(morvane_palette::kBoss4Stand), "STAND");
    Figure(c, 88, 0, 72, 96, Hex(morvane_palette::kBoss4Flame), "FLAME");
    c.Disc(100, 20, 6, Hex(morvane_palette::kShotLight));
    return c.SavePng(dir + "/graphics/boss4.png");
}

bool WriteBossPictures(const std::string& dir) { return WriteBoss3(dir) && WriteBoss4(dir); }

}  // namespace

SAMPLEDATA_WRITER(morvane_boss34_pictures, WriteBossPictures);
