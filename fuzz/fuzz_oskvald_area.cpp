// libFuzzer: the input as an Oskvald area file. Whatever the bytes, the
// parsed map keeps its names terminated, its layers within the tile array
// and its draw layers harmless, and the ground, floor and camera look-ups
// on it stay defined.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/Character.h"
#include "engine/MapData.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool Terminated(const char* s, size_t n) { return std::memchr(s, 0, n) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace oskvald;
    static MapData map;
    map.Reset();
    map.ParseArea(data, size);
    Check(Terminated(map.tunePath, sizeof map.tunePath) &&
          Terminated(map.nextPath, sizeof map.nextPath));
    for (int i = 0; i < map.layerCount; ++i) {
        const LayerData& layer = map.layers[i];
        Check(Terminated(layer.graphName, sizeof layer.graphName));
        Check(Terminated(layer.lyrName, sizeof layer.lyrName));
        Check(layer.width >= 0 && layer.height >= 0);
        Check(static_cast<long long>(layer.width) * layer.height <= kMaxLayerTiles);
    }
    // Layers join only the draw lists that exist.
    ClearDrawLists();
    map.AddLayersToDrawList();
    int joined = 0;
    for (const auto& list : DrawList) joined += list.count;
    Check(joined <= map.layerCount);
    ClearDrawLists();

    // Records as floor segments, then the look-ups at and beyond the edges.
    map.floorLineCount = 0;
    for (int i = 0; i < map.objectCount && map.floorLineCount < kMaxFloorLines; ++i) {
        const MapObject& o = map.objects[i];
        map.floorLines[map.floorLineCount++] = {double(o.x), double(o.y), double(o.x) + o.w,
                                                double(o.y) + o.h};
    }
    const double probes[] = {-1e9, -65.0, 0.0, 0.5, 17.0, 319.0, 2047.5, 1e9};
    for (double x : probes) {
        Check(!std::isnan(map.GetGroundHeight(x)));
        double floorY = 0;
        const int found = map.FindFloorLine(&floorY, x, x);
        Check(found >= -1 && found < map.floorLineCount);
    }
    for (int c : {-100000, 0, 160, 100000}) map.ScrollCamera(c, c);
    return 0;
}
