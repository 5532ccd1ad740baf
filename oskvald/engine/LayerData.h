// One tile layer of an area: a grid of tile numbers drawn from a tile
// graphic of 16 x 16 cells, with an animation table and parallax.
#pragma once

#include <cstdint>

#include "engine/Character.h"

namespace oskvald {

struct TileAnimation {
    uint8_t first, count, step;
};

constexpr int kMaxLayerTiles = 6603;
constexpr int kTileAnimations = 30;

class LayerData : public IDraw {
public:
    LayerData();
    ~LayerData() override;
    void Draw() override;
    // Reads the whole tile file; a missing or short file leaves empty tiles.
    void Load();

    char lyrName[12] = {};
    int file = 0;
    char graphName[12] = {};
    int graph = 0;
    TileAnimation animations[kTileAnimations] = {};
    int8_t drawLayer = 0;
    int scrollX = 0, scrollY = 0;
    int width = 0, height = 0;
    uint8_t parallax = 0;
    uint8_t blend = 255, r = 255, g = 255, b = 255;
    uint8_t tiles[kMaxLayerTiles] = {};
    // Only the layer that loaded a shared graphic deletes it.
    bool ownsGraph = false;
};

}  // namespace oskvald
