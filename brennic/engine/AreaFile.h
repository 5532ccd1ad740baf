// Readers for the map area files as pure functions on bytes: the area
// property file (".dat") and the tile animation table (".anm").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MapObject.h"

namespace brennic {

// A vertex of an area's ground polyline (points in increasing x).
struct GroundPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Names in the area files fill 12-byte fields: at most 11 characters.
constexpr int kNameCapacity = 12;
constexpr int kMaxNameLength = kNameCapacity - 1;

// What the game can use of the numbers an area file gives. An area is at
// most 65,536 tiles wide and high (1,048,576 pixels), so its time allowance
// (width x 300) and camera bounds ((width - 25) x 16) stay far inside 32
// bits. Map positions (start camera, ground points, record x, y, w and h,
// which some actors take as an aim) lie within
// +-4,194,304 pixels: four area widths, so sums and differences of a few
// of them, and of the camera, cannot overflow. A layer holds at most 6603
// cells. Values outside are brought to the nearest bound and make the file
// bad.
constexpr int32_t kMaxAreaTiles = 65536;
constexpr int32_t kMaxMapCoordinate = 1 << 22;
// A record's parameter (a count, speed, time bonus or position) within
// +-1,048,576: 255 time bonuses of three areas still add up inside 32 bits.
constexpr int32_t kMaxRecordParameter = 1 << 20;
constexpr int kMaxLayerTiles = 6603;  // width x height of a layer at most

// One tile layer as the property file describes it.
struct AreaLayerRecord {
    std::string graphicName;  // "./data/map/" + name + ".png" and ".anm"
    std::string mapName;      // "./data/map/" + name + ".lyr"
    int8_t drawLayer = 0;
    int32_t width = 0, height = 0;  // tiles
    int8_t parallax = 0;            // twelfths of the camera movement
    uint8_t blend = 0;
    uint8_t red = 0, green = 0, blue = 0;
};

struct AreaFileData {
    int32_t width = 0, height = 0;  // tiles
    int32_t startCameraX = 0, startCameraY = 0;
    uint8_t scrollLocks = 0;
    std::string tuneName;
    std::string nextName;
    std::vector<GroundPoint> ground;
    std::vector<std::string> sheets;
    std::vector<MapObject> objects;  // records in file order
    std::vector<AreaLayerRecord> layers;
    // A string met a byte 255, a name ran past 11 characters or held a
    // control byte, a number was out of its bounds, a layer's size or draw
    // layer was not allowed, or the file ended before its last field.
    bool bad = false;
    std::string problem;   // what made the file bad first, printable
    int moreProblems = 0;  // and how many other problems it has
};

// Reads an area property file. Never fails: a bad file gives what could be
// read, with `bad` set and the first problem named. Once the bytes run out
// every further number and count reads as 0 (so a cut file allocates
// nothing it does not describe); a name longer than 11 characters keeps its
// first 11; numbers are kept within the bounds above.
AreaFileData ParseAreaFile(const uint8_t* data, size_t size);

// One animated tile: tile numbers first .. first + count - 1 are its frames,
// each shown for `step` frames.
struct TileAnimation {
    uint8_t first = 0;
    uint8_t count = 0;
    uint8_t step = 0;
};
constexpr int kTileAnimationCount = 30;

// Reads consecutive 3-byte entries into table[0..29]; entries past the 30th
// and a trailing partial entry are ignored. Returns the entries read. When
// problem is given it names what the table breaks (more than 30 entries, a
// partial entry, no frames or no step), or is left empty.
int ParseAnimationTable(const uint8_t* data, size_t size, TileAnimation table[kTileAnimationCount],
                        std::string* problem = nullptr);

}  // namespace brennic
