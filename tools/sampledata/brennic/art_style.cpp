// The look of Brennic's sample sheets: every cell the writers lay out is
// repainted as it is saved, by the role of its sheet, so that a player tells
// apart at a glance the player (cyan and white), enemies (red to magenta
// bodies with a dark rim and yellow eyes, one silhouette per kind), enemy
// shots (hot white cores in pink and orange), effects (orange bursts, grey
// smoke), stage machinery and scenery (muted greys and browns). Cells keep
// their places and sizes; no cell drawn in play carries a label. Screens,
// fonts, the HUD and the ending's pictures keep their own look.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Rgba;

enum class Role { Keep, Player, Enemy, EnemyShot, Effect, Smoke, Machine, Scenery };

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

Role RoleOf(const std::string& path) {
    const std::string name = BaseName(path);
    if (path.find("/data/map/") != std::string::npos)
        return name == "endtiles" ? Role::Keep : Role::Scenery;
    if (path.find("/data/graphics/") == std::string::npos) return Role::Keep;
    static const char* const kKeep[] = {"font",    "font_big", "font_2bite", "title", "opening",
                                        "gamepad", "ending",   "strtdemo",   "gauge"};
    for (const char* k : kKeep)
        if (name == k) return Role::Keep;
    if (name == "player") return Role::Player;
    if (name == "bullets" || name == "firering") return Role::EnemyShot;
    if (name == "explode" || name == "spray") return Role::Effect;
    if (name == "smoke") return Role::Smoke;
    static const char* const kMachines[] = {"elevator", "elev2",   "elev3",  "uplift",
                                            "cloud",    "leaves",  "door",   "sldrgate",
                                            "wchrgate", "monitor", "elecbar"};
    for (const char* k : kMachines)
        if (name == k) return Role::Machine;
    return Role::Enemy;
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

double Lightness(Rgba c) { return (0.3 * c.r + 0.59 * c.g + 0.11 * c.b) / 255.0; }

Rgba Mix(Rgba a, Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * t));
    };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

bool IsKey(Rgba c) { return c.r == kKeyGreen.r && c.g == kKeyGreen.g && c.b == kKeyGreen.b; }

// Whether (px, py) lies inside the silhouette `shape` of a w x h cell.
bool Inside(int shape, int px, int py, int w, int h) {
    const double u = (px + 0.5) / w * 2 - 1, v = (py + 0.5) / h * 2 - 1;  // -1..1
    switch (shape % 5) {
        case 0: return u * u + v * v <= 1.0;                                        // round body
        case 1: return std::abs(u) + std::abs(v) <= 1.05;                           // diamond
        case 2: return std::pow(std::abs(u), 4) + std::pow(std::abs(v), 4) <= 1.0;  // rounded block
        case 3: return v >= -0.9 && std::abs(u) <= (v + 1.0) * 0.55;  // wedge, wide below
        default: return u * u * 0.7 + v * v <= 1.0 && !(v < -0.3 && std::abs(u) < 0.25);  // horned
    }
}

// Fills the silhouette with `body` shaded top to bottom, a dark rim and,
// for enemies, two eyes.
void Silhouette(Canvas& c, const Canvas::CellRect& r, int shape, Rgba body, Rgba rim, bool eyes) {
    if (r.w < 3 || r.h < 3) {
        c.Fill(r.x, r.y, r.w, r.h, body);
        return;
    }
    for (int py = 0; py < r.h; ++py) {
        for (int px = 0; px < r.w; ++px) {
            if (!Inside(shape, px, py, r.w, r.h)) continue;
            const bool edge =
                !Inside(shape, px - 1, py, r.w, r.h) || !Inside(shape, px + 1, py, r.w, r.h) ||
                !Inside(shape, px, py - 1, r.w, r.h) || !Inside(shape, px, py + 1, r.w, r.h);
            const Rgba shade = Mix(body, Rgba{0, 0, 0, 255}, 0.35 * py / r.h);
            c.Set(r.x + px, r.y + py, edge ? rim : shade);
        }
    }
    if (eyes && r.w >= 10 && r.h >= 8) {
        const int ey = r.y + r.h / 3, size = std::max(1, std::min(r.w, r.h) / 8);
        const Rgba eye{255, 230, 60, 255};
        c.Fill(r.x + r.w / 3 - size / 2, ey, size, size, eye);
        c.Fill(r.x + 2 * r.w / 3 - size / 2, ey, size, size, eye);
    }
}

