// The pictures of "./data/graphics/": font, title, the player and system
// sheets and the five character sheets, on the key green. Each class has a
// shape of its own, and colours go by role: the hero in blues, enemies in
// reds and browns, shots in yellow and magenta, effects in flame colours.
#include <string>

#include "brennic/fonts_glyphs5x7.h"
#include "canvas.h"
#include "registry.h"

namespace {

using namespace sampledata;

// The hero.
constexpr Rgba kHeroDark{30, 50, 120, 255}, kHero{60, 110, 220, 255},
    kHeroLight{150, 190, 255, 255};
constexpr Rgba kSkin{240, 210, 170, 255}, kBlade{235, 240, 255, 255};
// Enemies.
constexpr Rgba kFoeDark{90, 25, 25, 255}, kFoe{170, 55, 40, 255}, kFoeLight{230, 130, 90, 255};
constexpr Rgba kBone{225, 205, 170, 255}, kEye{255, 240, 60, 255};
// Shots.
constexpr Rgba kShot{255, 235, 60, 255}, kShotEdge{255, 80, 200, 255};
// Effects.
constexpr Rgba kFlame{255, 140, 20, 255}, kFlameCore{255, 235, 140, 255},
    kFeather{200, 170, 140, 255};

void Glyph(Canvas& c, int x, int y, char ch, Rgba ink, int scale = 1) {
    for (const auto& g : brennic_data::kGlyphs5x7)
        if (g.code == ch)
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g.rows[row][col] == '#')
                        c.Fill(x + col * scale, y + row * scale, scale, scale, ink);
}

// Characters 33 to 96, eight 8 x 8 cells per row, in 5 x 7 letters.
Canvas Font() {
    Canvas c(64, 64, kKeyGreen);
    for (int ch = 33; ch <= 96; ++ch) {
        int i = ch - 33;
        Glyph(c, (i % 8) * 8 + 1, (i / 8) * 8, static_cast<char>(ch), kWhite);
    }
    return c;
}

Canvas Title() {
    Canvas c(208, 128, kKeyGreen);
    c.Fill(0, 0, 208, 128, Rgba{30, 30, 70, 255});
    c.Disc(178, 23, 11, Rgba{240, 235, 200, 255});  // above the name's letters (y 44 on)
    for (int x = 0; x < 208; ++x) {
        int h = 18 + (x * 5 % 17) / 2 + ((x / 29) % 2) * 6;
        c.Fill(x, 128 - h, 1, h, Rgba{45, 60, 50, 255});
    }
    const std::string name = "TARVELLIN";
    for (size_t i = 0; i < name.size(); ++i)
        Glyph(c, 14 + static_cast<int>(i) * 20, 44, name[i], kFoeLight, 3);
    c.Outline(0, 0, 208, 128, Rgba{200, 200, 220, 255});
    return c;
}

