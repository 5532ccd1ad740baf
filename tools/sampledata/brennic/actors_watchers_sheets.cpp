// Placeholder sheets of the watchers, rocks, springers and wall monitors:
// cells sit where the tasks cut them, each filled, outlined and labelled on
// the key colour.
#include <string>

#include "canvas.h"
#include "registry.h"

namespace {

using sampledata::Canvas;
using sampledata::kKeyGreen;
using sampledata::Palette;

// watcher: 32 x 32 frames at x 0, 32, 64, 96 in rows 0 and 32.
bool WriteWatcher(const std::string& path) {
    Canvas c(128, 64, kKeyGreen);
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 4; ++i)
            c.Cell(i * 32, r * 32, 32, 32, Palette(150 + 4 * r + i), "W" + std::to_string(i));
    }
    return c.SavePng(path);
}

// rock: the 32 x 32 rock at (0, 0); its six debris pieces below it.
bool WriteRock(const std::string& path) {
    Canvas c(32, 64, kKeyGreen);
    c.Cell(0, 0, 32, 32, Palette(158), "R");
    c.Cell(0, 32, 12, 12, Palette(159), "1");
    c.Cell(0, 44, 12, 12, Palette(160), "2");
    c.Cell(12, 32, 10, 8, Palette(161), "3");
    c.Cell(12, 44, 10, 8, Palette(162), "4");
    c.Cell(22, 32, 6, 12, Palette(163), "5");
    c.Cell(22, 45, 6, 12, Palette(164), "6");
    return c.SavePng(path);
}

// springer: 32 x 43 poses at x 0 (jumping), 32 (crouching), 64 (firing);
// the 16 x 16 muzzle at (96, 0).
bool WriteSpringer(const std::string& path) {
    Canvas c(112, 43, kKeyGreen);
    const char* names[3] = {"J", "C", "F"};
    for (int i = 0; i < 3; ++i) c.Cell(i * 32, 0, 32, 43, Palette(165 + i), names[i]);
    c.Cell(96, 0, 16, 16, Palette(168), "M");
    return c.SavePng(path);
}

// monitor: 64 x 64 frame, eye face and static at x 0, 64, 128; a 36 x 8
// bar strip at (0, 64), an 8 x 36 one at (40, 64), an 8 x 8 light at
// (52, 64), an 8 x 8 level lamp at (64, 64); the 12 x 12 eye at (100, 70).
bool WriteMonitor(const std::string& path) {
    Canvas c(192, 100, kKeyGreen);
    c.Cell(0, 0, 64, 64, Palette(169), "FRAME");
    c.Cell(64, 0, 64, 64, Palette(170), "FACE");
    c.Cell(128, 0, 64, 64, Palette(171), "STATIC");
    c.Cell(0, 64, 36, 8, Palette(172), "BAR");
    c.Cell(40, 64, 8, 36, Palette(173), "B");
    c.Cell(52, 64, 8, 8, Palette(174), "L");
    c.Cell(64, 64, 8, 8, Palette(175), "V");
    c.Cell(100, 70, 12, 12, Palette(176), "E");
    return c.SavePng(path);
}

bool WriteWatcherSheets(const std::string& dir) {
    const std::string g = dir + "/data/graphics/";
    return WriteWatcher(g + "watcher.png") && WriteRock(g + "rock.png") &&
           WriteSpringer(g + "springer.png") && WriteMonitor(g + "monitor.png");
}

}  // namespace

SAMPLEDATA_WRITER(brennic_actors_watchers_sheets, WriteWatcherSheets);