// A glowing shot: a white core in a hot rim, shaped to the cell.
void Glow(Canvas& c, const Canvas::CellRect& r, Rgba hot) {
    for (int py = 0; py < r.h; ++py) {
        for (int px = 0; px < r.w; ++px) {
            const double u = (px + 0.5) / r.w * 2 - 1, v = (py + 0.5) / r.h * 2 - 1;
            const double d = std::sqrt(u * u + v * v);
            if (d > 1.0) continue;
            c.Set(r.x + px, r.y + py, Mix(Rgba{255, 255, 240, 255}, hot, d * 1.4));
        }
    }
}

// A ragged burst for explosions and splashes.
void Burst(Canvas& c, const Canvas::CellRect& r, Rgba inner, Rgba outer, uint32_t seed) {
    for (int py = 0; py < r.h; ++py) {
        for (int px = 0; px < r.w; ++px) {
            const double u = (px + 0.5) / r.w * 2 - 1, v = (py + 0.5) / r.h * 2 - 1;
            const double a = std::atan2(v, u);
            const double edge = 0.75 + 0.25 * std::sin(a * 5 + (seed % 7));
            const double d = std::sqrt(u * u + v * v);
            if (d > edge) continue;
            c.Set(r.x + px, r.y + py, Mix(inner, outer, d / edge));
        }
    }
}

// A muted panel for machinery: plate, border and rivets.
void Panel(Canvas& c, const Canvas::CellRect& r, Rgba fill) {
    // Each part keeps a trace of its own colour, so the parts stay apart.
    const uint8_t l = static_cast<uint8_t>(Lightness(fill) * 255);
    const Rgba plate = Mix(Mix(fill, Rgba{l, l, l, 255}, 0.6), Rgba{70, 76, 88, 255}, 0.45);
    c.Fill(r.x, r.y, r.w, r.h, plate);
    c.Outline(r.x, r.y, r.w, r.h, Mix(plate, Rgba{20, 20, 26, 255}, 0.6));
    if (r.w >= 8 && r.h >= 8) {
        const Rgba rivet = Mix(plate, Rgba{220, 220, 220, 255}, 0.4);
        c.Set(r.x + 1, r.y + 1, rivet);
        c.Set(r.x + r.w - 2, r.y + 1, rivet);
        c.Set(r.x + 1, r.y + r.h - 2, rivet);
        c.Set(r.x + r.w - 2, r.y + r.h - 2, rivet);
    }
}

// Muted scenery: each pixel's colour pulled toward a dark grey, labels and
// outlines included, so the tiles sit back behind the actors.
void Mute(Canvas& c) {
    for (int y = 0; y < c.h(); ++y) {
        for (int x = 0; x < c.w(); ++x) {
            const Rgba p = c.Get(x, y);
            if (IsKey(p)) continue;
            const double l = Lightness(p);
            const Rgba grey{static_cast<uint8_t>(l * 255), static_cast<uint8_t>(l * 255),
                            static_cast<uint8_t>(l * 255), 255};
            c.Set(x, y, Mix(Mix(p, grey, 0.6), Rgba{30, 32, 40, 255}, 0.45));
        }
    }
}

