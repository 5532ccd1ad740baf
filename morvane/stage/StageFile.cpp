#include "stage/StageFile.h"

#include <algorithm>
#include <vector>

#include "app/GameState.h"
#include "app/Resources.h"
#include "common/ByteReader.h"
#include "kit/DxLib.h"
#include "stage/TileMap.h"

namespace morvane {

SpawnEntry spawnList[kSpawnCapacity];
int spawnCount = -1;

namespace {

constexpr size_t kHeaderSize = 11;
constexpr size_t kSpawnEntrySize = 9;
// The longest file that can matter: full map, its extra byte, the count and
// 31 entries (30 kept; one more may be left out in round 1).
constexpr size_t kMaxStageFileSize =
    kHeaderSize + 255 * 255 + 1 + 1 + (kSpawnCapacity + 1) * kSpawnEntrySize;

}  // namespace

std::string StageFilePath(uint8_t stage) {
    return "data\\data" + std::to_string(static_cast<unsigned>(stage)) + ".dat";
}

void ApplyStageFile(const uint8_t* bytes, size_t size, uint8_t round) {
    ByteReader in(bytes, size);
    in.Field(&mapWidth);
    in.Field(&mapHeight);
    in.Field(&restartStage);
    in.Field(&restartScrollX);
    in.Field(&restartScrollY);
    in.Field(&restartX);
    in.Field(&restartY);
    // The tile bytes plus one that lands just after the map (never looked up).
    in.Bytes(mapTiles, static_cast<size_t>(mapWidth) * mapHeight + 1);
    if (in.AtEnd()) return;  // no count byte: the previous spawn list stays

    uint8_t countByte = 0;
    in.Field(&countByte);
    // The file holds countByte + 1 entries; round 1 leaves the last unread.
    int entries = countByte + 1;
    if (round == 1) entries -= 1;
    entries = std::clamp(entries, 0, kSpawnCapacity);
    for (int i = 0; i < entries; ++i) {
        SpawnEntry& e = spawnList[i];
        in.Field(&e.kind);
        in.Field(&e.x1);
        in.Field(&e.y1);
        in.Field(&e.x2);
        in.Field(&e.y2);
    }
    spawnCount = entries - 1;
}

void LoadStage(uint8_t stage) {
    currentStage = stage;
    scrollX = scrollY = frameScrollX = frameScrollY = 0;
    const std::string path = StageFilePath(stage);
    const int file = FileOpenRead(path.c_str());
    if (file == 0) {
        KitMessageBox(kErrorCaption, kStageLoadFailed);
        return;
    }
    std::vector<uint8_t> bytes(kMaxStageFileSize);
    int got = FileReadBytes(bytes.data(), static_cast<int>(bytes.size()), file);
    FileClose(file);
    if (got < 0) got = 0;
    ApplyStageFile(bytes.data(), static_cast<size_t>(got), roundNumber);
}

}  // namespace morvane
