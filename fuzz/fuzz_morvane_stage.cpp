// libFuzzer: the input as a Morvane stage file (in both rounds) and as a
// "setting.dat". Whatever the bytes, the map and spawn list stay within
// their arrays, and the loaded settings save and load back unchanged.
#include <cstdint>
#include <cstdlib>

#include "app/GameSettings.h"
#include "objects/ObjectLists.h"
#include "stage/StageFile.h"
#include "stage/TileMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace morvane;
    for (uint8_t round : {1, 2}) {
        spawnCount = -1;
        ApplyStageFile(data, size, round);
        if (spawnCount < -1 || spawnCount >= kSpawnCapacity) std::abort();
        if (mapWidth * mapHeight > kMapTileCapacity) std::abort();
        // Probe the whole view and a border around it.
        for (int y = -32; y < 272; y += 8) {
            for (int x = -32; x < 352; x += 8) {
                GetMapTile(static_cast<int16_t>(x), static_cast<int16_t>(y));
            }
        }
    }

    Settings s;
    DecodeSettings(data, size, &s);
    if (s.frameSkip != 30 && s.frameSkip != 60) std::abort();
    uint8_t saved[kSettingsFileSize];
    EncodeSettings(s, saved);
    Settings again;
    DecodeSettings(saved, sizeof saved, &again);
    uint8_t savedAgain[kSettingsFileSize];
    EncodeSettings(again, savedAgain);
    for (int i = 0; i < kSettingsFileSize; ++i) {
        if (saved[i] != savedAgain[i]) std::abort();
    }
    return 0;
}
