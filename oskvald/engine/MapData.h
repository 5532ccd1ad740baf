// The one area in play: its ground line, floor segments, map objects, tile
// layers and camera, read from the game's own area file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Character.h"
#include "engine/LayerData.h"

namespace oskvald {

struct FloorLine {
    double x1, y1, x2, y2;
};
struct GroundPoint {
    int32_t x, y;
};

constexpr int kMaxFloorLines = 20;
// Ground height reported where no ground line exists at all.
constexpr double kNoGround = 1.0e9;
// What the game can use of an area file: an area is at most as wide or as
// high as the largest layer (in tiles), and positions, object sizes and
// parameters lie within a million pixels of the origin, ten times the widest
// area, so that sums and differences of a few of them, the camera and the
// parallax scroll stay far inside an int.
constexpr int kMaxAreaTiles = kMaxLayerTiles;
constexpr int32_t kMaxAreaCoordinate = 1 << 20;

class MapData {
public:
    MapData() = default;
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;

    // Reads an area file; errors only go to the window title.
    void Load(const char* filePath);
    void Release();
    // Empties the map for a new game.
    void Reset();
    void AddLayersToDrawList();
    double GetGroundHeight(double x) const;
    int FindFloorLine(double* out, double x, double y) const;
    void ScrollCamera(int x, int y);
    // Parses area file bytes into the map; false when the file is bad
    // (a name cut by 0xFF or the end, a short read, an oversized field, a
    // number outside what the game can use, which is taken as the nearest
    // bound), with the first problem in words in *problem. Only complete
    // records are kept.
    bool ParseArea(const uint8_t* data, size_t size, std::string* problem = nullptr);

    FloorLine floorLines[kMaxFloorLines] = {};
    char path[32] = {};
    int width = 0, height = 0;
    int startCameraX = 0, startCameraY = 0;
    int playerStartX = 0, playerStartY = 0;
    uint8_t scrollLocks = 0;
    char tunePath[32] = {};
    char nextPath[32] = {};
    uint8_t groundPointCount = 0;
    std::unique_ptr<GroundPoint[]> groundPoints;
    uint8_t objectCount = 0;
    std::unique_ptr<MapObject[]> objects;
    uint8_t layerCount = 0;
    std::unique_ptr<LayerData[]> layers;
    int stageNumber = 1;
    int areaNumber = 1;
    int cameraX = 0, cameraY = 0;
    uint8_t floorLineCount = 0;
};

// The character-sheet table: up to 20 sheets by name.
struct charGHandle {
    static constexpr int kCapacity = 20;
    static char names[kCapacity][12];
    static int handles[kCapacity];
    static int count;
    static void AddCharGraph(const char* name);
    static int GetCharGraph(const char* name);
    // Deletes every handle and empties the table (new game).
    static void Clear();
};

}  // namespace oskvald
