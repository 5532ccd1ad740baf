#include "figures.h"

#include <algorithm>
#include <cmath>

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

namespace {

// Weighted average of each channel with an opaque result; `wa + wb` is the divisor. For example,
// (skin, dark, 1, 2) gives r = (skin.r + 2 * dark.r) / 3.
Rgba Mix(Rgba a, Rgba b, int wa, int wb) {
    const int t = wa + wb;
    return Rgba{static_cast<uint8_t>((a.r * wa + b.r * wb) / t),
                static_cast<uint8_t>((a.g * wa + b.g * wb) / t),
                static_cast<uint8_t>((a.b * wa + b.b * wb) / t), 255};
}

// Keeps pure white (the see-through colour) out of every figure.
Rgba Opaque(Rgba c) {
    // A body colour of pure white becomes (255, 255, 250), which looks the same but is no longer
    // the see-through colour.
    if (c.r == 255 && c.g == 255 && c.b == 255) c.b = 250;
    return c;
}

// A fixed string hash of the label's bytes. Because it never changes, a label picks the same form
// on every run, and the output bytes stay the same.
unsigned Hash(const std::string& s) {
    unsigned h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

void Ellipse(Canvas& c, int x, int y, int w, int h, Rgba col) {
    for (int j = 0; j < h; ++j) {
        // dy is the row centre's offset from the middle, scaled to -1..1. The half width follows
        // the circle, rounded. For h = 4 and w = 20, row 0 has dy = -0.75, so half = 7 and the row
        // is 14 wide, starting at x + 3.
        const double dy = (j + 0.5 - h / 2.0) / (h / 2.0);
        const int half = static_cast<int>(w / 2.0 * std::sqrt(std::max(0.0, 1.0 - dy * dy)) + 0.5);
        c.Fill(x + w / 2 - half, y + j, 2 * half, 1, col);
    }
}

void Eyes(Canvas& c, int x, int y, int w, int size) {
    const Rgba eye = Hex(morvane_palette::kEnemyEye), pupil = Hex(morvane_palette::kEnemyDark);
    for (int k : {0, 1}) {
        // The two squares sit either side of the centre column, with the pixels at centre - 1 and
        // centre left bare between them. Each gets a one-pixel pupil.
        const int ex = x + w / 2 + (k == 0 ? -size - 1 : 1);
        c.Fill(ex, y, size, size, eye);
        c.Set(ex + size / 2, y + size / 2, pupil);
    }
}

void Enemy(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& name) {
    // The body colour is the kind's own shade of the enemy family (the
    // tests find the bosses by it); the dark parts lean to the shared dark
    // and the eyes are the shared yellow.
    const Rgba skin = Opaque(body);
    const Rgba dark = Mix(skin, Hex(morvane_palette::kEnemyDark), 1, 2);
    const unsigned form = Hash(name) % 4;
    const int eye = std::max(1, std::min(w, h) / 8);
    // The shape comes from the box's proportions. If h/w >= 1.3 the figure is upright; for example
    // 24 x 32 gives 320 >= 312. If w/h >= 1.6 it is long and low; for example 80 x 35 gives 800 >=
    // 560. Anything between, such as 35 x 40, falls to the forms below.
    if (h * 10 >= w * 13) {
        // Upright: head, body, legs, arms.
        const int head = std::max(2, std::min(w, h) / 3);
        c.Disc(x + w / 2, y + head, head, skin);
        c.Fill(x + w / 4, y + head * 2, w / 2, h * 5 / 10, skin);
        c.Fill(x + w / 4, y + head * 2 + h * 5 / 10, std::max(1, w / 6), h - head * 2 - h * 5 / 10,
               dark);
        c.Fill(x + w * 3 / 4 - std::max(1, w / 6), y + head * 2 + h * 5 / 10, std::max(1, w / 6),
               h - head * 2 - h * 5 / 10, dark);
        c.Line(x + w / 4, y + head * 2 + 1, x + (form % 2 ? 0 : 1), y + head * 2 + h / 3, dark);
        c.Line(x + w * 3 / 4, y + head * 2 + 1, x + w - 1, y + head * 2 + (form % 2 ? 2 : h / 3),
               dark);
        Eyes(c, x, y + head - eye, w, eye);
        if (form == 2)
            c.Line(x + w / 2 - head, y, x + w / 2 - head / 2, y + head / 2, dark);  // a horn
        return;
    }
    if (w * 10 >= h * 16) {
        // Long and low: a shell with legs, or a coiled body.
        Ellipse(c, x, y, w, h - std::max(1, h / 5), skin);
        // The legs start a sixth of the way in and are spaced at least 3 apart, so even a narrow
        // box gets a finite row of them.
        for (int lx = x + w / 6; lx < x + w - 2; lx += std::max(3, w / 5))
            c.Fill(lx, y + h * 4 / 5, 2, h / 5, dark);
        if (form % 2)
            for (int sx = x + w / 5; sx < x + w - 3; sx += 6)
                c.Line(sx, y + 2, sx + 2, y + h / 2, dark);
        Eyes(c, x + w / 4, y + h / 4, w / 2, eye);
        return;
    }
    // r keeps the squat forms inside the box, one pixel in from its shorter side, and is at least
    // 2.
    const int r = std::max(2, std::min(w, h) / 2 - 1);
    const int cx = x + w / 2, cy = y + h / 2;
    switch (form) {
        case 0:  // a blob with a mouth
            Ellipse(c, x + 1, y + 1, w - 2, h - 2, skin);
            c.Fill(cx - r / 2, cy + r / 3, r, std::max(1, r / 4), dark);
            break;
        case 1:  // spiked
            c.Disc(cx, cy, r * 3 / 4, skin);
            for (int k = 0; k < 8; ++k) {
                const double a = k * 3.14159265 / 4;
                c.Line(cx, cy, cx + static_cast<int>(r * std::cos(a)),
                       cy + static_cast<int>(r * std::sin(a)), dark);
            }
            break;
        case 2:  // winged
            c.Disc(cx, cy, r / 2, skin);
            for (int t = 0; t < std::max(2, h / 6); ++t) {
                c.Line(cx - r / 2, cy + t - 1, x, y + t + (name.size() % 2 ? 0 : h / 3), dark);
                c.Line(cx + r / 2, cy + t - 1, x + w - 1, y + t + (name.size() % 2 ? 0 : h / 3),
                       dark);
            }
            break;
        default:  // horned
            Ellipse(c, x + 1, y + h / 4, w - 2, h * 3 / 4 - 1, skin);
            c.Line(x + 2, y, x + w / 3, y + h / 3, dark);
            c.Line(x + w - 3, y, x + w * 2 / 3, y + h / 3, dark);
            break;
    }
    Eyes(c, x, cy - r / 3 - eye / 2, w, eye);
}

void Shot(Canvas& c, int x, int y, int w, int h, Rgba body) {
    const Rgba rim = Opaque(body);
    const Rgba core = Hex(morvane_palette::kShotCore);
    Ellipse(c, x, y, w, h, rim);
    // The core is half the size and centred, and only boxes over 2 x 2 have one.
    if (w > 2 && h > 2)
        Ellipse(c, x + w / 4, y + h / 4, std::max(1, w / 2), std::max(1, h / 2), core);
}

void Item(Canvas& c, int x, int y, int w, int h, Rgba body, const std::string& name) {
    const Rgba gem = Opaque(body);
    const Rgba edge = Hex(morvane_palette::kItemEdge);
    const unsigned form = Hash(name) % 3;
    if (form == 0) {
        // A gem.
        for (int j = 0; j < h; ++j) {
            // The half width grows by about w/h per row down to the middle row and then shrinks,
            // which draws a diamond.
            const int half = j < h / 2 ? (j + 1) * w / h : (h - j) * w / h;
            c.Fill(x + w / 2 - half, y + j, 2 * half, 1, gem);
        }
    } else if (form == 1) {
        // A round token.
        c.Disc(x + w / 2, y + h / 2, std::min(w, h) / 2 - 1, edge);
        c.Disc(x + w / 2, y + h / 2, std::min(w, h) / 2 - 2, gem);
    } else {
        // A chest with a band.
        c.Fill(x + 1, y + h / 4, w - 2, h * 3 / 4 - 1, gem);
        c.Fill(x + 1, y + h / 2, w - 2, 2, edge);
        c.Outline(x + 1, y + h / 4, w - 2, h * 3 / 4 - 1, edge);
    }
    c.Fill(x + w / 3, y + h / 3, std::max(1, w / 8), std::max(1, h / 8),
           Rgba{250, 250, 230, 255});  // shine
}

void Effect(Canvas& c, int x, int y, int w, int h, Rgba body) {
    const Rgba flame = Opaque(body);
    const Rgba core = Hex(morvane_palette::kFireHot);
    for (int i = 0; i < w; ++i) {
        // (i * 7) % 5 runs 0, 2, 4, 1, 3, which varies the column heights. For h = 8 the tongue is
        // 2 to 4, so a column rises 4 to 6 from the bottom, never past h.
        const int tongue = h / 3 + static_cast<int>((i * 7) % 5) * h / 12;
        c.Fill(x + i, y + h - std::min(h, tongue + h / 3), 1, std::min(h, tongue + h / 3), flame);
    }
    Ellipse(c, x + w / 4, y + h / 2, std::max(1, w / 2), std::max(1, h / 2), core);
}

void Weapon(Canvas& c, int x, int y, int w, int h, Rgba body) {
    const Rgba steel = Opaque(Mix(body, Rgba{170, 200, 240, 255}, 1, 2));
    const Rgba grip{50, 70, 140, 255};
    // A box at least as wide as it is tall lies flat, with the grip at its left end. A taller one
    // stands up, with the grip at the bottom.
    if (w >= h) {
        c.Fill(x, y + h / 2 - std::max(1, h / 6), w, std::max(2, h / 3), steel);
        c.Fill(x, y + h / 2 - std::max(1, h / 4), std::max(2, w / 5), std::max(2, h / 2), grip);
    } else {
        c.Fill(x + w / 2 - std::max(1, w / 6), y, std::max(2, w / 3), h, steel);
        c.Fill(x + w / 2 - std::max(1, w / 4), y + h - std::max(2, h / 5), std::max(2, w / 2),
               std::max(2, h / 5), grip);
    }
}

void Scenery(Canvas& c, int x, int y, int w, int h, Rgba body) {
    const Rgba base = Opaque(Mix(body, Rgba{110, 110, 115, 255}, 1, 2));
    const Rgba line = Mix(base, Rgba{40, 40, 45, 255}, 2, 1);
    c.Fill(x, y, w, h, base);
    // Mortar rows every 8 pixels, with the joints shifted 4 on every other course. This gives a
    // brick bond.
    for (int j = 0; j < h; j += 8) c.Fill(x, y + j, w, 1, line);
    for (int j = 0; j < h; j += 8)
        for (int i = (j / 8) % 2 ? 4 : 0; i < w; i += 8)
            c.Fill(x + i, y + j, 1, std::min(8, h - j), line);
}

}  // namespace

void Figure(Canvas& c, int x, int y, int w, int h, Role role, Rgba body, const std::string& name) {
    // An empty or negative box draws nothing. Only Enemy and Item use the name.
    if (w <= 0 || h <= 0) return;
    switch (role) {
        case Role::Enemy: Enemy(c, x, y, w, h, body, name); break;
        case Role::Shot: Shot(c, x, y, w, h, body); break;
        case Role::Item: Item(c, x, y, w, h, body, name); break;
        case Role::Effect: Effect(c, x, y, w, h, body); break;
        case Role::Player: Weapon(c, x, y, w, h, body); break;
        case Role::Scenery: Scenery(c, x, y, w, h, body); break;
    }
}

void Hero(Canvas& c, int x, int y, int pose, int arm) {
    const Rgba dark{30, 50, 120, 255}, suit{60, 110, 220, 255}, light{150, 190, 255, 255};
    const Rgba skin{240, 210, 170, 255};
    const int cx = x + 16;
    // Pose 1 crouches: the head drops 10 and the body shortens by 4. The legs always end at y +
    // 48, so pose 0 has 14-pixel legs and pose 1 has 8-pixel legs.
    const int top = pose == 1 ? y + 16 : y + 6;  // crouching lowers the head
    c.Disc(cx, top + 5, 5, skin);
    c.Fill(cx - 5, top - 1, 11, 3, light);  // headband
    c.Set(cx + 3, top + 4, dark);
    const int bodyTop = top + 10, bodyH = pose == 1 ? 14 : 18;
    c.Fill(cx - 6, bodyTop, 12, bodyH, suit);
    const int legTop = bodyTop + bodyH, legH = y + 48 - legTop;
    if (pose == 2) {
        c.Fill(cx - 6, legTop, 5, legH - 6, dark);  // knees drawn up
        c.Fill(cx + 1, legTop, 5, legH - 8, dark);
    } else if (pose >= 4) {
        // Walking poses 4, 5, 6, ... cycle s through -1, 0, 1. The two legs move 2 pixels in
        // opposite directions.
        const int s = (pose - 4) % 3 - 1;
        c.Fill(cx - 5 + 2 * s, legTop, 4, legH, dark);
        c.Fill(cx + 1 - 2 * s, legTop, 4, legH, dark);
    } else {
        c.Fill(cx - 5, legTop, 4, legH, dark);
        c.Fill(cx + 1, legTop, 4, legH, dark);
    }
    // The hit pose raises both arms and returns before drawing the arm, so `arm` is ignored.
    if (pose == 3) {
        c.Line(cx - 6, bodyTop, cx - 12, bodyTop - 6, skin);  // thrown back by a hit
        c.Line(cx + 6, bodyTop, cx + 12, bodyTop - 6, skin);
        return;
    }
    // The arm: at rest, then drawn back, thrown forward and out.
    const int ay = bodyTop + 3;
    // Arm 1 is drawn back, 2 thrown forward, 3 held out, and any other value rests at the side.
    switch (arm) {
        case 1: c.Line(cx, ay, cx - 9, ay - 6, skin); break;
        case 2: c.Line(cx, ay, cx + 12, ay - 4, skin); break;
        case 3: c.Line(cx, ay, cx + 15, ay + 2, skin); break;
        default: c.Line(cx + 5, ay, cx + 7, ay + 10, skin); break;
    }
}

}  // namespace morvane_sample
