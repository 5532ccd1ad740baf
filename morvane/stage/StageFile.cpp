#include "stage/StageFile.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "app/GameMain.h"
#include "kit/DxLib.h"
#include "objects/GameState.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

constexpr size_t kHeaderSize = 11;
constexpr size_t kSpawnEntrySize = 9;
// The longest file that can matter: full map, its extra byte, the count and
// 31 entries (30 kept; one more may be left out in round 1).
constexpr size_t kMaxStageFileSize =
    kHeaderSize + 255 * 255 + 1 + 1 + (kSpawnCapacity + 1) * kSpawnEntrySize;

class FieldReader {
public:
    FieldReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
    bool AtEnd() const { return pos_ >= size_; }
    size_t Position() const { return pos_; }

    // Little-endian field: only the bytes present replace the value's bytes.
    template <typename T>
    void Read(T* value) {
        uint32_t v = static_cast<std::make_unsigned_t<T>>(*value);
        for (size_t i = 0; i < sizeof(T); ++i, ++pos_) {
            if (pos_ >= size_) continue;
            v &= ~(0xFFu << (8 * i));
            v |= static_cast<uint32_t>(bytes_[pos_]) << (8 * i);
        }
        *value = static_cast<T>(v);
    }
    // Bytes into dst, as many as are left.
    void ReadBytes(uint8_t* dst, size_t n) {
        size_t have = pos_ < size_ ? std::min(n, size_ - pos_) : 0;
        std::copy(bytes_ + pos_, bytes_ + pos_ + have, dst);
        pos_ += n;
    }

private:
    const uint8_t* bytes_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace

std::string StageFilePath(uint8_t stage) {
    return "data\\data" + std::to_string(static_cast<unsigned>(stage)) + ".dat";
}

void ApplyStageFile(const uint8_t* bytes, size_t size, uint8_t round) {
    FieldReader in(bytes, size);
    in.Read(&mapWidth);
    in.Read(&mapHeight);
    in.Read(&restartStage);
    in.Read(&restartScrollX);
    in.Read(&restartScrollY);
    in.Read(&restartX);
    in.Read(&restartY);
    // The tile bytes plus one that lands just after the map (never looked up).
    in.ReadBytes(mapTiles, static_cast<size_t>(mapWidth) * mapHeight + 1);
    if (in.AtEnd()) return;  // no count byte: the previous spawn list stays

    uint8_t countByte = 0;
    in.Read(&countByte);
    // The file holds countByte + 1 entries; round 1 leaves the last unread.
    int entries = countByte + 1;
    if (round == 1) entries -= 1;
    entries = std::clamp(entries, 0, kSpawnCapacity);
    for (int i = 0; i < entries; ++i) {
        SpawnEntry& e = spawnList[i];
        in.Read(&e.kind);
        in.Read(&e.x1);
        in.Read(&e.y1);
        in.Read(&e.x2);
        in.Read(&e.y2);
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
