// libFuzzer: the input as an Oskvald area file. Whatever the bytes, the
// parsed map keeps its names terminated, its sizes and positions within
// what the game uses, its layers within the tile array and its draw layers
// harmless, and the ground, floor and camera look-ups on it stay defined.
// Then the game plays it on the headless kit: a new game reads the input as
// its first area and the hero walks right and back for a few seconds
// (camera, spawning, ground and floor look-ups, drawing), so a value that
// overflows where the game uses it is found.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Character.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "game/WinMain.h"
#include "kit/DxLib.h"
#include "kit/Headless.h"
#include "scratch_folder.h"

namespace {

using namespace oskvald;

constexpr int kPlayFrames = 60;

using fuzz_scratch::Check;

bool Terminated(const char* s, size_t n) { return std::memchr(s, 0, n) != nullptr; }

bool Within(long long v, long long bound) { return v >= -bound && v <= bound; }

int gPlayFrame = 0;  // frame of the play of the current input

// The hero walks right for 40 frames, stands, walks left, and again.
void Keys(long long frame, std::vector<KitScriptEvent>* add) {
    static bool held[2] = {false, false};
    const int t = gPlayFrame % 60;
    const bool want[2] = {t >= 50, t < 40};
    const int codes[2] = {kKeyLeft, kKeyRight};
    for (int k = 0; k < 2; ++k) {
        if (want[k] == held[k]) continue;
        KitScriptEvent e;
        e.frame = frame;
        e.kind = KitScriptEvent::Key;
        e.code = codes[k];
        e.value = want[k] ? 1 : 0;
        add->push_back(e);
        held[k] = want[k];
    }
}

// The scratch data folder, where the input is written as the first area,
// and the kit.
void StartKit() {
    fuzz_scratch::Make("fuzz_oskvald");
    fuzz_scratch::Inside here;
    Check(::mkdir("data", 0755) == 0 && ::mkdir("data/map", 0755) == 0);
    KitRunOptions options;
    options.headless = true;
    options.frameHook = Keys;
    KitConfigure(options);
    ScreenMode = 3;
    ApplyScreenMode();
    Check(StartUp());
}

void PlayArea(const uint8_t* data, size_t size) {
    fuzz_scratch::Inside here;
    static MapData map;
    FILE* f = std::fopen("data/map/map1_1.dat", "wb");
    Check(f != nullptr);
    Check(std::fwrite(data, 1, size, f) == size || size == 0);
    std::fclose(f);
    SRand(1);  // the same play for the same input
    BeginNewGame(map);
    for (gPlayFrame = 0; gPlayFrame < kPlayFrames; ++gPlayFrame) {
        ProcessMessage();
        UpdatePlayFrame(map);
        DrawPlayFrame();
    }
    EndPlay(map);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz_scratch::ArtifactsWhereStarted(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (StartKit(), true);
    (void)started;
    static MapData map;
    map.Reset();
    map.ParseArea(data, size);
    Check(Terminated(map.tunePath, sizeof map.tunePath) &&
          Terminated(map.nextPath, sizeof map.nextPath));
    Check(map.width >= 0 && map.width <= kMaxAreaTiles);
    Check(map.height >= 0 && map.height <= kMaxAreaTiles);
    for (long long v : {map.startCameraX, map.startCameraY, map.playerStartX, map.playerStartY})
        Check(Within(v, kMaxAreaCoordinate));
    for (int i = 0; i < map.groundPointCount; ++i)
        Check(Within(map.groundPoints[i].x, kMaxAreaCoordinate) &&
              Within(map.groundPoints[i].y, kMaxAreaCoordinate));
    for (int i = 0; i < map.objectCount; ++i) {
        const MapObject& o = map.objects[i];
        for (long long v : {o.x, o.y, o.w, o.h, o.param}) Check(Within(v, kMaxAreaCoordinate));
    }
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
        const double h = map.GetGroundHeight(x);
        Check(!std::isnan(h) && std::fabs(h) <= kNoGround);
        double floorY = 0;
        const int found = map.FindFloorLine(&floorY, x, x);
        Check(found >= -1 && found < map.floorLineCount);
    }
    for (int c : {-100000, 0, 160, 100000}) map.ScrollCamera(c, c);
    map.Release();

    PlayArea(data, size);
    return 0;
}
