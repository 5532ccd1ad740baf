/*
 * Fixes an eye to the top of the screen and builds two gate towers on its first update. The eye
 * opens once the left tower has finished rising, and it can be hit only while fully open. At zero
 * life it scores once, sets both towers to close and sink, and keeps exploding until the ground
 * left of it falls back to 192. The towers are updated here rather than by the task table, and
 * only after the camera passes x 1879.
 */
#include "actors/bosses/watcherlord/WatcherLordTask.h"

#include "actors/ActorHelpers.h"
#include "actors/bosses/watcherlord/GateTowerTask.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr int32_t kLife = 260;
constexpr int32_t kPoints = 2000;
constexpr int32_t kOpenCell = 80;
constexpr int32_t kTowersAwakeCameraX = 1879;
constexpr int32_t kBodyScreenX = 2016;
constexpr int32_t kEyeScreenX = 2060;
}  // namespace

WatcherLordTask::WatcherLordTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "wchrlord");
    drawLayer = 14;
    hitShape = kHitCircle;
    hitX = 64;
    hitY = 48;
    hitWidth = 20;
    hitHeight = 20;
    life = kLife;
    lastLife = kLife;
}

WatcherLordTask::~WatcherLordTask() = default;

double WatcherLordTask::GroundAt(double gx) const {
    return map != nullptr ? map->GetGroundHeight(gx) : 240.0;
}

void WatcherLordTask::Update() {
    switch (state) {
        case 0:
            // Both towers are made together, so rightTower is never null whenever leftTower is
            // set. The left tower stands at 1920 and moves ground point 5, the right one at 2192
            // moves point 8.
            if (leftTower == nullptr) {
                leftTower.reset(new GateTowerTask(map, 1920, 5));
                rightTower.reset(new GateTowerTask(map, 2192, 8));
            }
            if (leftTower->state >= 1) state = 1;
            break;
        case 1:
            // The eye opens 0, 40, 80, one step every 8 frames, about 16 frames in all.
            if (frame % 8 == 0 && cellX < kOpenCell) cellX += 40;
            // Leaving state 1 here makes the points and the tower close order happen only once.
            if (life < 1) {
                DefeatPoints += kPoints;
                leftTower->state = 2;
                rightTower->state = 2;
                state = 2;
            }
            break;
        case 2:
            // The towers are still up while the ground left of the eye is
            // higher (smaller y) than the floor.
            if (GroundAt(x - 64) < 192) {
                // Three passes per frame. Every 4th frame gives three explosions near the eye with
                // a sound each, and every 8th frame three more spread 95 wide along the top.
                for (int k = 0; k < 3; ++k) {
                    if (frame % 4 == 0) {
                        PlaySE(kSEDestroy);
                        const int32_t ex = static_cast<int32_t>(x) + 32 + GetRandom(31);
                        const int32_t ey = static_cast<int32_t>(y) + 16 + GetRandom(31);
                        Explosion(map, 13, ex, ey);
                    }
                    if (frame % 8 == 0) {
                        const int32_t ex = static_cast<int32_t>(x) + GetRandom(95);
                        const int32_t ey = static_cast<int32_t>(y) + GetRandom(16);
                        Explosion(map, 13, ex, ey);
                    }
                }
            } else {
                dead = 1;
            }
            break;
        default: break;
    }

    // Until the camera passes this x, the towers do not rise, so the lord stays in state 0.
    if (CameraX > kTowersAwakeCameraX && leftTower != nullptr) {
        leftTower->Update();
        rightTower->Update();
    }

    // lastLife is updated after the flash, so each frame's flash reflects only that frame's
    // damage.
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    frame += 1;
    lastLife = life;
    if (cellX == kOpenCell && !dead) AddToHitList(*this);
    AddToDrawList(*this);
}

void WatcherLordTask::Draw() {
    BeginHitTint(flash);
    // Drawn at fixed map x and screen y 0 without CameraY, so the record's own x and y do not
    // place the picture.
    DrawRectGraph(kBodyScreenX - CameraX, 0, 0, 0, 128, 72, graph, 1, 0);
    DrawRectGraph(kEyeScreenX - CameraX, 28, cellX, 72, 40, 40, graph, 1, 0);
    EndHitTint(flash);
}

}  // namespace brennic
