// The start of stages 1 to 5: STAGE and the stage digit fly in over the
// stage's emblem while the start tune plays, the emblem bursts into falling
// pieces, the player is created, the area's tune starts and input comes on.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Character.h"

namespace brennic {

class DemoTextTask;
class FallingObjectTask;
class MapData;

class StageStartTask : public Character {
public:
    // States.
    static constexpr int8_t kTitleLetters = 0;
    static constexpr int8_t kExplosions = 1;
    static constexpr int8_t kFallingPieces = 2;

    // parameter: the stage number; the position is not read. Loads the
    // emblem sheet, sets the map's stage number and switches input off.
    StageStartTask(int32_t parameter, MapData* map, int32_t x, int32_t y);
    ~StageStartTask() override;
    StageStartTask(const StageStartTask&) = delete;
    StageStartTask& operator=(const StageStartTask&) = delete;

    void Update() override;
    void Draw() override;

    // `frame` counts the updates of the current state (1 in the first update
    // after a state change).
    int8_t state = kTitleLetters;
    int32_t stage = 0;
    int32_t fade = 255;                        // opacity of the black box over the screen
    uint8_t emblemGone = 0;                    // the pieces have replaced the emblem
    std::unique_ptr<DemoTextTask> letters[6];  // S, T, A, G, E and the digit
    std::unique_ptr<FallingObjectTask> pieces[16];

private:
    void UpdateTitleLetters();
    void UpdateExplosions();
    void UpdateFallingPieces();
    void MakePieces();
    void SetState(int8_t next);
};

}  // namespace brennic
