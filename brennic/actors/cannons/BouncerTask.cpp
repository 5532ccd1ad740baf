/*
 * Runs the bouncer boss through growing, bouncing and dying. It owns the two electric walls it is
 * fenced between and updates them itself. While growing it is pinned to the camera and scales from
 * 0.6 up to 1.0. At full size it bounces off the floor, ceiling and walls, firing a nine-ball fan
 * from each contact and taking 2 life off a wall at each hit. Once its life is gone it explodes
 * for 120 frames while darkening two tile layers, then requests an area change.
 */
#include "actors/cannons/BouncerTask.h"

#include <cmath>

#include "actors/ActorHelpers.h"
#include "actors/events/ElecWallTask.h"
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
constexpr double kRadius = 24;
// Ping-pong cell offsets; at one entry per 6 frames the cycle repeats every 36 frames.
constexpr int32_t kCellSteps[6] = {0, 64, 128, 192, 128, 64};

// One colour channel one step darker, never below 0.
uint8_t Darker(uint8_t c) { return static_cast<uint8_t>(c > 3 ? c - 3 : 0); }
}  // namespace

BouncerTask::BouncerTask(const MapObject& record, MapData* map_) : Character(record) {
    map = map_;
    graph = SheetOf(map, "bouncer");
    drawLayer = 12;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 24;
    hitHeight = 0;
    life = 580;
    lastLife = 580;
    value = 0.6;
    fanRecord = Record(kTypeSmallFireBall, 16, 0, 0, 0, 0);
}

BouncerTask::~BouncerTask() = default;

void BouncerTask::Fan(int32_t fromX, int32_t fromY, double centreDegrees) {
    for (int i = 0; i < 9; ++i) {
        const double a = (centreDegrees - 60 + 15 * i) * kDegree;
        MapObject shot = fanRecord;
        shot.x = fromX;
        shot.y = fromY;
        // w and h carry the target point, not a size. For centre 90 the angles run from 30 to 150
        // degrees, and the middle ball heads for (fromX + 120, fromY).
        shot.w = static_cast<int32_t>(fromX + 120 * std::sin(a));
        shot.h = static_cast<int32_t>(fromY - 120 * std::cos(a));
        CreateMapObjectTask(map, shot);
    }
}

void BouncerTask::Grow() {
    y = CameraY * 4 / 12 + 80;
    if (leftWall == nullptr) leftWall.reset(new ElecWallTask(map, 16, 32, 0.5));
    if (rightWall == nullptr) rightWall.reset(new ElecWallTask(map, 288, 32, -0.5));
    // Scale grows only while the camera is at the top; going from 0.6 to 1.0 takes forty such
    // frames.
    if (CameraY < 1) value += 0.01;
    // Forty steps of 0.01 land a hair below 1.0 in doubles.
    if (value >= 1.0 - 1e-9) {
        value = 1.0;
        leftWall->state = 1;
        rightWall->state = 1;
        state = 1;
        speedX = 1.1;
        speedY = 1.1;
    }
}

void BouncerTask::Bounce() {
    // Each contact clamps the ball back inside, flips one velocity and opens a fan away from that
    // surface. Only the floor contact plays a sound.
    if (y + kRadius > 192) {
        y = 192 - kRadius;
        speedY = -speedY;
        PlaySE(kSEBound);
        Fan(static_cast<int32_t>(x) - 7, static_cast<int32_t>(y) - 35, 0);
    }
    if (y - kRadius < 32) {
        y = kRadius + 32;
        speedY = -speedY;
        Fan(static_cast<int32_t>(x) - 7, static_cast<int32_t>(y) + 21, 180);
    }
    // Bounce assumes both walls exist, which holds because Grow creates them before state 1
    // starts.
    if (x - kRadius < leftWall->x + 16) {
        x = leftWall->x + 16 + kRadius;
        speedX = -speedX;
        leftWall->life -= 2;
        Fan(static_cast<int32_t>(x) + 23, static_cast<int32_t>(y) - 7, 90);
    }
    if (x + kRadius > rightWall->x) {
        x = rightWall->x - kRadius;
        speedX = -speedX;
        rightWall->life -= 2;
        Fan(static_cast<int32_t>(x) - 37, static_cast<int32_t>(y) - 7, 270);
    }
}

// Steps the third and fourth tile layers toward black. Every channel stops
// at 0 (instead of wrapping below it), and a missing layer is skipped.
void BouncerTask::Darken() {
    if (map == nullptr || map->Current().layerCount < 3) return;
    AreaData& area = map->Current();
    // A zero red channel on the third layer ends the fade; a channel starting at 255 reaches 0
    // after 85 calls.
    if (area.layers[2].red == 0) return;
    for (int i = 2; i <= 3 && i < area.layerCount; ++i) {
        LayerData& layer = area.layers[i];
        layer.red = Darker(layer.red);
        layer.green = Darker(layer.green);
        layer.blue = Darker(layer.blue);
    }
}

void BouncerTask::Die() {
    Darken();
    if (frame < 120 && frame % 4 == 0) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 3; ++i) {
            // DxLib's GetRandom(64) gives 0 to 64, so the offsets run from -48 to 16.
            Explosion(map, 11, static_cast<int32_t>(x) + GetRandom(64) - 48,
                      static_cast<int32_t>(y) + GetRandom(64) - 48);
        }
    }
    if (frame == 120) {
        PlaySE(kSEExplode);
        CreateTask(static_cast<int32_t>(GetColor(222, 115, 57)), map, kTypeCircleEffect,
                   static_cast<int32_t>(x), static_cast<int32_t>(y));
        // Two explosions at each of ten heights, from 24 to 168, at x -8 and at x 296.
        for (int i = 0; i < 10; ++i) {
            for (int k = 0; k < 2; ++k) {
                Explosion(map, 11, -8, 24 + 16 * i);
                Explosion(map, 11, 296, 24 + 16 * i);
            }
        }
        if (!AreaChangeRequest) AreaChangeRequest = 1;
        dead = 1;
    }
}

void BouncerTask::Update() {
    if (state == 0) {
        Grow();
    } else if (state == 1) {
        if (life < 1) {
            speedX = 0.0;
            speedY = 0.0;
            state = 5;
            frame = 0;
            leftWall->state = 2;
            rightWall->state = 2;
            DefeatPoints += 3000;
        } else {
            Bounce();
        }
    }
    // Checked after the state 1 branch, so Die runs at frame 0 on the very frame the bouncer is
    // killed.
    if (state == 5) Die();

    x += speedX;
    y += speedY;
    if (value >= 0.95) cellX = kCellSteps[(frame / 6) % 6];
    // The walls are owned here and get no update of their own from elsewhere in this code.
    if (leftWall != nullptr) leftWall->Update();
    if (rightWall != nullptr) rightWall->Update();
    flash = HitFlash(lastLife, life);
    PlayHitSound(flash, frame);
    lastLife = life;
    frame += 1;
    AddToDrawList(*this);
    // Not hittable until nearly grown, nor once its life is gone.
    if (!dead && life >= 1 && value >= 0.95) AddToHitList(*this);
}

// The walls join their own draw list (layer 15), drawn before this one.
void BouncerTask::Draw() {
    if (value < 0.99) {
        // At the starting scale 0.6 this gives brightness 91; above 0.99 the hit tint is used
        // instead.
        const int b = static_cast<int>(value * value * 255);
        SetDrawBrightness(b, b, b);
    } else {
        BeginHitTint(flash);
    }
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         width, height, value, 0.0, graph, 1, turn);
    SetDrawBrightness(255, 255, 255);
}

}  // namespace brennic