// The hero in a 96 x 82 cell: the body where the hit box is (cell + 40,
// 40), 16 x 36. `legs` spreads the stride, `blade` chooses the sword.
enum Blade { kSheathed, kForward, kDown, kLow, kOverhead, kBackUp, kBackDown };
void Hero(Canvas& c, int x, int y, int legs, Blade blade) {
    const int bx = x + 40, by = y + 40;
    c.Fill(bx + 6 - legs, by + 24, 4, 16, kHeroDark);  // legs, down to the feet
    c.Fill(bx + 6 + legs, by + 24, 4, 16, kHeroDark);
    c.Fill(bx + 2, by + 10, 12, 15, kHero);     // tunic
    c.Fill(bx + 2, by + 22, 12, 3, kHeroDark);  // belt
    c.Disc(bx + 8, by + 5, 5, kSkin);           // head
    c.Fill(bx + 3, by - 1, 11, 3, kHeroLight);  // cap
    c.Set(bx + 11, by + 4, kHeroDark);          // eye, facing right
    const int hx = bx + 14, hy = by + 14;       // the sword hand
    c.Fill(hx - 2, hy - 1, 4, 3, kSkin);
    switch (blade) {
        case kSheathed: c.Line(bx + 1, by + 12, bx - 5, by + 28, kBlade); break;
        case kForward:
            for (int t = 0; t < 3; ++t) c.Line(hx, hy - 1 + t, hx + 30, hy - 5 + t, kBlade);
            break;
        case kDown:
            for (int t = 0; t < 3; ++t) c.Line(hx + t, hy, hx + 22 + t, hy + 20, kBlade);
            break;
        case kLow:
            for (int t = 0; t < 3; ++t) c.Line(hx, hy + 8 + t, hx + 28, hy + 18 + t, kBlade);
            break;
        case kOverhead:
            for (int t = 0; t < 3; ++t) c.Line(bx - 10, by - 16 + t, bx + 26, by - 12 + t, kBlade);
            break;
        case kBackUp:
            for (int t = 0; t < 3; ++t) c.Line(hx + t, hy, hx + 14 + t, hy - 26, kBlade);
            break;
        case kBackDown:
            for (int t = 0; t < 3; ++t) c.Line(hx, hy + t, hx + 22, hy + 16 + t, kBlade);
            break;
    }
}

// The hero lying down, `fall` 0 (kneeling) to 2 (flat).
void FallenHero(Canvas& c, int x, int y, int fall) {
    const int bx = x + 40, by = y + 40;
    if (fall == 0) {
        c.Fill(bx + 2, by + 18, 12, 12, kHero);
        c.Fill(bx + 2, by + 30, 14, 6, kHeroDark);
        c.Disc(bx + 10, by + 14, 5, kSkin);
        return;
    }
    const int top = by + 36 - (fall == 1 ? 14 : 9);
    c.Fill(bx - 10, top + 2, 26, 7, kHero);
    c.Fill(bx + 16, top + 3, 10, 5, kHeroDark);
    c.Disc(bx - 14, top + 5, 5, kSkin);
    c.Line(bx - 20, top + 10, bx + 8, top + 10, kBlade);
}

Canvas Player() {
    // Rows 0 (forward attack, jump), 80 (turning attack), 160 (walk),
    // 240 (dying); cells 96 x 82 at x 0..384.
    Canvas c(480, 322, kKeyGreen);
    const Blade attack[5] = {kSheathed, kForward, kDown, kLow, kSheathed};
    const Blade turning[5] = {kSheathed, kOverhead, kBackUp, kBackDown, kSheathed};
    const int stride[5] = {0, 2, 4, 2, 0};
    for (int col = 0; col < 5; ++col) {
        Hero(c, col * 96, 0, col == 4 ? 1 : 0, attack[col]);
        Hero(c, col * 96, 80, 0, turning[col]);
        Hero(c, col * 96, 160, stride[col] * (col % 2 ? 1 : -1) / 2 + (col == 2 ? 3 : 0),
             kSheathed);
        FallenHero(c, col * 96, 240, col < 3 ? col : 2);
    }
    // The jump cell (384, 0): knees drawn up.
    c.Fill(384 + 40, 40 + 24, 16, 16, kKeyGreen);
    c.Fill(384 + 42, 40 + 24, 12, 6, kHeroDark);
    return c;
}

// A flame of size s (1..6) centred in a 16 x 16 cell.
void Flame(Canvas& c, int x, int y, int s) {
    const int r = s <= 3 ? 2 + s : 9 - s;
    c.Disc(x + 8, y + 10, r, kFlame);
    c.Line(x + 8, y + 10 - r - 3, x + 8, y + 10, kFlame);
    if (r > 2) c.Disc(x + 8, y + 11, r - 2, kFlameCore);
}

