// libFuzzer: the input as a Brennic area property file, as a tile animation
// table and as the bytes of a tile map; every layer the property file names
// is then filled, scrolled and looked into at its edges. Then the game plays
// the area for a few frames (the player walking right), so a number the
// reader passed on is used where the game uses it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "brennic_play.h"
#include "engine/AreaFile.h"
#include "engine/LayerData.h"
#include "engine/MapData.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Holds the walk-right button from the first frame; every 8th frame presses
// the first face button.
void Pad(long long frame, std::vector<KitScriptEvent>* add) {
    KitScriptEvent e;
    e.kind = KitScriptEvent::Button;
    e.frame = frame;
    if (frame == 0) {
        e.code = 7;
        e.value = 1;
        add->push_back(e);
    }
    e.code = 1;
    e.value = frame % 8 == 0 ? 1 : 0;
    add->push_back(e);
}

void Play(const uint8_t* data, size_t size) {
    brennic_fuzz::MakeScratchOnce();
    fuzz_scratch::Inside here;
    brennic_fuzz::StartKitOnce(Pad);
    brennic_fuzz::WriteBytes("data/map/area.dat", data, size);
    brennic_fuzz::PlayArea("./data/map/area.dat", 40);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brennic;
    Play(data, size);
    const AreaFileData area = ParseAreaFile(data, size);
    Check(area.tuneName.size() <= kMaxNameLength && area.nextName.size() <= kMaxNameLength);
    for (const std::string& s : area.sheets) Check(s.size() <= kMaxNameLength);
    Check(area.ground.size() <= 255 && area.objects.size() <= 255 && area.layers.size() <= 255);
    Check(area.width >= 0 && area.width <= kMaxAreaTiles && area.height >= 0 &&
          area.height <= kMaxAreaTiles);
    Check(area.bad == !area.problem.empty());

    TileAnimation table[kTileAnimationCount];
    const int entries = ParseAnimationTable(data, size, table);
    Check(entries >= 0 && entries <= kTileAnimationCount);

    // The ground line and floor lines from whatever the file holds.
    const int points = static_cast<int>(area.ground.size());
    std::vector<FloorLine> lines;
    for (const MapObject& o : area.objects) {
        if (lines.size() == kFloorLineCapacity) break;
        lines.push_back(FloorLine{o.x, o.y, o.w, o.h});
    }
    const double probes[] = {-1e9, -1.0, 0.0, 0.5, 17.0, 319.0, 1e9};
    for (double x : probes) {
        for (int start : {0, points / 2, points, 300})
            GroundHeightOn(area.ground.data(), points, start, x);
        double h = 0;
        const int32_t found =
            FindFloorLineIn(lines.data(), static_cast<int>(lines.size()), &h, x, x);
        Check(found >= -1 && found < static_cast<int32_t>(lines.size()));
    }

    const size_t layerCount = area.layers.size() < 4 ? area.layers.size() : 4;
    if (layerCount == 0) return 0;
    std::unique_ptr<LayerData[]> layers(new LayerData[layerCount]);
    for (size_t i = 0; i < layerCount; ++i) {
        LayerData& l = layers[i];
        l.Assign(area.layers[i]);
        std::copy(table, table + kTileAnimationCount, l.animations);
        // The input again as the layer's ".lyr" bytes, two at a time at first.
        size_t at = 0;
        auto next = [&]() -> int { return at < size ? data[at++] : -1; };
        ReadTileBytes(l.tiles, l.readCursor, l.TileCount(), 2, next);
        ReadTileBytes(l.tiles, l.readCursor, l.TileCount(), -1, next);
        Check(l.readCursor >= 0 && l.readCursor <= kMaxLayerTiles);
    }
    int32_t cameraX = area.startCameraX, cameraY = area.startCameraY;
    const int32_t targets[] = {INT32_MIN, -5, 0, 25, 5000, INT32_MAX};
    for (int32_t t : targets) {
        ScrollCameraWithin(&cameraX, &cameraY, t, t, area.width, area.height, area.scrollLocks,
                           layers.get(), static_cast<int>(layerCount));
        for (size_t i = 0; i < layerCount; ++i) {
            const LayerData& l = layers[i];
            for (int32_t y : {-20, 0, 239, 100000}) {
                for (int32_t x : {-20, 0, 319, 100000}) {
                    const uint32_t tile = l.GetTile(x, y);
                    l.AnimatedTile(tile, static_cast<uint32_t>(t));
                }
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz_scratch::ArtifactsWhereStarted(argc, argv);
    return 0;
}
