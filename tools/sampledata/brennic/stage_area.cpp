// Property files and tile maps of the stages' areas.
#include "stage_area.h"

#include <algorithm>

#include "canvas.h"
#include "maps_tiles.h"

namespace brennic_areas {

using sampledata::Bytes;

// Lists every sheet name for the area's sheet table. PropertyFile writes them in this order after
// a one-byte count, so the list must stay under 256 names (it has 44).
std::vector<std::string> AllSheets() {
    return {"soldier",  "door",      "explode",  "smoke",    "bullets",  "firering", "gamma",
            "chrome",   "flyer",     "wchrgate", "jethomer", "manta",    "nautilus", "swirler",
            "spray",    "guarder",   "beamer",   "canons",   "bouncer",  "elecbar",  "tracer",
            "elevator", "elev2",     "elev3",    "cloud",    "uplift",   "leaves",   "wchrlord",
            "patriot",  "scrofa",    "syncerus", "tolypeut", "walltank", "hermes",   "hmetrus",
            "hmclaw",   "vespa",     "watcher",  "rock",     "springer", "monitor",  "sapiens",
            "sldrgate", "font_2bite"};
}

// Treats the ground as a polyline of points sorted by x and interpolates linearly between the
// first point at or past x and the one before it. An empty line gives 0; x beyond the last point
// gives the last y. Example, stage 4's sky: points (880, 192) and (896, 768) at x 888 give 768 +
// (888 - 896) * 576 / 16 = 480.
double GroundAt(const std::vector<Point>& g, double x) {
    if (g.empty()) return 0.0;
    // Left of the first point the line holds its first height.
    if (x <= g.front().x) return g.front().y;
    for (size_t i = 1; i < g.size(); ++i) {
        if (g[i].x >= x) {
            // Two points with the same x make a vertical step. The later point's y is used, which
            // also avoids dividing by zero.
            if (g[i].x == g[i - 1].x) return g[i].y;
            return g[i].y +
                   (x - g[i].x) * double(g[i].y - g[i - 1].y) / double(g[i].x - g[i - 1].x);
        }
    }
    return g.back().y;
}

// Samples the ground at each column's centre and fills earth from that row to the bottom, putting
// a top tile on the surface row. The solid rectangles are then stamped over it as fill.
Layer GroundLayer(const Area& a, const std::vector<Record>& solid) {
    using namespace brennic_maps;
    // Parallax 12 of 12 makes the layer move with the camera; full alpha and white tint leave the
    // tiles unchanged.
    Layer l{"st1tiles", a.name + "a", 20, a.width, a.height, 12, 255, 255, 255, 255, {}};
    l.tiles.assign(static_cast<size_t>(a.width) * a.height, 0);
    auto set = [&](int col, int row, int tile) {
        if (col >= 0 && col < a.width && row >= 0 && row < a.height)
            l.tiles[row * a.width + col] = uint8_t(tile);
    };
    for (int col = 0; col < a.width; ++col) {
        // The pixel height is truncated to a row. A ground line above the map, such as the
        // elevators' wall tops at -640, gives a negative row: filling then starts at row 0 and no
        // row gets the top tile.
        const int top = static_cast<int>(GroundAt(a.ground, col * 16 + 8)) / 16;
        for (int row = std::max(top, 0); row < a.height; ++row)
            set(col, row, row == top ? kGroundTop : kGroundFill);
        // Puts a lamp post on every 12th column (offset 6): two pole tiles and a lamp above the
        // surface. The top >= 4 check keeps all three tiles inside the map.
        if (col % 12 == 6 && top >= 4 && top < a.height) {
            set(col, top - 1, kPole);
            set(col, top - 2, kPole);
            set(col, top - 3, kLampFirst);
        }
    }
    // Marks the tile under each 16-pixel step from the rectangle's top-left corner. Tiles that
    // fall outside the map are dropped by `set`.
    for (const Record& r : solid) {
        for (int y = r.y; y < r.y + r.h; y += 16)
            for (int x = r.x; x < r.x + r.w; x += 16) set(x / 16, y / 16, kGroundFill);
    }
    return l;
}

// Sizes the layer to half the area in pixels plus one 320 x 240 screen, plus one tile. This is
// enough for half-speed scrolling. Example: the 60 x 51 sky gives (480 + 320) / 16 + 1 = 51
// columns and (408 + 240) / 16 + 1 = 41 rows.
Layer FarLayer(const Area& a) {
    using namespace brennic_maps;
    const int w = (a.width * 16 / 2 + 320) / 16 + 1;
    const int h = (a.height * 16 / 2 + 240) / 16 + 1;
    Layer l{"st1back", a.name + "b", 28, w, h, 6, 255, 200, 200, 255, {}};
    l.tiles.assign(static_cast<size_t>(w) * h, 0);
    for (int col = 0; col < w; ++col) {
        // Each column's tower top falls between h - 9 and h - 5 rows. Column 0 gets h - 9, column
        // 1 h - 7, column 3 (22 % 5 = 2) h - 7.
        const int towerTop = h - 9 + (col * 7 + col / 3) % 5;
        for (int row = 0; row < h; ++row) {
            int tile;
            if (row >= towerTop)
                tile = (row + col) % 3 == 0 ? kTowerWindow : kTower;
            else
                tile = row < 3 ? kSkyHigh : (row < 6 ? kSkyMid : kSkyLow);
            l.tiles[row * w + col] = static_cast<uint8_t>(tile);
        }
    }
    return l;
}

namespace {

// Lays out the property file: header ints, the lock byte, the tune and next names, then the
// ground, sheet, record and layer lists. Each list is preceded by a one-byte count, so a count
// above 255 would be stored modulo 256. Layer tiles are not included; they go to their own files.
std::vector<uint8_t> PropertyFile(const Area& a) {
    Bytes b;
    b.i32(a.width).i32(a.height).i32(a.cameraX).i32(a.cameraY).u8(a.locks);
    b.str(a.tune).str(a.next);
    b.u8(static_cast<int>(a.ground.size()));
    for (const Point& p : a.ground) b.i32(p.x).i32(p.y);
    b.u8(static_cast<int>(a.sheets.size()));
    for (const std::string& s : a.sheets) b.str(s);
    b.u8(static_cast<int>(a.records.size()));
    for (const Record& r : a.records)
        b.i32(r.x).i32(r.y).i32(r.w).i32(r.h).i32(r.type).i32(r.parameter);
    b.u8(static_cast<int>(a.layers.size()));
    for (const Layer& l : a.layers) {
        b.str(l.graphic).str(l.name).u8(l.drawLayer).i32(l.width).i32(l.height);
        b.u8(l.parallax).u8(l.alpha).u8(l.red).u8(l.green).u8(l.blue);
    }
    return b.data;
}

}  // namespace

// Writes <dir>/data/map/<area>.dat, then one <layer>.lyr per layer. It returns false at the first
// failed write, and the files already written stay on disk.
bool WriteArea(const std::string& dir, const Area& a) {
    const std::string map = dir + "/data/map/";
    if (!sampledata::WriteFile(map + a.name + ".dat", PropertyFile(a))) return false;
    for (const Layer& l : a.layers) {
        if (!sampledata::WriteFile(map + l.name + ".lyr", l.tiles)) return false;
    }
    return true;
}

}  // namespace brennic_areas
