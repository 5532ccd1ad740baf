// The ending's picture of the player character, and stand-ins for the cast
// roll's sheets that no other part of the sample data writes yet.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;
using sampledata::Rgba;

constexpr Rgba kSuit{90, 140, 220, 255};
constexpr Rgba kSuitDark{40, 60, 150, 255};
constexpr Rgba kSkin{230, 190, 150, 255};
constexpr Rgba kHair{80, 50, 30, 255};

// One 32 x 49 figure: `facing` 0 from behind, 1 half turned, 2 to the view.
void Figure(Canvas& c, int left, int facing) {
    const int cx = left + 16;
    c.Disc(cx, 7, 6, facing == 0 ? kHair : kSkin);
    if (facing == 0) c.Fill(cx - 5, 2, 11, 6, kHair);
    if (facing == 1) c.Fill(cx - 6, 1, 6, 8, kHair);
    if (facing == 2) {
        c.Fill(cx - 6, 1, 13, 3, kHair);
        c.Set(cx - 2, 7, sampledata::kBlack);
        c.Set(cx + 2, 7, sampledata::kBlack);
    }
    c.Fill(cx - 7, 14, 15, 16, kSuit);      // torso
    c.Fill(cx - 10, 15, 3, 14, kSuitDark);  // arms
    c.Fill(cx + 8, 15, 3, 14, kSuitDark);
    c.Fill(cx - 6, 30, 5, 19, kSuitDark);  // legs
    c.Fill(cx + 2, 30, 5, 19, kSuitDark);
    if (facing != 0) c.Fill(cx - 2, 18, 5, 3, Rgba{230, 60, 40, 255});  // chest mark
}

// ending.png: cells 32 x 49 at (0, 0), (32, 0) and (64, 0) as the figure
// turns from the view to face it.
bool WriteEndingPicture(const std::string& dir) {
    Canvas c(96, 49, kKeyGreen);
    for (int i = 0; i < 3; ++i) Figure(c, 32 * i, i);
    return c.SavePng(dir + "/data/graphics/ending.png");
}

// A labelled stand-in sheet, written only when no other writer of this run
// wrote the file (what an earlier run left in the folder does not count).
bool StandIn(const std::string& path, int w, int h, const std::string& label, int colour) {
    if (sampledata::Written(path)) return true;
    Canvas c(w, h, kKeyGreen);
    c.Cell(0, 0, w, h, Palette(colour), label);
    return c.SavePng(path);
}

// Runs after every other writer (the name sorts last), so a real sheet
// written elsewhere always wins. Each stand-in fills the cells the cast roll
// cuts from it.
bool WriteCastStandIns(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    bool ok = true;
    if (!sampledata::Written(g + "hmetrus.png")) {
        Canvas c(160, 128, kKeyGreen);
        c.Cell(0, 0, 70, 44, Palette(300), "HEAD");
        c.Cell(128, 48, 22, 22, Palette(301), "N");
        ok = c.SavePng(g + "hmetrus.png") && ok;
    }
    if (!sampledata::Written(g + "hmclaw.png")) {
        Canvas c(96, 48, kKeyGreen);
        c.Cell(0, 6, 96, 36, Palette(302), "CLAW");
        ok = c.SavePng(g + "hmclaw.png") && ok;
    }
    if (!sampledata::Written(g + "sapiens.png")) {
        Canvas c(256, 450, kKeyGreen);
        c.Cell(0, 0, 256, 112, Palette(303), "SAPIENS");
        c.Cell(0, 400, 96, 50, Palette(304), "HAND");
        ok = c.SavePng(g + "sapiens.png") && ok;
    }
    ok = StandIn(dir + "/data/map/city.png", 256, 48, "CITY", 305) && ok;
    return ok;
}

}  // namespace

SAMPLEDATA_WRITER(brennic_ending_picture, WriteEndingPicture);
SAMPLEDATA_WRITER(zz_brennic_ending_cast_stand_ins, WriteCastStandIns);
