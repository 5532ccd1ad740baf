/*
 * Runs a soldier that stays hidden until the view has passed it. It then runs right along the
 * ground, turning back at drops of more than 16 pixels below its feet. At half life it jumps once,
 * lands 8 pixels ahead facing the player, and runs off, vanishing once it has left the view.
 * Update moves it and swaps between a rectangle hitbox for running and a circle for the jump cell.
 * It draws and becomes hittable only after being revealed.
 */
#include "actors/troops/AdvancedSoldierTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"

namespace brennic {

namespace {
constexpr int32_t kPoints = 300;
constexpr int32_t kJumpCell = 72;
constexpr double kRunSpeed = 3.2;
}  // namespace

AdvancedSoldierTask::AdvancedSoldierTask(const MapObject& record, MapData* map_)
    : Character(record) {
    map = map_;
    graph = SheetOf(map, "gamma");
    drawLayer = 0;  // hidden until the view has passed it
    width = 24;
    height = 42;
    hitShape = kHitRect;
    hitX = 6;
    hitY = 4;
    hitWidth = 14;
    hitHeight = 34;
    life = 60;
    lastLife = life;  // no flash in the first update
}

double AdvancedSoldierTask::GroundAt(double gx) const {
    return map != nullptr ? map->GetGroundHeight(gx) : 240.0;
}

void AdvancedSoldierTask::Run() {
    // The run cycle shows cells 0, 24, 48, 24, each for 5 frames.
    const int step = (frame / 5) % 4;
    cellX = (step == 3 ? 1 : step) * 24;
    y = GroundAt(x + 12) - height;
    // At 30 of 60 life it jumps; jumped keeps this to once.
    if (life <= 30 && !jumped) {
        state = 2;
        speedY = -5;
        frame = 0;
        jumped = 1;
        cellX = kJumpCell;
    }
    // After the jump it vanishes once it is past the view on the side it faces.
    if (jumped && (turn ? CameraX > x + width : CameraX + 320 < x)) dead = 1;
    // Turns around when the ground just ahead is more than 16 pixels below its feet.
    if (GroundAt(x + 12 + speedX) > y + height + 16) {
        speedX = -speedX;
        turn = speedX <= 0 ? 1 : 0;
    }
}

void AdvancedSoldierTask::Jump() {
    const double ground = GroundAt(x + width / 2);
    // A body centre below the ground counts as a kill.
    if (y + height / 2 > ground) {
        life = 0;  // sank into the ground
    } else if (y + height + speedY <= ground || speedY < 0) {
        speedY += 0.17;
    } else {
        x += 8;
        cellX = 24;
        speedY = 0;
        y = GroundAt(x + width / 2) - height;
        if (PlayerPosition.x + 10 <= x + width / 2) {
            speedX = -kRunSpeed;
            turn = 1;
        } else {
            speedX = kRunSpeed;
            turn = 0;
        }
        state = 1;
        frame = 0;
    }
}

void AdvancedSoldierTask::Update() {
    // Death is entered once. Three explosions fire on each of frames 0 to 2, and the soldier is
    // gone at frame 2.
    if (life <= 0 && state < 5) {
        PlaySE(kSEDestroy);
        DefeatPoints += kPoints;
        speedX = speedY = 0;
        frame = 0;
        state = 5;
    }

    switch (state) {
        case 0:
            if (CameraX > x + width) {
                drawLayer = 9;
                speedX = kRunSpeed;
                turn = 0;
                state = 1;
            }
            break;
        case 1: Run(); break;
        case 2: Jump(); break;
        case 5:
            if (frame <= 2) {
                for (int i = 0; i < 3; ++i) {
                    Explosion(map, 0, static_cast<int32_t>(x), static_cast<int32_t>(y));
                }
            }
            if (frame >= 2) dead = 1;
            break;
        default: break;
    }

    x += speedX;
    y += speedY;
    height = 42;
    hitWidth = 14;
    // The jump cell is 40 wide with a circle hitbox at (20, 20); running uses a 24-wide rectangle
    // shifted by facing.
    if (cellX == kJumpCell) {
        width = 40;
        hitShape = kHitCircle;
        hitX = 20;
        hitY = 20;
    } else {
        width = 24;
        hitShape = kHitRect;
        hitX = turn ? 4 : 6;
        hitY = 4;
        hitHeight = 34;
    }

    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    frame += 1;
    lastLife = life;

    // drawLayer stays 0 until revealed, so the hidden soldier is neither drawn nor hittable.
    if (drawLayer != 0 && life > 0) {
        AddToDrawList(*this);
        if (!dead) AddToHitList(*this);
    }
}

void AdvancedSoldierTask::Draw() { DrawWithHitTint(*this, flash); }

}  // namespace brennic
