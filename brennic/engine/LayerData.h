// One tile layer of a map area: a grid of one-byte tile numbers drawn from a
// tile graphic of 16 x 16 cells, with an animation table, its own draw layer,
// parallax, alpha and colour.
#pragma once

#include <cstdint>
#include <string>

#include "engine/AreaFile.h"
#include "engine/Character.h"

namespace brennic {

constexpr int kTileSize = 16;

class LayerData : public IDraw {
public:
    LayerData();
    // Closes the tile file if still open; deletes the tile graphic if this
    // layer loaded it (layers sharing it leave it to that one).
    ~LayerData() override;
    LayerData(const LayerData&) = delete;
    LayerData& operator=(const LayerData&) = delete;

    // Takes the names and numbers the property file gives.
    void Assign(const AreaLayerRecord& record);

    // Reads the rest of the tile bytes and closes the tile file.
    void Load();
    // Reads up to two more tile bytes and leaves the tile file open; spreads
    // the next area's tiles over the frames before the area change.
    void LoadStep();

    // Draws with the main loop's TileClock and LayerShake (the shake is
    // cleared afterwards).
    void Draw() override;
    // The same with the clock and shake given: for a program with globals
    // of its own.
    void DrawWith(uint32_t tileClock, int32_t& shakeX, int32_t& shakeY) const;

    // Tile under screen position (x, y) of this layer; 0 outside the layer.
    uint8_t GetTile(int32_t x, int32_t y) const;
    // Tile number at a cell of the layer; 0 outside it.
    uint8_t TileAt(int32_t column, int32_t row) const;
    // The frame a tile shows at tileClock, after the animation table.
    uint32_t AnimatedTile(uint32_t tile, uint32_t tileClock) const;

    // Tile bytes the layer holds: width x height, never above 6603 (a
    // larger layer keeps its first 6603 cells; the rest draw empty).
    int32_t TileCount() const;

    std::string tileMapName;  // "./data/map/" + name + ".lyr"
    int32_t tileFile = 0;     // open ".lyr" while it is being read, else 0
    std::string graphicName;  // "./data/map/" + name + ".png" and ".anm"
    int32_t graph = 0;
    bool ownsGraph = false;  // this layer loaded graph and deletes it
    TileAnimation animations[kTileAnimationCount];
    int8_t drawLayer = 0;
    int32_t scrollX = 0, scrollY = 0;  // map pixel at the view's top-left
    int32_t width = 0, height = 0;     // tiles
    int8_t parallax = 0;               // twelfths of the camera movement
    uint8_t blend = 0;
    uint8_t red = 0, green = 0, blue = 0;
    uint8_t tiles[kMaxLayerTiles];  // row by row; 0 is an empty cell
    int32_t readCursor = 0;         // tile bytes read so far
    bool shortFileNamed = false;    // the ".lyr" ended early and was named

private:
    // Reads at most maxBytes (-1: all that are left) into tiles.
    void ReadTiles(int maxBytes);
};

// Copies tile bytes from next() (0..255, or negative at the end of the file)
// into tiles[cursor..total), at most maxBytes of them (-1: no limit). A file
// that ends early leaves the rest of the cells as they are. Returns false
// once the source has ended.
template <class Next>
bool ReadTileBytes(uint8_t* tiles, int32_t& cursor, int32_t total, int maxBytes, Next next) {
    int n = 0;
    while (cursor < total && (maxBytes < 0 || n < maxBytes)) {
        const int b = next();
        if (b < 0) return false;
        tiles[cursor++] = static_cast<uint8_t>(b);
        ++n;
    }
    return true;
}

std::string LayerFilePath(const std::string& name, const char* extension);

}  // namespace brennic
