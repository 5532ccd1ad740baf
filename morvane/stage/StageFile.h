// Stage files "data\dataN.dat": map size, restart point, tiles and the spawn
// list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morvane {

// The stage's spawn list: the objects that appear as the view reaches them.
constexpr int kSpawnCapacity = 30;
struct SpawnEntry {
    int8_t kind = 0;                         // above 0: waits to spawn; spawning negates it
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // map pixels
};
extern SpawnEntry spawnList[kSpawnCapacity];
// Index of the last entry; -1 when the stage has none.
extern int spawnCount;

constexpr const char* kStageLoadFailed = "データの読み込みに失敗しました。";

// "data\data" + the stage number without leading zeros + ".dat".
std::string StageFilePath(uint8_t stage);

// The last stage file; a restart stage past it names none.
constexpr int kLastStage = 48;

// What is wrong with the bytes of a stage file, in words (empty when
// nothing is): a file cut short, a restart stage that is no stage, a
// restart view outside the map, a spawn
// count outside 1..29 (the list holds 30 entries and round 1 leaves one
// out), or bytes after the last entry.
std::string CheckStageFile(const uint8_t* bytes, size_t size);

// Applies the bytes of a stage file to the map, the restart point and the
// spawn list, field by field: fields past the end of the bytes keep their
// values (a field cut short keeps its high bytes). The spawn list is
// replaced only when the count byte is present; at most 30 entries are
// taken, and in round 1 the file's last entry is left out. A restart stage
// past the last stage is taken as the current stage.
void ApplyStageFile(const uint8_t* bytes, size_t size, uint8_t round);

// Loads stage file `stage` and resets the scroll. A file that cannot be
// opened shows a message box and leaves the previous stage's data; a
// damaged one is named on stderr with what is wrong, and applied as above.
void LoadStage(uint8_t stage);

}  // namespace morvane
