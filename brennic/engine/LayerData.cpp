#include "engine/LayerData.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {

// Floor division and remainder, so that a negative scroll still puts each
// tile column where its map pixels are.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::string LayerFilePath(const std::string& name, const char* extension) {
    return "./data/map/" + name + extension;
}

LayerData::LayerData() {
    // Cells of a ".lyr" that cannot be read stay empty rather than garbage.
    std::memset(tiles, 0, sizeof tiles);
}

LayerData::~LayerData() {
    if (tileFile != 0) FileClose(tileFile);
    if (graph != 0 && ownsGraph) DeleteGraph(graph);
}

void LayerData::Assign(const AreaLayerRecord& r) {
    graphicName = r.graphicName;
    tileMapName = r.mapName;
    drawLayer = r.drawLayer;
    width = r.width;
    height = r.height;
    parallax = r.parallax;
    blend = r.blend;
    red = r.red;
    green = r.green;
    blue = r.blue;
}

int32_t LayerData::TileCount() const {
    if (width <= 0 || height <= 0) return 0;
    const int64_t n = static_cast<int64_t>(width) * height;
    return n > kMaxLayerTiles ? kMaxLayerTiles : static_cast<int32_t>(n);
}

void LayerData::ReadTiles(int maxBytes) {
    const std::string path = LayerFilePath(tileMapName, ".lyr");
    if (tileFile == 0) tileFile = FileOpenRead(path.c_str());
    if (tileFile == 0) return;
    const int file = tileFile;
    const int32_t total = TileCount();
    if (!ReadTileBytes(tiles, readCursor, total, maxBytes, [file] { return FileReadByte(file); }) &&
        !shortFileNamed) {
        shortFileNamed = true;
        const std::string problem = "it holds " + std::to_string(readCursor) +
                                    " tile bytes, the layer has " + std::to_string(total) +
                                    " cells";
        KitReportDamagedFile(path.c_str(), problem.c_str());
    }
}

void LayerData::Load() {
    ReadTiles(-1);
    if (tileFile != 0) {
        FileClose(tileFile);
        tileFile = 0;
        // A short file leaves its missing cells empty; the layer is complete.
        readCursor = TileCount();
    }
}

void LayerData::LoadStep() {
    if (readCursor >= TileCount()) return;
    ReadTiles(2);
}

uint8_t LayerData::TileAt(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    const int64_t index = static_cast<int64_t>(row) * width + column;
    if (index >= TileCount()) return 0;
    return tiles[index];
}

uint8_t LayerData::GetTile(int32_t x, int32_t y) const {
    const int64_t px = static_cast<int64_t>(scrollX) + x;
    const int64_t py = static_cast<int64_t>(scrollY) + y;
    if (px < 0 || py < 0) return 0;
    const int64_t column = px / kTileSize, row = py / kTileSize;
    if (column >= width || row >= height) return 0;
    return TileAt(static_cast<int32_t>(column), static_cast<int32_t>(row));
}

uint32_t LayerData::AnimatedTile(uint32_t t, uint32_t tileClock) const {
    // Entries apply in order, each to the result of the ones before, so one
    // entry's frames may start another's animation.
    for (const TileAnimation& a : animations) {
        // An entry with no frames or no step would divide by zero; it
        // animates nothing.
        if (a.count == 0 || a.step == 0) continue;
        if (t == a.first) t = (tileClock / a.step) % a.count + a.first;
    }
    return t;
}

void LayerData::Draw() { DrawWith(TileClock, LayerShake.x, LayerShake.y); }

void LayerData::DrawWith(uint32_t tileClock, int32_t& shakeX, int32_t& shakeY) const {
    SetDrawBlendMode(KIT_BLEND_ALPHA, blend);
    SetDrawBrightness(red, green, blue);
    const int64_t firstColumn = FloorDiv(scrollX, kTileSize);
    const int64_t firstRow = FloorDiv(scrollY, kTileSize);
    const int rx = static_cast<int>(scrollX - firstColumn * kTileSize);
    const int ry = static_cast<int>(scrollY - firstRow * kTileSize);
    // The animation table sends a tile number to the same frame all through
    // one draw: each number met is worked out once (-1: not yet).
    int16_t shown[256];
    std::fill(std::begin(shown), std::end(shown), int16_t(-1));
    // 21 x 16 cells cover the 320 x 240 view at any scroll; the sheet is 16
    // tiles across. -1: nothing drawn there.
    constexpr int kColumns = 21, kRows = 16;
    int cells[kRows * kColumns];
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kColumns; ++i) {
            int& cell = cells[j * kColumns + i];
            cell = -1;
            const int64_t column = firstColumn + i, row = firstRow + j;
            if (column < 0 || row < 0 || column >= width || row >= height) continue;
            const uint32_t t = TileAt(static_cast<int32_t>(column), static_cast<int32_t>(row));
            if (t == 0) continue;  // empty, whatever the animation table says
            if (shown[t] < 0) shown[t] = static_cast<int16_t>(AnimatedTile(t, tileClock));
            cell = shown[t];
        }
    }
    KitDrawTileGrid(shakeX - rx, shakeY - ry, cells, kColumns, kRows, kTileSize, kTileSize, 16,
                    graph, 1);
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
    // The shake applies to the first layer drawn after it is set.
    shakeX = 0;
    shakeY = 0;
}

}  // namespace brennic
