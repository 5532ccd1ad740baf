/*
 * Shows the boar's wreck cell as scenery at 191 of 255 brightness. Each frame it lowers
 * CameraFollowY by one towards 100 unless a boss has been beaten. Both constructors share Init and
 * differ only in where the size comes from.
 */
#include "actors/bosses/scrofa/BrokenScrofaTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

BrokenScrofaTask::BrokenScrofaTask(const MapObject& record, MapData* map_) : Character(record) {
    Init(map_);
}

BrokenScrofaTask::BrokenScrofaTask(int32_t parameter, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeBrokenScrofa, parameter, x_, y_, 380, 168)) {
    Init(map_);
}

void BrokenScrofaTask::Init(MapData* map_) {
    map = map_;
    graph = SheetOf(map, "scrofa");
    drawLayer = 13;
    cellX = 0;
    cellY = 240;
    turn = 1;
}

void BrokenScrofaTask::Update() {
    if (CameraFollowY > 100 && !BossDefeated) CameraFollowY -= 1;
    AddToDrawList(*this);
}

void BrokenScrofaTask::Draw() {
    SetDrawBrightness(191, 191, 191);
    Character::Draw();
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
