// The pictures of "./data/graphics/": font, title, the player and system
// sheets and the five character sheets, each cell filled, outlined and
// labelled on the key green.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using namespace sampledata;

// Characters 33 to 96, eight 8 x 8 cells per row.
Canvas Font() {
    Canvas c(64, 64, kKeyGreen);
    for (int ch = 33; ch <= 96; ++ch) {
        int i = ch - 33;
        c.Text((i % 8) * 8 + 2, (i / 8) * 8 + 1, std::string(1, static_cast<char>(ch)), kWhite);
    }
    return c;
}

Canvas Title() {
    Canvas c(208, 128, kKeyGreen);
    c.Cell(0, 0, 208, 128, Rgba{40, 40, 110, 255}, "");
    c.Text(20, 40, "TARVELLIN", Rgba{250, 220, 90, 255}, 4);
    c.Text(60, 90, "SAMPLE DATA", kWhite, 2);
    return c;
}

Canvas Player() {
    // Rows 0 (forward attack, jump), 80 (turning attack), 160 (walk),
    // 240 (dying); cells 96 x 82 at x 0..384.
    Canvas c(480, 322, kKeyGreen);
    const char* rows[4] = {"ATK", "TRN", "WLK", "DIE"};
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 5; ++col) {
            int x = col * 96, y = r * 80;
            // The body sits where the hit box is: 32 + (8, 8), 16 x 36.
            c.Cell(x + 40, y + 40, 16, 36, Palette(r * 5 + col),
                   std::string(rows[r]).substr(0, 1) + std::to_string(col));
            c.Text(x + 2, y + 2, std::string(rows[r]) + std::to_string(col), kWhite);
        }
    // The blade in the attack cells, towards the right.
    for (int col = 1; col <= 3; ++col) c.Fill(col * 96 + 64, 40, 24, 4, kWhite);
    return c;
}

Canvas System() {
    Canvas c(96, 64, kKeyGreen);
    c.Cell(0, 0, 80, 16, Rgba{50, 50, 50, 255}, "LIFE");
    c.Cell(0, 16, 16, 8, Rgba{220, 40, 40, 255}, "");
    for (int i = 0; i < 6; ++i) c.Cell(i * 16, 32, 16, 16, Palette(i), "F" + std::to_string(i));
    c.Disc(8, 56, 4, Rgba{255, 60, 60, 255});
    c.Disc(24, 56, 3, Rgba{255, 160, 60, 255});
    return c;
}

Canvas Goblin() {
    Canvas c(128, 48, kKeyGreen);
    for (int i = 0; i < 4; ++i) c.Cell(i * 32, 0, 32, 48, Palette(i), "G" + std::to_string(i));
    return c;
}

Canvas Goblin2() {
    Canvas c(128, 96, kKeyGreen);
    c.Cell(0, 0, 48, 48, Palette(1), "HIDE");
    c.Cell(48, 0, 48, 48, Palette(2), "LEAP");
    for (int i = 0; i < 4; ++i) c.Cell(i * 32, 48, 32, 48, Palette(i + 3), "W" + std::to_string(i));
    return c;
}

Canvas Skeleton() {
    Canvas c(160, 128, kKeyGreen);
    for (int i = 0; i < 5; ++i) c.Cell(i * 32, 0, 32, 56, Palette(i), "S" + std::to_string(i));
    for (int i = 0; i < 5; ++i) c.Cell(i * 32, 56, 32, 56, Palette(i + 5), "R" + std::to_string(i));
    for (int i = 0; i < 4; ++i) c.Cell(i * 16, 112, 16, 16, Palette(i + 10), std::to_string(i));
    return c;
}

Canvas Owl() {
    Canvas c(128, 160, kKeyGreen);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 2; ++col)
            c.Cell(col * 64, row * 32, 64, 32, Palette(row * 2 + col),
                   "O" + std::to_string(row) + std::to_string(col));
    for (int i = 0; i < 6; ++i) c.Fill(i * 8 + 1, 97, 6, 6, Palette(i + 20));
    return c;
}

Canvas BigBird() {
    Canvas c(176, 192, kKeyGreen);
    c.Cell(0, 0, 64, 80, Rgba{150, 90, 40, 255}, "BODY");
    c.Cell(64, 0, 64, 80, Rgba{170, 100, 50, 255}, "BEAK");
    c.Cell(0, 80, 32, 80, Palette(1), "W0");
    c.Cell(32, 112, 64, 40, Palette(2), "W1");
    c.Cell(96, 112, 32, 72, Palette(3), "W2");
    c.Cell(128, 112, 32, 48, Palette(4), "W3");
    c.Cell(128, 16, 32, 32, Palette(5), "OPEN");
    c.Cell(128, 0, 16, 16, Rgba{255, 120, 0, 255}, "");
    c.Cell(144, 0, 16, 16, Rgba{255, 200, 0, 255}, "");
    c.Fill(168, 0, 5, 16, Rgba{230, 230, 230, 255});
    for (int i = 0; i < 6; ++i) c.Cell(i * 16, 176, 16, 16, Palette(i + 6), "");
    return c;
}

bool WriteSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return Font().SavePng(g + "font.png") && Title().SavePng(g + "title.png") &&
           Player().SavePng(g + "player.png") && System().SavePng(g + "system.png") &&
           Goblin().SavePng(g + "goblin.png") && Goblin2().SavePng(g + "goblin2.png") &&
           Skeleton().SavePng(g + "skeleton.png") && Owl().SavePng(g + "owl.png") &&
           BigBird().SavePng(g + "bigbird.png");
}

}  // namespace

SAMPLEDATA_WRITER(oskvald_sheets, WriteSheets);
