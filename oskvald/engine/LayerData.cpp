/*
 * Loads a layer's tile numbers from its .lyr file and draws the visible part of the grid as 16 x
 * 16 cells cut from the layer's tile graphic. Animation, blend and tint are applied while drawing.
 * Load must run before Draw for any tile to appear. Draw takes scrollX and scrollY as the pixel
 * origin of the view.
 */
#include "engine/LayerData.h"

#include <string>

#include "engine/GameState.h"
#include "kit/DxLib.h"

namespace oskvald {

LayerData::LayerData() = default;

LayerData::~LayerData() {
    // Load zeroes file after closing it, so only a file still open here gets closed.
    if (file != 0) FileClose(file);
    if (ownsGraph) DeleteGraph(graph);
}

void LayerData::Load() {
    const std::string path = std::string("./data/map/") + lyrName + ".lyr";
    if (file == 0) {
        file = FileOpenRead(path.c_str());
        if (file == 0) {
            SetWindowText("Error : LayerData::Load() : File not found");
            return;
        }
    }
    // A file shorter than the layer leaves the remaining tiles empty (0).
    const long long total = static_cast<long long>(width) * height;
    long long read = 0;
    // Reading stops at the tile array's size even when width times height is larger.
    for (long long i = 0; i < total && i < kMaxLayerTiles; ++i) {
        int v = FileReadByte(file);
        if (v >= 0) ++read;
        tiles[i] = v < 0 ? 0 : static_cast<uint8_t>(v);
    }
    if (read < total)
        KitReportDamagedFile(path.c_str(),
                             ("it ends after " + std::to_string(read) + " of " +
                              std::to_string(width) + " x " + std::to_string(height) + " tiles")
                                 .c_str());
    FileClose(file);
    // Zeroed so the destructor does not close the file again and a later Load reopens it.
    file = 0;
}

void LayerData::Draw() {
    SetDrawBlendMode(KIT_BLEND_ALPHA, blend);
    SetDrawBrightness(r, g, b);
    int rx = scrollX % 16, ry = scrollY % 16;
    // 21 x 16 cells cover a 320 x 240 area plus one extra column and row for the cells that the
    // rx, ry shift leaves partly visible.
    for (int j = 0; j <= 15; ++j) {
        for (int i = 0; i <= 20; ++i) {
            int px = scrollX + 16 * i, py = scrollY + 16 * j;
            if (px < 0 || py < 0 || px >= width * 16 || py >= height * 16) continue;
            unsigned t = tiles[(py / 16) * width + px / 16];
            if (t == 0) continue;
            for (const TileAnimation& a : animations) {
                // An entry with no frames or no step animates nothing.
                if (a.count == 0 || a.step == 0) continue;
                if (t == a.first)
                    t = (static_cast<unsigned>(TileClock) / a.step) % a.count + a.first;
            }
            // The tile graphic is 16 cells wide: tile 42 comes from column 10, row 2.
            DrawRectGraph(16 * i - rx, 16 * j - ry, static_cast<int>(t % 16) * 16,
                          static_cast<int>(t / 16) * 16, 16, 16, graph, 1, 0);
        }
    }
    // Restores the default blend and brightness so later draws are not tinted.
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace oskvald