Canvas System() {
    Canvas c(96, 64, kKeyGreen);
    // The life gauge (80 x 16, drawn at screen (8, 216)): the lives count
    // "*N" is drawn at (9, 214), over the gauge's top-left corner, so that
    // corner (20 x 8) stays clear and the gauge is an L: the points' panel
    // from x 20 (the points start at x 24), the "LIFE" label under the
    // count.
    const Rgba panel{40, 40, 50, 255}, edge{150, 150, 170, 255};
    c.Fill(20, 0, 60, 16, panel);
    c.Fill(0, 8, 20, 8, panel);
    c.Line(20, 0, 79, 0, edge);
    c.Line(79, 0, 79, 15, edge);
    c.Line(0, 15, 79, 15, edge);
    c.Line(0, 8, 0, 15, edge);
    c.Line(0, 8, 20, 8, edge);
    c.Line(20, 0, 20, 8, edge);
    c.Text(2, 10, "LIFE", kWhite);
    c.Fill(1, 17, 14, 6, Rgba{220, 40, 40, 255});  // a life point
    c.Fill(1, 17, 14, 2, Rgba{255, 140, 140, 255});
    for (int i = 0; i < 6; ++i) Flame(c, i * 16, 32, i + 1);
    // The owl's shot: a small ball in two phases.
    c.Disc(8, 56, 4, kShotEdge);
    c.Disc(8, 56, 2, kShot);
    c.Disc(24, 56, 4, kShot);
    c.Disc(24, 56, 2, kShotEdge);
    return c;
}

// A goblin: squat, big-headed, pointed ears and a club. `step` moves the
// feet; `dead` tips it over.
void GoblinFigure(Canvas& c, int x, int y, int step, bool dead, Rgba skin) {
    if (dead) {
        c.Fill(x + 4, y + 30, 24, 10, kFoe);
        c.Disc(x + 8, y + 34, 7, skin);
        c.Line(x + 4, y + 26, x + 12, y + 30, kFoeDark);
        return;
    }
    c.Fill(x + 10 + step, y + 38, 5, 10, kFoeDark);
    c.Fill(x + 17 - step, y + 38, 5, 10, kFoeDark);
    c.Fill(x + 9, y + 22, 14, 17, kFoe);
    c.Disc(x + 16, y + 16, 8, skin);
    c.Line(x + 7, y + 12, x + 3, y + 6, skin);  // ears
    c.Line(x + 25, y + 12, x + 29, y + 6, skin);
    c.Fill(x + 11, y + 14, 3, 3, kEye);
    c.Fill(x + 18, y + 14, 3, 3, kEye);
    c.Fill(x + 23, y + 20, 4, 16, Rgba{120, 80, 40, 255});  // club
}

Canvas Goblin() {
    Canvas c(128, 48, kKeyGreen);
    const int steps[3] = {-2, 0, 2};
    for (int i = 0; i < 3; ++i) GoblinFigure(c, i * 32, 0, steps[i], false, kFoeLight);
    GoblinFigure(c, 96, 0, 0, true, kFoeLight);
    return c;
}

// The wood goblin: a goblin under a bush of leaves.
Canvas Goblin2() {
    Canvas c(128, 96, kKeyGreen);
    const Rgba leaf{110, 60, 30, 255};
    // Hidden: a leafy mound with two eyes.
    c.Disc(24, 36, 14, leaf);
    c.Disc(14, 40, 9, leaf);
    c.Disc(34, 40, 9, leaf);
    c.Fill(17, 32, 3, 3, kEye);
    c.Fill(27, 32, 3, 3, kEye);
    // Leaping out: arms up, leaves flying.
    GoblinFigure(c, 56, 0, 0, false, kFoeLight);
    c.Line(60, 20, 52, 6, kFoeLight);
    c.Line(84, 20, 92, 6, kFoeLight);
    for (int i = 0; i < 4; ++i) c.Disc(52 + i * 12, 4 + (i % 2) * 6, 3, leaf);
    const int steps[3] = {-2, 0, 2};
    for (int i = 0; i < 3; ++i) {
        GoblinFigure(c, i * 32, 48, steps[i], false, kFoeLight);
        c.Disc(i * 32 + 16, 48 + 8, 6, leaf);  // the leaf cap
    }
    GoblinFigure(c, 96, 48, 0, true, kFoeLight);
    return c;
}