// Scenery tiles: a flat muted tile with a faint texture instead of its label.
void Tile(Canvas& c, const Canvas::CellRect& r, uint32_t seed) {
    const Rgba base = r.fill;
    c.Fill(r.x, r.y, r.w, r.h, base);
    const Rgba dark = Mix(base, Rgba{0, 0, 0, 255}, 0.25),
               light = Mix(base, Rgba{255, 255, 255, 255}, 0.12);
    for (int py = 0; py < r.h; ++py) {
        for (int px = 0; px < r.w; ++px) {
            const uint32_t n = (static_cast<uint32_t>(px) * 73856093u ^
                                static_cast<uint32_t>(py) * 19349663u ^ seed) %
                               11;
            if (n == 0)
                c.Set(r.x + px, r.y + py, dark);
            else if (n == 1)
                c.Set(r.x + px, r.y + py, light);
        }
    }
    if (r.h >= 8) c.Fill(r.x, r.y, r.w, 1, light);
}

void Player(Canvas& c, const Canvas::CellRect& r) {
    const Rgba suit{60, 200, 230, 255}, rim{230, 255, 255, 255};
    if (r.w == 11 && r.h == 24) {  // a gun arm, muzzle at the top
        c.Fill(r.x + 2, r.y, 7, r.h, Rgba{40, 70, 110, 255});
        c.Fill(r.x + 4, r.y + 4, 3, r.h - 6, suit);
        c.Fill(r.x + 3, r.y, 5, 4, Rgba{255, 255, 255, 255});
        return;
    }
    Silhouette(c, r, 2, suit, rim, false);
    if (r.w >= 12 && r.h >= 12 && r.y == 0)
        c.Fill(r.x + r.w / 4, r.y + r.h / 4, r.w / 2, 3, rim);  // visor
}

void Restyle(Canvas& c, const std::vector<Canvas::CellRect>& cells, const std::string& path) {
    const Role role = RoleOf(path);
    if (role == Role::Keep) return;
    const uint32_t seed = Hash(BaseName(path));
    if (role == Role::Scenery) {
        Mute(c);
        for (const Canvas::CellRect& r : cells) {
            Canvas::CellRect m = r;
            m.fill = c.Get(std::min(r.x + r.w / 2, c.w() - 1), std::min(r.y + r.h - 1, c.h() - 1));
            if (IsKey(m.fill)) m.fill = Rgba{60, 60, 66, 255};
            Tile(c, m, seed + static_cast<uint32_t>(r.x) * 31u + static_cast<uint32_t>(r.y));
        }
        return;
    }
    // The bouncing ball keeps a full body out to its cell's corners.
    const int shape = BaseName(path) == "bouncer" ? 2 : static_cast<int>(seed % 5);
    const Rgba clear = kKeyGreen;
    for (const Canvas::CellRect& r : cells) {
        c.Fill(r.x, r.y, r.w, r.h, clear);
        const double l = Lightness(r.fill);
        switch (role) {
            case Role::Player: Player(c, r); break;
            case Role::Enemy: {
                const Rgba body = Mix(Rgba{120, 20, 50, 255},
                                      (seed & 1) ? Rgba{235, 70, 90, 255} : Rgba{215, 70, 170, 255},
                                      0.35 + l * 0.65);
                Silhouette(c, r, shape, body, Rgba{40, 8, 20, 255}, true);
                break;
            }
            case Role::EnemyShot:
                Glow(c, r, (l > 0.5) ? Rgba{255, 80, 170, 255} : Rgba{255, 140, 30, 255});
                break;
            case Role::Effect:
                Burst(c, r, Rgba{255, 250, 200, 255}, Rgba{240, 110, 30, 255}, seed);
                break;
            case Role::Smoke:
                Burst(c, r, Rgba{200, 200, 200, 255}, Rgba{110, 110, 115, 255}, seed);
                break;
            case Role::Machine: Panel(c, r, r.fill); break;
            default: break;
        }
    }
}

struct Install {
    Install() { Canvas::SetSaveHook(&Restyle); }
} install;

}  // namespace
