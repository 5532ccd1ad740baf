#include "actors/bosses/sapiens/SapiensBigBulletTask.h"

#include "actors/ActorHelpers.h"
#include "common/Geometry.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

namespace {
constexpr double kSpeed = 2.2;
constexpr int32_t kCells[4] = {416, 448, 480, 448};
}  // namespace

SapiensBigBulletTask::SapiensBigBulletTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeSapiensBigBullet, p, x_, y_, 32, 32)) {
    map = map_;
    graph = SheetOf(map, "sapiens");
    drawLayer = 11;
    cellX = 416;
    cellY = 336;
    hitShape = kHitCircle;
    hitX = 0;
    hitY = 0;
    hitWidth = 13;
    hitHeight = 0;
    life = 50;
}

void SapiensBigBulletTask::Update() {
    if (BossDefeated) life = 0;
    if (life <= 0 && !dead) {
        PlaySE(kSEDestroy);
        for (int i = 0; i < 3; ++i) Explosion(map, 0, TruncToInt(x) - 16, TruncToInt(y) - 16);
        dead = 1;
    }
    if (scale < 1.0) scale += 0.05;
    // Launched once, when fully grown. (Re-aiming every frame while the
    // y speed stays small would home on a player level with it or above,
    // with the launch sound every frame, and never leave the view.)
    if (!launched && scale >= 1.0 - 1e-9) {
        scale = 1.0;
        PlaySE(kSEMissile);
        double v[2];
        GetAimVector(v, x, y, PlayerPosition.x + 10, PlayerPosition.y, kSpeed);
        speedX = v[0];
        speedY = v[1];
        launched = 1;
    }
    cellX = kCells[(frame / 3) % 4];
    x += speedX;
    y += speedY;
    const double sy = y - CameraY;
    const double sx = x - CameraX;
    if (sy > 240) dead = 1;
    // Sent upward or sideways it would otherwise never leave the table.
    if (launched && (sy < -32 || sx < -32 || sx > 352)) dead = 1;
    damage = HitFlash(previousLife, life);
    PlayHitSound(damage, frame);
    previousLife = life;
    frame += 1;
    if (scale >= 0.99 && !dead) AddToHitList(*this);
    if (!dead) AddToDrawList(*this);
}

void SapiensBigBulletTask::Draw() {
    if (dead) return;
    BeginHitTint(damage);
    DrawRectGraphRotated(static_cast<int>(x) - CameraX, static_cast<int>(y) - CameraY, cellX, cellY,
                         32, 32, scale, 0.0, graph, 1, turn);
    EndHitTint(damage);
}

}  // namespace brennic
