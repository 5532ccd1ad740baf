/*
 * A closing wall and the fight it starts. While the view is at or past x 1920, the wall adds two
 * 4-pixel strips per frame. At 12 strips it builds two wall tanks through the factory's maker and
 * keeps them itself. It updates them every frame until both are finished, then requests an area
 * change and removes itself. The tanks are held in unique_ptrs, so they are deleted with the wall.
 */
#include "actors/elevators/ElevShatterTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr uint8_t kFullStrips = 12;
constexpr int32_t kTankFinished = -100;
}  // namespace

ElevShatterTask::ElevShatterTask(const MapObject& record, MapData* map_)
    : Character(record), tankRecord(Record(kTypeWallTank, -1, 0, -64, 36, 52)) {
    map = map_;
    graph = SheetOf(map, "elevator");
    drawLayer = 16;
    cellX = 0;
    cellY = 48;
}

ElevShatterTask::~ElevShatterTask() = default;

bool ElevShatterTask::Finished(const Character* tank) {
    return tank == nullptr || tank->life == kTankFinished;
}

// The tanks are built by the factory's maker but not put in the task table:
// this wall owns, updates and deletes them.
Character* ElevShatterTask::BuildTank(int32_t tankX) {
    const MapObjectEntry* entry = FindMapObjectEntry(kTypeWallTank);
    if (entry == nullptr || entry->make == nullptr) return nullptr;
    // tankRecord is shared by both tanks, and only its x differs between them.
    tankRecord.x = tankX;
    return entry->make(tankRecord, map);
}

void ElevShatterTask::Update() {
    if (state == 0 && CameraX >= 1920) {
        // Ground point 3 is set just once, in the first frame the view reaches the wall.
        if (frame == 0 && map != nullptr) map->SetGroundPoint(3, 1952, 96);
        // The strips go 0, 2 and so on up to 12 over six frames, and the tanks arrive in the same
        // frame the last strips land.
        if (strips < kFullStrips) strips = static_cast<uint8_t>(strips + 2);
        if (strips >= kFullStrips) {
            leftTank.reset(BuildTank(1950));
            rightTank.reset(BuildTank(2174));
            state = 1;
        }
        frame += 1;
    } else if (state == 1) {
        if (Finished(leftTank.get()) && Finished(rightTank.get())) {
            AreaChangeRequest = 1;
            dead = 1;
        } else {
            if (leftTank != nullptr) leftTank->Update();
            if (rightTank != nullptr) rightTank->Update();
        }
        frame += 1;
    }
    AddToDrawList(*this);
}

void ElevShatterTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    for (int i = 0; i < strips; ++i)
        DrawRectGraph(sx, sy + 4 * i, cellX, cellY, 32, 4, graph, 1, 0);
}

}  // namespace brennic
