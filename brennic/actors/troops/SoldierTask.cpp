/*
 * Moves a foot soldier each frame, in one of two modes chosen by `param`. In leap mode it rises by
 * speedY until near the view's top, then switches to walking. In walk mode it follows floor lines
 * or the ground height, turns at steps and falls off ledges. Update then clears the floor lookup
 * and registers the soldier for drawing and, while alive, for hits.
 */
#include "actors/troops/SoldierTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kWalkSpeed = 2.2;
}

SoldierTask::SoldierTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "soldier");
    drawLayer = 10;
    hitShape = kHitRect;
    hitX = 9;
    hitY = 6;
    hitWidth = 14;
    hitHeight = 32;
    life = 1;
    if (record.parameter == 2) {
        // GetRandom(44) - 22 gives -22..22, so the speed is -2.2..2.2. Walk raises a slow speed to
        // ±2.2 once the soldier lands.
        value = (GetRandom(44) - 22) * 0.1;
    } else {
        // x + 16 is the soldier's centre, so it starts walking toward the player's side.
        value = (x + 16 > PlayerPosition.x + 10) ? -kWalkSpeed : kWalkSpeed;
    }
    speedX = 0.0;
    speedY = (GetRandom(15) + 5) * 0.1 + 1.0;
    cellX = 32;
    cellY = 0;
}

double SoldierTask::GroundAt(double gx) const {
    return map != nullptr ? map->GetGroundHeight(gx) : 240.0;
}

void SoldierTask::Leap() {
    y -= speedY;
    // Within 40 pixels of the view's top it drops to walk mode and keeps the way it faces.
    if (y - CameraY < 40) {
        param = 0;
        value = turn ? -kWalkSpeed : kWalkSpeed;
    } else {
        FacePlayer(*this);
    }
    cellX = ((frame / 3) % 2 + 3) * 32;
}

void SoldierTask::Walk() {
    // A step more than 3 pixels high ahead turns it back.
    if (GroundAt(x + value + 16) < y + height - 3) value = -value;

    floorIndex =
        map != nullptr ? map->FindFloorLine(&floorY, x + 16 + value, y + height + speedX) : -1;
    const int gap = static_cast<int>(floorY - (y + height + speedX));
    // A floor line within one pixel of the feet catches the soldier and stops the fall.
    if (floorIndex >= 0 && gap >= -1 && gap <= 1) {
        y = floorY - height;
        speedX = 0.0;
    } else if (y + height + 3 < GroundAt(x + value + 16)) {
        y += speedX;
        speedX += 0.2;
    } else {
        // On the ground: the feet are set to the ground height under its centre.
        y = GroundAt(x + 16) - height;
        if (param == 2 && value > -kWalkSpeed && value < kWalkSpeed) {
            value = value <= 0 ? -kWalkSpeed : kWalkSpeed;
            param = 0;
        }
    }
    x += value;

    // It dies 64 pixels left of the view, when its right edge passes 384, or 272 below the view.
    if (x - CameraX < -64 || x + width - CameraX > 384 || y - CameraY > 272) dead = 1;

    turn = value <= 0 ? 1 : 0;
    const int step = (frame / 6) % 4;
    cellX = (step == 3 ? 1 : step) * 32;  // cells 0, 32, 64, 32
}

void SoldierTask::Update() {
    if (life <= 0 && !dead) StandardDeath(*this);

    if (param != 0 && param != 2) {
        Leap();
    } else {
        Walk();
    }

    // Cleared after every frame, so the -1 "none" marks hold between updates.
    floorY = -1.0;
    floorIndex = -1;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

}  // namespace brennic
