/*
 * Runs a turret that waits until the camera reaches the area's right end, then creates a beam
 * cannon it owns and updates every frame. While firing, the turret turns 1 degree per frame toward
 * the player. Every 12 frames it launches one small bullet from each of its three barrels. When
 * its life runs out it bursts once, then burns in place, holding its countdown at 0 until the beam
 * cannon is also down. Finally it requests an area change.
 */
#include "actors/cannons/ThreeWayCannonTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "actors/cannons/BeamCannonTask.h"
#include "common/Geometry.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Start and aim points of the three barrels, relative to the turret centre
// before the turret's turn.
struct Barrel {
    double sx, sy, ax, ay;
};
constexpr Barrel kBarrels[3] = {{8, -30, 31, -77}, {0, -32, 0, -128}, {-9, -30, -32, -77}};
}  // namespace

ThreeWayCannonTask::ThreeWayCannonTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "guarder");
    cellX = 64;
    cellY = 0;
    drawLayer = 11;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 18;
    hitHeight = 0;
    life = 260;
    lastLife = 260;
    shotRecord = Record(kTypeSmallBullet, 20, 0, 0, 0, 0);
    param = 0.0;
    value = 0.0;
    // Shifts the record's x to the turret centre, which is used for aiming and drawing.
    x += 16;
}

ThreeWayCannonTask::~ThreeWayCannonTask() = default;

void ThreeWayCannonTask::Track() {
    // The angle is measured from straight up toward the player's centre; kNoAngle leaves the last
    // aim in place.
    const double aim = GetVectorAngle(0, -100, PlayerPosition.x + 10 - x, PlayerPosition.y - y);
    if (aim != kNoAngle) value = aim;
    // The 2-degree dead band keeps the turret from swinging back and forth around its aim.
    if (std::fabs(value - param) > 2 * kDegree) param += value > param ? kDegree : -kDegree;
    if (frame % 12 != 0) return;
    for (const Barrel& b : kBarrels) {
        double from[2], to[2];
        RotatePoint(from, x + b.sx, y + b.sy, x, y, param);
        RotatePoint(to, x + b.ax, y + b.ay, x, y, param);
        // w and h carry the aim point of the shot.
        MapObject shot = shotRecord;
        shot.x = static_cast<int32_t>(from[0] - 5);
        shot.y = static_cast<int32_t>(from[1] - 5);
        shot.w = static_cast<int32_t>(to[0] - 5);
        shot.h = static_cast<int32_t>(to[1] - 5);
        CreateMapObjectTask(map, shot);
    }
}

void ThreeWayCannonTask::Burn() {
    // The fire waits for the beam cannon: the area ends only when both are down.
    if (beamCannon != nullptr && beamCannon->state < 5) frame = 0;
    const int32_t ix = static_cast<int32_t>(x);
    if (frame < 120 && frame % 2 == 0) {
        if (frame % 4 == 0) PlaySE(kSEDestroy);
        // Two random blasts fall in a column from y 0 to 208, and one lands near its foot.
        Explosion(map, 10, ix - 40 + GetRandom(48), GetRandom(208));
        Explosion(map, 10, ix - 40 + GetRandom(48), GetRandom(208));
        Explosion(map, 10, ix - 56 + GetRandom(64), 176 + GetRandom(32));
    }
    if (frame == 120) {
        PlaySE(kSEExplode);
        if (!AreaChangeRequest) AreaChangeRequest = 1;
        for (int i = 0; i < 8; ++i) {
            for (int k = 0; k < 3; ++k) {
                Explosion(map, 10, ix - 32, 56 + 24 * i);
                Explosion(map, 10, ix, 56 + 32 * i);
            }
        }
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                CreateTask(330 + 10 * i, map, kTypeSpray, 3520 + 16 * i, 176 + 16 * j);
        }
        dead = 1;
    }
}

void ThreeWayCannonTask::Update() {
    // Runs only once, since state 5 is entered only from lower states.
    if (life < 1 && state < 5) {
        DefeatPoints += 1200;
        state = 5;
        frame = 0;
        const int32_t cx = static_cast<int32_t>(x) - 16, cy = static_cast<int32_t>(y) - 16;
        CreateTask(-1, map, kTypeExplodeUp, cx, cy);
        PlaySE(kSEExplode);
        for (int k = 0; k < 12; ++k) {
            Explosion(map, 360 + 30 * k, cx, cy);
            Explosion(map, 720 + 30 * k, cx, cy);
        }
    }
    if (state == 0) {
        // A null map gives width 0, so in that case the cannon spawns at once.
        const int32_t areaWidth = map != nullptr ? map->Current().width * 16 : 0;
        if (CameraX + 324 >= areaWidth) {
            // The cannon's own part carries id 82 (Elevator2Task's), not 80.
            beamCannon.reset(new BeamCannonTask(
                Record(kTypeElevator2, 0, static_cast<int32_t>(x) - 58, 240, 48, 35), map));
            beamCannon->owned = true;
            frame = 0;
            state = 1;
        }
    } else if (state == 1) {
        Track();
    } else if (state == 5) {
        Burn();
    }
    // The beam cannon is updated in every state, including while this turret burns.
    if (beamCannon != nullptr) beamCannon->Update();

    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    // Nothing is drawn once the turret is destroyed; only the explosions show.
    if (life >= 1) AddToDrawList(*this);
    // Hittable only while firing.
    if (state >= 1 && state < 5 && !dead) AddToHitList(*this);
}

void ThreeWayCannonTask::Draw() {
    BeginHitTint(flash);
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, 1.0, param, graph, 1, turn);
    EndHitTint(flash);
}

}  // namespace brennic
