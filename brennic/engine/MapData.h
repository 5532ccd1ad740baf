// The stage map: the map area being played and the next one (read ahead so
// an area change costs little), the ground polyline, the floor lines that
// lifts and fixed lines add, the per-area sheet list and the map camera.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AreaFile.h"
#include "engine/LayerData.h"
#include "engine/MapObject.h"

namespace brennic {

// Scroll-lock bits of an area: the camera may not move that way.
constexpr uint8_t kLockLeft = 8;
constexpr uint8_t kLockRight = 4;
constexpr uint8_t kLockUp = 2;
constexpr uint8_t kLockDown = 1;

// A segment the player and some actors can stand on; it covers the x range
// x1 < x <= x2.
struct FloorLine {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
constexpr int kFloorLineCapacity = 20;

// One sheet of an area: its name and graphic handle (0 until loaded). The
// entry owns the graphic and deletes it when destroyed.
struct MapGraph {
    MapGraph() = default;
    explicit MapGraph(const std::string& sheetName) : name(sheetName) {}
    ~MapGraph();
    MapGraph(MapGraph&& other) noexcept;
    MapGraph& operator=(MapGraph&& other) noexcept;
    MapGraph(const MapGraph&) = delete;
    MapGraph& operator=(const MapGraph&) = delete;

    std::string name;  // at most 11 characters
    int32_t handle = 0;
};

// One area slot.
struct AreaData {
    bool loaded = false;            // holds an area read from its file
    std::string datPath;            // property file of the area (kept through releases)
    int32_t width = 0, height = 0;  // tiles
    int32_t startCameraX = 0, startCameraY = 0;
    uint8_t scrollLocks = 0;
    std::string tunePath;  // "./bgm/" + name + ".pttune"
    std::string nextPath;  // "./data/map/" + name + ".dat"
    std::vector<GroundPoint> ground;
    std::vector<MapGraph> graphics;
    std::vector<MapObject> objects;
    std::unique_ptr<LayerData[]> layers;
    int32_t layerCount = 0;

    // Frees the ground points, records and layers (counts 0); the sheet list
    // is left to the caller.
    void FreeContents();
};

class MapData {
public:
    MapData();
    ~MapData();
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;

    // Reads the property file at path into areas[slot]. False, with the slot
    // unchanged, when the file cannot be opened or path is empty; false after setting the
    // window title to "Error : LoadProperty" when the file is bad (the slot
    // keeps what could be read).
    bool LoadProperty(const std::string& path, int slot);
    // Makes the area at path current (the preloaded next area when there is
    // one), reads its next area's property file into the other slot, and
    // loads sheets, tile graphics, animation tables and the tile bytes.
    void LoadArea(const std::string& path);
    // Two more tile bytes of each layer of the preloaded next area.
    void PreloadStep();
    // Frees the current slot at an area change; its sheets are kept (tasks
    // that survive the change may still draw with them) until the next one.
    void ReleaseArea();
    // Frees both slots and the kept sheets (restart, end of a stage play).
    // The slots keep their datPath and `current` stays.
    void Release();

    // Handle of the current area's sheet of exactly that name, 0 if absent.
    int32_t GetCharGraph(const char* name) const;
    // The ground's y at map x. Outside the polyline, or with fewer than two
    // points, the nearest end's y (the view bottom, 240, with no points).
    double GetGroundHeight(double x) const;
    // Floor line right below (x, y), -1 if none; its height at x goes to
    // *out (-1.0 when none).
    int32_t FindFloorLine(double* out, double x, double y) const;
    // Appends a floor line; its index, or -1 when 20 are in use.
    int32_t AddFloorLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Moves the camera toward (x, y) within the area's locks and bounds and
    // sets the scroll of every layer.
    void ScrollCamera(int32_t x, int32_t y);
    // Moves one point of the current ground polyline (ignored out of range).
    void SetGroundPoint(int32_t index, int32_t x, int32_t y);
    // Debug view of the ground polyline as red lines.
    void DrawGroundLine() const;
    // Puts every layer of the current area into the draw list of its layer.
    void AddLayersToDrawList();
    // Advances groundStart once when the camera has passed the next ground
    // point by 32 pixels; never past the last segment.
    void AdvanceGroundStart();

    AreaData& Current() { return areas[current]; }
    const AreaData& Current() const { return areas[current]; }
    AreaData& Other() { return areas[(current + 1) % 2]; }
    const AreaData& Other() const { return areas[(current + 1) % 2]; }

    std::vector<MapGraph> keptGraphics;  // sheets of the area left last
    FloorLine floorLines[kFloorLineCapacity];
    int32_t stageNumber = 1;
    int32_t areaNumber = 1;
    int32_t cameraX = 0, cameraY = 0;
    uint8_t groundStart = 0;
    uint8_t floorLineCount = 0;
    AreaData areas[2];
    int32_t current = 0;

private:
    void LoadGraphics();
    void LoadLayers();
    void ResetRunState();
};

// The map's shared services on plain data, for a program with a map of its
// own layout.

// FindFloorLine over lines[0..count).
int32_t FindFloorLineIn(const FloorLine* lines, int count, double* out, double x, double y);

// ScrollCamera on a camera and an area of width x height tiles with the
// given locks; sets the scroll of layers[0..layerCount).
void ScrollCameraWithin(int32_t* cameraX, int32_t* cameraY, int32_t x, int32_t y, int32_t width,
                        int32_t height, uint8_t locks, LayerData* layers, int layerCount);

// The ground's y at x on the polyline points[0..count), searching from
// point `start` (see MapData::GetGroundHeight); always within
// +-kMaxMapCoordinate.
double GroundHeightOn(const GroundPoint* points, int count, int start, double x);

// Property-file paths.
std::string AreaFilePath(const std::string& name);  // "./data/map/" + name + ".dat"
std::string TuneFilePath(const std::string& name);  // "./bgm/" + name + ".pttune"

}  // namespace brennic
