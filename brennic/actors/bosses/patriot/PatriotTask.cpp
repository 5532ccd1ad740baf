/*
 * Runs the patriot boss as a state machine on `state`, calling one function a state from Update.
 * Moves go through StartMove, which stores the target and the next state and hands over to Move.
 * frame resets to 0 on each change, so a state sees frame 1 on its first call. Update then applies
 * the velocity, carries the pods and hatch along and queues the boss for hits and drawing.
 */
#include "actors/bosses/patriot/PatriotTask.h"

#include <initializer_list>

#include "actors/ActorHelpers.h"
#include "actors/bosses/patriot/PatriotHatchBackTask.h"
#include "actors/bosses/patriot/PatriotOptionTask.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int32_t kLife = 945;
constexpr int32_t kPoints = 3000;
constexpr int32_t kHatchOpen = 64;
// Springers drop only while the task list holds fewer than this many tasks.
constexpr int32_t kDropTaskLimit = 250;
constexpr uint8_t kDying = 8;
}  // namespace

PatriotTask::PatriotTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "patriot");
    drawLayer = 12;
    hitShape = kHitCircle;
    hitX = 32;
    hitY = 28;
    hitWidth = 26;
    hitHeight = 26;
    life = kLife;
    lastLife = kLife;
    // Starts 64 px above the area top until WaitAbove lets it fall.
    y = -64;
}

PatriotTask::~PatriotTask() = default;

void PatriotTask::StartMove(double targetX, double targetY, int32_t frames, uint8_t then) {
    param = targetX;
    value = targetY;
    moveFrames = frames;
    frame = 0;
    state = 2;
    nextState = then;
}

void PatriotTask::SetPodModes(uint8_t mode) {
    if (leftPod != nullptr) leftPod->mode = mode;
    if (rightPod != nullptr) rightPod->mode = mode;
}

void PatriotTask::Die() {
    speedX = speedY = 0.0;
    dropping = 0;
    frame = 0;
    state = kDying;
    SetPodModes(PatriotOptionTask::kBurst);
    DefeatPoints += kPoints;
}

void PatriotTask::Dying() {
    if (frame < 120 && frame % 4 == 0) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 3; ++i) {
            // Centre (x + 32, y + 28) with a random offset of GetRandom(64) - 48 on each axis.
            const int32_t ex = static_cast<int32_t>(x + 32) + GetRandom(64) - 48;
            const int32_t ey = static_cast<int32_t>(y + 28) + GetRandom(64) - 48;
            Explosion(map, 11, ex, ey);
        }
    }
    if (frame == 120) {
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect,
                   static_cast<int32_t>(x + 32), static_cast<int32_t>(y + 28));
        if (!AreaChangeRequest) AreaChangeRequest = 1;
        dead = 1;
    }
}

void PatriotTask::WaitAbove() {
    const int32_t areaWidth = map != nullptr ? map->Current().width * 16 : 0;
    // Waits until the camera's right edge is within 4 px of the area's right end; the area width
    // is counted in 16-px tiles.
    if (CameraX + 320 >= areaWidth - 4) {
        speedY = 5;
        frame = 0;
        state = 1;
    }
}

void PatriotTask::Descend() {
    // Falling at 5 px a frame and losing 0.1 a frame, it stops after about 50 frames.
    if (speedY > 0) speedY -= 0.1;
    if (speedY <= 0) {
        // Pods and hatch are made once, at the hit centre (x + 32, y + 28); later frames only wait
        // until both pods finish extending.
        if (leftPod == nullptr) {
            const double cx = static_cast<int32_t>(x) + 32;
            const double cy = static_cast<int32_t>(y) + 28;
            leftPod.reset(new PatriotOptionTask(map, cx, cy, 0));
            rightPod.reset(new PatriotOptionTask(map, cx, cy, 1));
            hatch.reset(
                new PatriotHatchBackTask(map, static_cast<int32_t>(x), static_cast<int32_t>(y)));
        }
        if (leftPod->mode == PatriotOptionTask::kIdle &&
            rightPod->mode == PatriotOptionTask::kIdle) {
            StartMove(GetRandom(1) == 1 ? 0 : 256, 96, 30, 3);
        }
    }
}

