#include "actors/lifts/LiftAreaEventTask.h"

#include <algorithm>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {

// One brightening step that stops at full instead of wrapping.
uint8_t Brighter(uint8_t c) { return static_cast<uint8_t>(std::min(255, c + 3)); }
}  // namespace

LiftAreaEventTask::LiftAreaEventTask(const MapObject& record, MapData* map_)
    : Character(record), swirlerRecord(Record(kTypeSwirler, 5, 0, 0, 64, 32)) {
    map = map_;
    drawLayer = 15;
    if (map != nullptr) area = map->areaNumber;
    TimeBonus += 42000;
}

void LiftAreaEventTask::Build() {
    const int32_t h = map->Current().height;
    for (int32_t i = 0; i <= 2; ++i) CreateTask(i, map, kTypeUpLift, 160, (h + 6 * i - 3) * 16);
    for (int32_t k = 0; k <= 3; ++k) {
        swirlerRecord.x = 56;
        swirlerRecord.y = h * 16 - 576 + 76 * k;
        CreateMapObjectTask(map, swirlerRecord);
    }
    for (int32_t k = 0; k <= 3; ++k) {
        swirlerRecord.x = 120;
        swirlerRecord.y = h * 16 - 538 + 76 * k;
        CreateMapObjectTask(map, swirlerRecord);
    }
    CreateMapObjectTask(map, Record(kTypeBouncer, 0, 200, 80, 64, 64));
    state = 1;
}

// The third and fourth tile layers brighten together until the third one's
// red is full; each channel stops at 255 rather than wrapping round.
void LiftAreaEventTask::Brighten() {
    AreaData& a = map->Current();
    if (a.layerCount < 3 || a.layers[2].red == 255) return;
    for (int i = 2; i <= 3 && i < a.layerCount; ++i) {
        LayerData& layer = a.layers[i];
        layer.red = Brighter(layer.red);
        layer.green = Brighter(layer.green);
        layer.blue = Brighter(layer.blue);
    }
}

void LiftAreaEventTask::Run() {
    AreaData& a = map->Current();
    if (frame == 20) {
        // Each point takes the ground height read just before it moves.
        map->SetGroundPoint(2, 160, static_cast<int32_t>(map->GetGroundHeight(192) + 96));
        map->SetGroundPoint(3, 240, static_cast<int32_t>(map->GetGroundHeight(192) + 96));
    }
    Brighten();
    if (CameraY > 224 && CameraY < (a.height - 17) * 16 && frame % 16 == 1 && GetRandom(4) > 1) {
        CreateTask(0, map, kTypeFlyer, -40, CameraY + 16 + GetRandom(176));
    }
    if (PlayerPosition.y < 256) {
        a.scrollLocks = static_cast<uint8_t>(a.scrollLocks + 1);
        map->SetGroundPoint(0, 0, 192);
        map->SetGroundPoint(1, 160, 192);
        state = 2;
    }
}

void LiftAreaEventTask::Update() {
    if (map == nullptr || map->areaNumber != area) {
        dead = 1;
        return;
    }
    if (state == 0) {
        // The running state counts its frames from 0.
        Build();
        return;
    }
    if (state == 1) {
        Run();
    } else {
        map->ScrollCamera(0, CameraY - 1);
    }
    frame += 1;
}

}  // namespace brennic