// A skeleton in a 32 x 56 cell: skull, ribs, thin limbs. `rise` 0..4 shows
// how much of it is out of the ground (4: all).
void SkeletonFigure(Canvas& c, int x, int y, int step, int rise, bool throwing) {
    Canvas fig(32, 56, kKeyGreen);
    fig.Disc(16, 8, 6, kBone);
    fig.Fill(12, 7, 3, 3, kFoeDark);
    fig.Fill(18, 7, 3, 3, kFoeDark);
    fig.Line(16, 14, 16, 36, kBone);
    for (int r = 0; r < 4; ++r) fig.Line(10, 18 + r * 4, 22, 18 + r * 4, kBone);
    fig.Line(16, 36, 10 + step, 55, kBone);
    fig.Line(16, 36, 22 - step, 55, kBone);
    if (throwing) {
        fig.Line(16, 18, 28, 8, kBone);
    } else {
        fig.Line(10, 18, 6, 32, kBone);
        fig.Line(22, 18, 26, 32, kBone);
    }
    const int shown = rise >= 4 ? 56 : 12 + rise * 11;
    for (int j = 56 - shown; j < 56; ++j)
        for (int i = 0; i < 32; ++i) {
            Rgba p = fig.Get(i, j - (56 - shown));
            if (p.r != kKeyGreen.r || p.g != kKeyGreen.g || p.b != kKeyGreen.b)
                c.Set(x + i, y + j, p);
        }
    if (rise < 4) c.Fill(x + 2, y + 50, 28, 6, Rgba{100, 70, 50, 255});  // the earth it breaks
}

Canvas Skeleton() {
    Canvas c(160, 128, kKeyGreen);
    // Row 0: walking (0, 32, 64), throwing (96, 128).
    const int steps[3] = {0, -3, 3};
    for (int i = 0; i < 3; ++i) SkeletonFigure(c, i * 32, 0, steps[i], 4, false);
    SkeletonFigure(c, 96, 0, 0, 4, false);
    SkeletonFigure(c, 128, 0, 0, 4, true);
    // Row 56: rising out of the ground, cell by cell.
    for (int i = 0; i < 5; ++i) SkeletonFigure(c, i * 32, 56, 0, i, false);
    // The bone it throws, spinning.
    for (int i = 0; i < 4; ++i) {
        const int x = i * 16, y = 112;
        const int dx[4] = {6, 4, 0, -4}, dy[4] = {0, -4, -6, -4};
        c.Line(x + 8 - dx[i], y + 8 - dy[i], x + 8 + dx[i], y + 8 + dy[i], kShot);
        c.Disc(x + 8 - dx[i], y + 8 - dy[i], 2, kShotEdge);
        c.Disc(x + 8 + dx[i], y + 8 + dy[i], 2, kShotEdge);
    }
    return c;
}

// An owl in a 64 x 32 cell: round body, ear tufts, wings by `wing` (-1 up,
// 0 level, 1 down, 2 folded).
void OwlFigure(Canvas& c, int x, int y, int wing) {
    const Rgba body{150, 90, 50, 255};
    c.Disc(x + 32, y + 18, 9, body);
    c.Line(x + 26, y + 9, x + 24, y + 4, body);
    c.Line(x + 38, y + 9, x + 40, y + 4, body);
    c.Disc(x + 28, y + 15, 3, kEye);
    c.Disc(x + 36, y + 15, 3, kEye);
    c.Set(x + 28, y + 15, kFoeDark);
    c.Set(x + 36, y + 15, kFoeDark);
    if (wing == 2) {
        c.Fill(x + 22, y + 14, 4, 12, kFoe);
        c.Fill(x + 38, y + 14, 4, 12, kFoe);
        return;
    }
    const int tip = wing * 10;
    for (int t = 0; t < 4; ++t) {
        c.Line(x + 24, y + 16 + t, x + 4, y + 16 + tip + t, kFoe);
        c.Line(x + 40, y + 16 + t, x + 60, y + 16 + tip + t, kFoe);
    }
}