void PatriotTask::Move() {
    if (frame == 1) {
        // Velocity is the screen gap over the frame count; e.g. screen x 160 to target 0 in 30
        // frames gives -5.33 px a frame. Steps run on frames 1 to moveFrames, and the following
        // frame stops and switches state.
        speedX = (param - (x - CameraX)) / moveFrames;
        speedY = (value - (y - CameraY)) / moveFrames;
    }
    if (frame > moveFrames) {
        speedX = speedY = 0.0;
        frame = 0;
        dropping = 0;
        state = nextState;
    }
}

void PatriotTask::SpinAndOpen() {
    if (frame == 1) {
        // Pods spin right when the boss is in the left half of the 320-px view, left otherwise.
        SetPodModes(x - CameraX < 160 ? PatriotOptionTask::kSpinRight
                                      : PatriotOptionTask::kSpinLeft);
    } else if (frame > 1) {
        // Opens 16 rows every 4 frames, 0 to 64 in 16 frames. After frame 59 the boss crosses to
        // the far side over 150 frames, dropping springers on the way.
        if (frame % 4 == 0 && cellY < kHatchOpen) cellY += 16;
        if (frame > 59 && cellY == kHatchOpen) {
            StartMove(x - CameraX > 160 ? 0 : 256, value, 150, 4);
            dropping = 1;
        }
    }
}

void PatriotTask::Close() {
    if (frame == 1) SetPodModes(PatriotOptionTask::kStopUpright);
    if (frame % 4 == 0 && cellY > 0) cellY -= 16;
    // Once closed, it moves to screen (128, 40) and then chases.
    if (cellY == 0) StartMove(128, 40, 30, 5);
}

void PatriotTask::Chase() {
    const bool playerRight = PlayerPosition.x + 10 > x + 32;
    if (frame == 1) {
        SetPodModes(PatriotOptionTask::kFire);
        // Starts at 3 px a frame toward the player, then gains 0.24 a frame, capped at 4 either
        // way.
        speedX = playerRight ? 3 : -3;
    } else if (frame > 1) {
        speedX += playerRight ? 0.24 : -0.24;
        if (speedX > 4) speedX = 4;
        if (speedX < -4) speedX = -4;
    }
    if (frame == 120) {
        SetPodModes(PatriotOptionTask::kIdle);
        double targetX = 256;
        // The first chase always ends at the left edge; later ones pick a side at random.
        if (GetRandom(1) == 1 || !chased) {
            chased = 1;
            targetX = 0;
        }
        StartMove(targetX, 96, 30, 3);
    }
}

void PatriotTask::Update() {
    // The state < kDying test makes Die run only once.
    if (life < 1 && state < kDying) Die();

    switch (state) {
        case 0: WaitAbove(); break;
        case 1: Descend(); break;
        case 2: Move(); break;
        case 3: SpinAndOpen(); break;
        case 4: Close(); break;
        case 5: Chase(); break;
        case kDying: Dying(); break;
        default: break;
    }

    // One springer at frames 10, 42, 74 and so on of the crossing.
    if (dropping && frame % 32 == 10 && TaskList.count < kDropTaskLimit) {
        CreateMapObjectTask(map, Record(kTypeSpringer, 0, static_cast<int32_t>(x) + 16,
                                        static_cast<int32_t>(y) + 8, 32, 320));
    }

    x += speedX;
    y += speedY;
    // Pods and hatch are placed after the boss moves, so they stay with it in the same frame.
    for (PatriotOptionTask* pod : {leftPod.get(), rightPod.get()}) {
        if (pod == nullptr) continue;
        pod->centreX = x + 32;
        pod->centreY = y + 28;
        pod->Update();
    }
    if (hatch != nullptr) {
        hatch->x = x;
        hatch->y = y;
        hatch->Update();
    }

    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    frame += 1;
    lastLife = life;
    // Hittable from the descent on, never while waiting above.
    if (life > 0 && !dead && state > 0) AddToHitList(*this);
    AddToDrawList(*this);
}

void PatriotTask::Draw() {
    const int sx = static_cast<int>(x) - CameraX;
    const int sy = static_cast<int>(y) - CameraY;
    BeginHitTint(flash);
    DrawRectGraph(static_cast<int>(x) - CameraX, static_cast<int>(y + 16) - CameraY, 64, 16, 64, 40,
                  graph, 1, 0);
    // The hatch strip is drawn over the body, its row chosen by cellY, the opening.
    DrawRectGraph(sx, sy, 0, cellY, 64, 16, graph, 1, 0);
    EndHitTint(flash);
}

}  // namespace brennic
