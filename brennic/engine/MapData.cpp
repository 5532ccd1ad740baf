#include "engine/MapData.h"

#include <algorithm>
#include <cstring>

#include "engine/GameState.h"
#include "engine/TaskLists.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"

namespace brennic {

namespace {

// Reads a whole file through the kit's file reader; false if it cannot be
// opened.
bool ReadKitFile(const std::string& path, std::vector<uint8_t>* out) {
    const int file = FileOpenRead(path.c_str());
    if (file == 0) return false;
    out->clear();
    uint8_t buf[4096];
    for (;;) {
        const int n = FileReadBytes(buf, static_cast<int>(sizeof buf), file);
        if (n <= 0) break;
        out->insert(out->end(), buf, buf + n);
        if (FileAtEnd(file)) break;
    }
    FileClose(file);
    return true;
}

int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// The camera bound of an area dimension: (tiles - viewTiles) x 16.
int64_t CameraBound(int32_t tiles, int viewTiles) {
    return (static_cast<int64_t>(tiles) - viewTiles) * kTileSize;
}

}  // namespace

std::string AreaFilePath(const std::string& name) { return "./data/map/" + name + ".dat"; }
std::string TuneFilePath(const std::string& name) { return "./bgm/" + name + ".pttune"; }

// ---------------------------------------------------------------- MapGraph

MapGraph::~MapGraph() {
    if (handle != 0) DeleteGraph(handle);
}

MapGraph::MapGraph(MapGraph&& other) noexcept : name(std::move(other.name)), handle(other.handle) {
    other.handle = 0;
}

MapGraph& MapGraph::operator=(MapGraph&& other) noexcept {
    if (this != &other) {
        if (handle != 0) DeleteGraph(handle);
        name = std::move(other.name);
        handle = other.handle;
        other.handle = 0;
    }
    return *this;
}

void AreaData::FreeContents() {
    ground.clear();
    objects.clear();
    layers.reset();
    layerCount = 0;
}

// ----------------------------------------------------------- free helpers

int32_t FindFloorLineIn(const FloorLine* lines, int count, double* out, double x, double y) {
    *out = -1.0;
    int32_t result = -1;
    for (int i = 0; i < count; ++i) {
        const FloorLine& l = lines[i];
        if (!(l.x1 < x && x <= l.x2)) continue;
        const double h = l.y2 + (x - l.x2) * (static_cast<double>(l.y2) - l.y1) /
                                    (static_cast<double>(l.x2) - l.x1);
        // The first choice may lie up to 2 pixels above the point; a later,
        // higher line may lie up to 3 pixels above it.
        const bool choose = (*out == -1.0) ? (h - y >= -2.0) : (h - y >= -3.0 && h < *out);
        if (choose) {
            *out = h;
            result = i;
        }
    }
    return result;
}

void ScrollCameraWithin(int32_t* cameraX, int32_t* cameraY, int32_t x, int32_t y, int32_t width,
                        int32_t height, uint8_t locks, LayerData* layers, int layerCount) {
    if ((x < *cameraX && !(locks & kLockLeft)) || (x > *cameraX && !(locks & kLockRight))) {
        const int64_t bound = CameraBound(width, 20);
        *cameraX = x < 0 ? 0 : (x > bound ? ClampToInt32(bound) : x);
    }
    if ((y < *cameraY && !(locks & kLockUp)) || (y > *cameraY && !(locks & kLockDown))) {
        const int64_t bound = CameraBound(height, 15);
        *cameraY = y < 0 ? 0 : (y > bound ? ClampToInt32(bound) : y);
    }
    for (int i = 0; i < layerCount; ++i) {
        layers[i].scrollX = ClampToInt32(static_cast<int64_t>(*cameraX) * layers[i].parallax / 12);
        layers[i].scrollY = ClampToInt32(static_cast<int64_t>(*cameraY) * layers[i].parallax / 12);
    }
}

double GroundHeightOn(const GroundPoint* p, int n, int start, double x) {
    if (n <= 0) return 240.0;  // no ground: the bottom of the view
    int i = std::min(std::max(start, 0), n);
    while (i < n && p[i].x < x) ++i;
    // Left of the first point and right of the last the ground runs flat.
    if (i == 0) return p[0].y;
    if (i == n) return p[n - 1].y;
    const double dx = static_cast<double>(p[i].x) - p[i - 1].x;
    if (dx == 0.0) return p[i].y;  // a vertical step has no slope
    const double h = p[i].y + (x - p[i].x) * (static_cast<double>(p[i].y) - p[i - 1].y) / dx;
    // Left of the cursor's segment (or on points out of x order) the slope is
    // carried on past its ends, and a steep one would put the ground far
    // outside the map; keep it within the range of map positions, where the
    // actors' integer sums stay safe.
    constexpr double kBound = kMaxMapCoordinate;
    return std::clamp(h, -kBound, kBound);
}

// ---------------------------------------------------------------- MapData

MapData::MapData() = default;
MapData::~MapData() = default;

bool MapData::LoadProperty(const std::string& path, int slot) {
    // An empty name is a slot that was never read (its area file could not
    // be opened): there is no file to look for.
    if (path.empty()) return false;
    std::vector<uint8_t> bytes;
    if (!ReadKitFile(path, &bytes)) return false;
    const AreaFileData f = ParseAreaFile(bytes.data(), bytes.size());

    AreaData& a = areas[slot];
    // Whatever the slot still held (a preload that failed part-way) goes now.
    a.FreeContents();
    a.graphics.clear();
    a.datPath = path;
    a.width = f.width;
    a.height = f.height;
    a.startCameraX = f.startCameraX;
    a.startCameraY = f.startCameraY;
    a.scrollLocks = f.scrollLocks;
    a.tunePath = TuneFilePath(f.tuneName);
    a.nextPath = AreaFilePath(f.nextName);
    a.ground = f.ground;
    for (const std::string& name : f.sheets) a.graphics.emplace_back(name);
    a.objects = f.objects;
    a.layerCount = static_cast<int32_t>(f.layers.size());
    if (a.layerCount > 0) {
        a.layers.reset(new LayerData[a.layerCount]);
        for (int i = 0; i < a.layerCount; ++i) a.layers[i].Assign(f.layers[i]);
    }
    if (f.bad) {
        KitReportDamagedFile(path.c_str(), f.problem.c_str());
        SetWindowText("Error : LoadProperty");
        return false;
    }
    return true;
}

void MapData::LoadArea(const std::string& path) {
    KitLogNote("EnterArea", path.c_str());  // names the place in a replay's log
    if (Other().loaded) {
        current = (current + 1) % 2;
    } else {
        LoadProperty(path, current);
        Current().loaded = true;
    }
    // A stage's last area names no next area: there is nothing to preload
    // (and no file to look for).
    const std::string& next = Current().nextPath;
    Other().loaded = next != AreaFilePath("") && LoadProperty(next, (current + 1) % 2);
    cameraX = Current().startCameraX;
    cameraY = Current().startCameraY;
    LoadGraphics();
    LoadLayers();
    AreaData& a = Current();
    for (int i = 0; i < a.layerCount; ++i) a.layers[i].Load();
}

void MapData::LoadGraphics() {
    for (MapGraph& g : Current().graphics) {
        if (g.handle != 0) DeleteGraph(g.handle);
        g.handle = LoadGraph(("./data/graphics/" + g.name + ".png").c_str());
    }
}

void MapData::LoadLayers() {
    AreaData& a = Current();
    for (int i = 0; i < a.layerCount; ++i) {
        LayerData& layer = a.layers[i];
        int shared = -1;
        for (int j = 0; j < i; ++j) {
            if (a.layers[j].graphicName == layer.graphicName) {
                shared = j;
                break;
            }
        }
        if (layer.ownsGraph && layer.graph != 0) DeleteGraph(layer.graph);
        if (shared >= 0) {
            // One graphic and one table for all layers naming it; the first
            // layer owns the graphic.
            layer.graph = a.layers[shared].graph;
            layer.ownsGraph = false;
            std::copy(a.layers[shared].animations,
                      a.layers[shared].animations + kTileAnimationCount, layer.animations);
            continue;
        }
        layer.graph = LoadGraph(LayerFilePath(layer.graphicName, ".png").c_str());
        layer.ownsGraph = true;
        for (TileAnimation& e : layer.animations) e.first = 0;
        std::vector<uint8_t> bytes;
        const std::string anm = LayerFilePath(layer.graphicName, ".anm");
        if (ReadKitFile(anm, &bytes)) {
            std::string problem;
            ParseAnimationTable(bytes.data(), bytes.size(), layer.animations, &problem);
            if (!problem.empty()) KitReportDamagedFile(anm.c_str(), problem.c_str());
        }
    }
}

void MapData::PreloadStep() {
    AreaData& a = Other();
    for (int i = 0; i < a.layerCount; ++i) a.layers[i].LoadStep();
}

void MapData::ResetRunState() {
    LayerShake.x = 0;
    LayerShake.y = 0;
    cameraX = 0;
    cameraY = 0;
    floorLineCount = 0;
    groundStart = 0;
}

void MapData::ReleaseArea() {
    AreaData& a = Current();
    a.FreeContents();
    ResetRunState();
    a.loaded = false;
    keptGraphics = std::move(a.graphics);  // the old kept sheets are deleted here
    a.graphics.clear();
}

void MapData::Release() {
    for (AreaData& a : areas) {
        a.FreeContents();
        a.graphics.clear();
        a.loaded = false;
    }
    keptGraphics.clear();
    ResetRunState();
}

int32_t MapData::GetCharGraph(const char* name) const {
    if (name == nullptr) return 0;
    for (const MapGraph& g : Current().graphics) {
        if (std::strcmp(g.name.c_str(), name) == 0) return g.handle;
    }
    return 0;
}

double MapData::GetGroundHeight(double x) const {
    const AreaData& a = Current();
    return GroundHeightOn(a.ground.data(), static_cast<int>(a.ground.size()), groundStart, x);
}

int32_t MapData::FindFloorLine(double* out, double x, double y) const {
    return FindFloorLineIn(floorLines, std::min<int>(floorLineCount, kFloorLineCapacity), out, x,
                           y);
}

int32_t MapData::AddFloorLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (floorLineCount >= kFloorLineCapacity) return -1;
    floorLines[floorLineCount] = FloorLine{x1, y1, x2, y2};
    return floorLineCount++;
}