Canvas Owl() {
    Canvas c(128, 160, kKeyGreen);
    // Column 0: the flying wing beat (rows 0, 32, 64); column 64: perched,
    // then opening its wings (rows 32, 64, 96).
    const int beat[3] = {-1, 0, 1};
    for (int row = 0; row < 3; ++row) OwlFigure(c, 0, row * 32, beat[row]);
    OwlFigure(c, 64, 0, 2);
    OwlFigure(c, 64, 32, 1);
    OwlFigure(c, 64, 64, 0);
    OwlFigure(c, 64, 96, -1);
    OwlFigure(c, 0, 128, 0);
    OwlFigure(c, 64, 128, 0);
    // Small feathers (8 x 8 at y 96), drifting in six poses.
    for (int i = 0; i < 6; ++i) {
        c.Fill(i * 8, 96, 8, 8, kKeyGreen);
        c.Line(i * 8 + 1, 96 + 1 + i % 3, i * 8 + 6, 96 + 6 - i % 3, kFeather);
    }
    return c;
}

Canvas BigBird() {
    Canvas c(176, 192, kKeyGreen);
    const Rgba plum{110, 40, 90, 255}, plumLight{170, 80, 140, 255};
    // The body (64 x 80): a head with a crest and a beak over a round body.
    auto body = [&](int x, bool open) {
        c.Disc(x + 32, 40, 17, plum);
        c.Disc(x + 32, 20, 12, plumLight);
        c.Line(x + 32, 8, x + 26, 1, kFoe);
        c.Line(x + 34, 8, x + 40, 1, kFoe);
        c.Disc(x + 38, 18, 3, kEye);
        c.Fill(x + 44, 20, 12, open ? 2 : 5, Rgba{240, 170, 40, 255});
        if (open) c.Fill(x + 44, 26, 12, 3, Rgba{240, 170, 40, 255});
        c.Fill(x + 24, 56, 4, 8, Rgba{240, 170, 40, 255});  // legs
        c.Fill(x + 36, 56, 4, 8, Rgba{240, 170, 40, 255});
    };
    body(0, false);
    body(64, true);
    // Wings by pose: feathered shapes that taper to their far end, with
    // bands of lighter feathers across them.
    auto wing = [&](int x, int y, int w, int h) {
        for (int j = 0; j < h; ++j) {
            const int span = w - (j * w) / (2 * h), left = x + (w - span) / 2;
            c.Fill(left, y + j, span, 1, j % 8 < 2 ? plumLight : plum);
        }
    };
    wing(0, 80, 32, 80);
    wing(32, 112, 64, 40);
    wing(96, 112, 32, 72);
    wing(128, 112, 32, 48);
    // The open beak with the fire behind it (128, 16).
    c.Fill(136, 28, 22, 3, Rgba{240, 170, 40, 255});
    c.Fill(136, 36, 22, 3, Rgba{240, 170, 40, 255});
    c.Disc(150, 33, 3, kFlame);
    // Fireballs (128, 0) and (144, 0); the feather shot (168, 0, 5 x 16).
    c.Disc(136, 8, 6, kShotEdge);
    c.Disc(136, 8, 3, kShot);
    c.Disc(152, 8, 6, kShot);
    c.Disc(152, 8, 3, kShotEdge);
    c.Fill(169, 0, 3, 16, kShot);
    c.Fill(170, 0, 1, 16, kShotEdge);
    // Big feathers (16 x 16 at y 176) in six drifting poses.
    for (int i = 0; i < 6; ++i) {
        const int x = i * 16, y = 176;
        c.Line(x + 2, y + 2 + i % 3 * 2, x + 13, y + 13 - i % 3 * 2, kFeather);
        c.Line(x + 3, y + 2 + i % 3 * 2, x + 14, y + 13 - i % 3 * 2, kFeather);
    }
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
