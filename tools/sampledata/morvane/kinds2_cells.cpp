// Sheet cells of the held weapon, the death pose, boxes and items, and of
// the leaping, fire-breathing, diving, throwing and flying enemies. The
// held weapons share their corner with the menu arrow and the flame cells,
// so they are drawn before those; the rest after the tiles and the weapon
// icons (the extra life takes the place of the icon of weapon 6, which no
// slot holds).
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

void DrawHeldWeapons(Canvas& c) {
    const Rgba steel = Hex(morvane_palette::kPlayerSteel);
    Box(c, 101, 56, 24, 24, steel, "", Role::Player);  // sword
    c.Fill(103, 76, 20, 2, Hex(morvane_palette::kPlayerWood));
    Box(c, 125, 56, 13, 13, steel, "", Role::Player);  // knife
    for (int x : {160, 179})
        Box(c, x, 64, 19, 19, Hex(morvane_palette::kPlayerWood), "",
            Role::Player);  // axe, at rest and raised
    Box(c, 198, 64, 10, 17, Hex(morvane_palette::kPlayerBoomerang), "", Role::Player);  // boomerang
    for (int x : {208, 226})
        Box(c, x, 64, 18, 16, Hex(morvane_palette::kPlayerGlass), "",
            Role::Player);  // bottle, two flickers
    for (int x : {244, 262})
        Box(c, x, 64, 18, 18, Hex(morvane_palette::kPlayerBouncer), "", Role::Player);  // bouncer
}

void DrawPickUps(Canvas& c) {
    // The player lying, head to the left, in the hero's colours.
    c.Disc(102, 90, 5, Rgba{240, 210, 170, 255});
    c.Fill(108, 85, 20, 10, Rgba{60, 110, 220, 255});
    c.Fill(128, 86, 15, 8, Rgba{30, 50, 120, 255});
    Box(c, 288, 64, 16, 16, Hex(morvane_palette::kItem), "W", Role::Item);       // weapon box
    Box(c, 304, 64, 16, 16, Hex(morvane_palette::kItemDeep), "T", Role::Item);   // treasure box
    Box(c, 240, 48, 16, 16, Hex(morvane_palette::kItemLight), "1", Role::Item);  // extra life
    Box(c, 272, 48, 16, 16, Hex(morvane_palette::kItem), "+", Role::Item);       // recovery
    Box(c, 288, 48, 16, 16, Hex(morvane_palette::kItemLight), "G",
        Role::Item);  // stage goal, two frames
    Box(c, 304, 48, 16, 16, Hex(morvane_palette::kItem), "G", Role::Item);
}

void DrawLeaper(Canvas& c) {
    const Rgba body = Hex(morvane_palette::kLeaper);
    Box(c, 160, 168, 36, 55, body, "LP");                             // parrying
    Box(c, 196, 168, 36, 55, body, "L");                              // standing
    Box(c, 232, 168, 41, 55, body, "LJ");                             // jumping
    Box(c, 273, 168, 41, 55, body, "LA");                             // jumping to attack
    Box(c, 183, 97, 15, 47, Hex(morvane_palette::kLeaperGuard), "");  // guard
    for (int k = 0; k < 4; ++k)
        Box(c, 198, 101 + 10 * k, 10, 10, Hex(morvane_palette::kShot), "",
            Role::Shot);  // claw turns
}

void DrawBreatherDiverThrowerSwooper(Canvas& c) {
    const char* breath[] = {"F", "F1", "F2"};
    for (int k = 0; k < 3; ++k)
        Box(c, 208 + 32 * k, 101, 32, 43, Hex(morvane_palette::kBreather), breath[k]);
    // Diver: perched, then two wing beats of 24 x 12.
    Box(c, 232, 151, 16, 16, Hex(morvane_palette::kDiver), "D");
    Box(c, 240, 144, 24, 12, Hex(morvane_palette::kDiver), "");
    Box(c, 240, 156, 24, 12, Hex(morvane_palette::kDiverBeat), "");
    // Thrown shot, and the thrower rising, up and throwing.
    Box(c, 222, 151, 10, 10, Hex(morvane_palette::kShotDeep), "", Role::Shot);
    for (int x : {160, 192}) Box(c, x, 224, 16, 32, Hex(morvane_palette::kThrower), "");
    const char* up[] = {"T", "T1", "T2"};
    for (int k = 0; k < 3; ++k)
        Box(c, 224 + 24 * k, 224, 24, 50, Hex(morvane_palette::kThrower), up[k]);
    // Swooper: perched, wings open (49 wide) and closed (35 wide).
    Box(c, 160, 322, 49, 30, Hex(morvane_palette::kSwooper), "S");
    Box(c, 236, 274, 49, 30, Hex(morvane_palette::kSwooper), "SW");
    Box(c, 285, 274, 35, 30, Hex(morvane_palette::kSwooperClosed), "SC");
    // Money: a coin.
    c.Fill(128, 336, 16, 16, Rgba{255, 255, 255, 255});
    c.Disc(136, 344, 6, Hex(morvane_palette::kItemEdge));
    c.Disc(136, 344, 5, Hex(morvane_palette::kItem));
    c.Set(134, 342, Hex(morvane_palette::kItemLight));
}

}  // namespace

void DrawHeldWeaponCells(Canvas& c) { DrawHeldWeapons(c); }

void DrawItemAndAirEnemyCells(Canvas& c) {
    DrawPickUps(c);
    DrawLeaper(c);
    DrawBreatherDiverThrowerSwooper(c);
}

}  // namespace morvane_sample