void MapData::ScrollCamera(int32_t x, int32_t y) {
    AreaData& a = Current();
    ScrollCameraWithin(&cameraX, &cameraY, x, y, a.width, a.height, a.scrollLocks, a.layers.get(),
                       a.layerCount);
}

void MapData::SetGroundPoint(int32_t index, int32_t x, int32_t y) {
    AreaData& a = Current();
    if (index < 0 || index >= static_cast<int32_t>(a.ground.size())) return;
    a.ground[index].x = x;
    a.ground[index].y = y;
}

void MapData::DrawGroundLine() const {
    const AreaData& a = Current();
    const unsigned int red = GetColor(255, 0, 0);
    for (size_t i = 1; i < a.ground.size(); ++i) {
        DrawLine(a.ground[i - 1].x - cameraX, a.ground[i - 1].y - cameraY, a.ground[i].x - cameraX,
                 a.ground[i].y - cameraY, red, 1);
    }
}

void MapData::AddLayersToDrawList() {
    AreaData& a = Current();
    for (int i = 0; i < a.layerCount; ++i) {
        const int layer = a.layers[i].drawLayer;
        if (layer < 0 || layer >= kDrawLayerCount) continue;  // no such list
        DrawList[layer].Add(&a.layers[i]);
    }
}

void MapData::AdvanceGroundStart() {
    const int n = static_cast<int>(Current().ground.size());
    // Stop at the last segment so its two points stay in reach.
    if (groundStart + 2 >= n) return;
    if (cameraX - 32 > Current().ground[groundStart + 1].x) ++groundStart;
}

}  // namespace brennic
