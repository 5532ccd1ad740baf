// The final boss's pictures: graphics/boss6.png with the face and the body
// (eye shut, then waking) and graphics/boss6_2.png with the hand, each cell
// filled, outlined and labelled on white (the game's see-through colour).
#include <string>

#include "canvas.h"
#include "figures.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::Rgba;

const Rgba kWhite{255, 255, 255, 255};
const Rgba kEdge{50, 20, 40, 255};

using morvane_sample::Hex;

void Figure(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& label) {
    morvane_sample::Figure(c, x, y, w, h, morvane_sample::Role::Enemy, body, label);
}

// The face (158 x 184) and the body (88 x 112) shut and waking; the eye
// itself comes from the sprite sheet, over the body at (38, 20).
bool WriteFaceAndBody(const std::string& dir) {
    Canvas c(248, 224, kWhite);
    Figure(c, 0, 0, 158, 184, Hex(morvane_palette::kFinalFace), "FACE");
    c.Disc(50, 70, 12, kEdge);  // eyes
    c.Disc(108, 70, 12, kEdge);
    c.Fill(55, 120, 48, 10, Hex(morvane_palette::kEnemyMouth));  // the mouth that spits seeds
    Figure(c, 160, 0, 88, 112, Hex(morvane_palette::kFinalBody), "BODY");
    Figure(c, 160, 112, 88, 112, Hex(morvane_palette::kFinalWake), "WAKE");
    c.Fill(160 + 30, 112 + 72, 28, 8, Hex(morvane_palette::kFireHot));  // glowing mouth
    return c.SavePng(dir + "/graphics/boss6.png");
}

// The right hand as stored (the left one is drawn mirrored): the palm on
// the outer side, where its hit box lies.
bool WriteHand(const std::string& dir) {
    Canvas c(95, 99, kWhite);
    Figure(c, 0, 0, 95, 99, Hex(morvane_palette::kFinalHand), "HAND");
    for (int f = 0; f < 4; ++f) c.Fill(34 + 14 * f, 8, 8, 28, Hex(morvane_palette::kFinalFingers));
    return c.SavePng(dir + "/graphics/boss6_2.png");
}

bool WriteFinalPictures(const std::string& dir) { return WriteFaceAndBody(dir) && WriteHand(dir); }

}  // namespace

SAMPLEDATA_WRITER(morvane_final_pictures, WriteFinalPictures);
