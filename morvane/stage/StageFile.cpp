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

std::string CheckStageFile(const uint8_t* bytes, size_t size) {
    auto bytesOf = [](size_t have, size_t need) {
        return std::to_string(have) + " of " + std::to_string(need) + " bytes";
    };
    if (size < kHeaderSize) return "it ends in the header (" + bytesOf(size, kHeaderSize) + ")";
    const int width = bytes[0], height = bytes[1], stage = bytes[2];
    if (stage > kLastStage)
        return "the restart stage " + std::to_string(stage) + " is not a stage (0.." +
               std::to_string(kLastStage) + ")";
    // The view at a restart, kept inside the map as the scroll step keeps it.
    const int viewX = static_cast<int16_t>(bytes[3] | bytes[4] << 8);
    const int viewY = static_cast<int16_t>(bytes[5] | bytes[6] << 8);
    const int lastX = std::max(0, width * kTileSize - 320);
    const int lastY = std::max(0, height * kTileSize - 240);
    if (viewX < 0 || viewX > lastX || viewY < 0 || viewY > lastY)
        return "the restart view " + std::to_string(viewX) + ", " + std::to_string(viewY) +
               " is outside the " + std::to_string(width) + " x " + std::to_string(height) +
               " map (0.." + std::to_string(lastX) + ", 0.." + std::to_string(lastY) + ")";
    const size_t tiles = static_cast<size_t>(width) * height + 1;
    const size_t countAt = kHeaderSize + tiles;
    if (size < countAt)
        return "it ends in the " + std::to_string(width) + " x " + std::to_string(height) +
               " tiles (" + bytesOf(size - kHeaderSize, tiles) + ")";
    if (size == countAt) return "it ends before the spawn count";
    const int count = bytes[countAt];
    if (count < 1 || count > kSpawnCapacity - 1)
        return "the spawn count " + std::to_string(count) + " is outside 1.." +
               std::to_string(kSpawnCapacity - 1);
    const size_t end = countAt + 1 + static_cast<size_t>(count + 1) * kSpawnEntrySize;
    if (size < end) {
        const size_t entry = (size - countAt - 1) / kSpawnEntrySize;
        return "it ends in spawn entry " + std::to_string(entry + 1) + " of " +
               std::to_string(count + 1);
    }
    if (size > end)
        return "it holds " + std::to_string(size - end) + " bytes after its last spawn entry";
    return std::string();
}

void ApplyStageFile(const uint8_t* bytes, size_t size, uint8_t round) {
    ByteReader in(bytes, size);
    in.Field(&mapWidth);
    in.Field(&mapHeight);
    in.Field(&restartStage);
    // A restart stage past the last one names no stage file: a restart
    // goes back into this one.
    if (restartStage > kLastStage) restartStage = currentStage;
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
    // One byte more than the longest file that can matter, so that a longer
    // one shows.
    std::vector<uint8_t> bytes(kMaxStageFileSize + 1);
    int got = FileReadBytes(bytes.data(), static_cast<int>(bytes.size()), file);
    FileClose(file);
    if (got < 0) got = 0;
    const std::string problem = CheckStageFile(bytes.data(), static_cast<size_t>(got));
    if (!problem.empty()) KitReportDamagedFile(path.c_str(), problem.c_str());
    ApplyStageFile(bytes.data(), std::min(static_cast<size_t>(got), kMaxStageFileSize),
                   roundNumber);
}

}  // namespace morvane
