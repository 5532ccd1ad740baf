// Placeholder sheet of the serpent boss: every cell its head, body, eye
// flash, missile, charge glow and cannon ball cut, each filled, outlined and
// labelled on the key colour. Head and body cells carry a line from the
// centre toward the way they face, so turned sprites show their heading.
#include <cmath>
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;
using sampledata::Rgba;

constexpr double kPi = 3.14159265358979323846;

void Heading(Canvas& c, int x, int y, int w, int h, int degrees) {
    const int cx = x + w / 2;
    const int cy = y + h / 2;
    const double a = degrees * kPi / 180.0;
    const int len = (h < w ? h : w) / 2 - 3;
    c.Line(cx, cy, cx + static_cast<int>(len * std::sin(a)),
           cy - static_cast<int>(len * std::cos(a)), Rgba{255, 255, 255, 255});
}

// hermes: head cells 64 x 64 at (64 k, 0) facing 0, 45, 90, 135 degrees;
// body segments 48 x 32 at (48 k, 64) and the tail at (48 k, 96), same
// headings; eye flash 64 x 64 at (192, 64); missile 16 x 24 at (16 k, 128);
// charge glow 48 x 48 at (64 + 48 k, 128), the last of which is also the
// cannon ball at (208, 128).
bool WriteHermes(const std::string& path) {
    Canvas c(256, 176, kKeyGreen);
    for (int k = 0; k < 4; ++k) {
        c.Cell(64 * k, 0, 64, 64, Palette(140 + k), "H" + std::to_string(45 * k));
        Heading(c, 64 * k, 0, 64, 64, 45 * k);
        c.Cell(48 * k, 64, 48, 32, Palette(144 + k), "B" + std::to_string(45 * k));
        Heading(c, 48 * k, 64, 48, 32, 45 * k);
        c.Cell(48 * k, 96, 48, 32, Palette(148 + k), "T" + std::to_string(45 * k));
        Heading(c, 48 * k, 96, 48, 32, 45 * k);
    }
    c.Cell(192, 64, 64, 64, Palette(152), "EYE");
    for (int k = 0; k < 3; ++k)
        c.Cell(16 * k, 128, 16, 24, Palette(153 + k), "M" + std::to_string(k));
    for (int k = 0; k < 3; ++k)
        c.Cell(64 + 48 * k, 128, 48, 48, Palette(156 + k), "G" + std::to_string(k));
    c.Cell(208, 128, 48, 48, Palette(159), "BALL");
    return c.SavePng(path);
}

bool WriteProtohermesSheets(const std::string& dir) {
    return WriteHermes(dir + "/data/graphics/hermes.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_protohermes_sheets, WriteProtohermesSheets);
