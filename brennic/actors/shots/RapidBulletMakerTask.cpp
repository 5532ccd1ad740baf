/*
 * Runs a stationary muzzle. The constructor prebuilds one rapid-bullet record, and Update spawns
 * it through CreateMapObjectTask every third frame. A width-2 maker first spawns two width-1
 * makers beside it. Draw paints a pulsing additive glow.
 */
#include "actors/shots/RapidBulletMakerTask.h"

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

RapidBulletMakerTask::RapidBulletMakerTask(const MapObject& record, MapData* map_)
    : Character(record) {
    map = map_;
    drawLayer = 10;
    hitShape = 0;
    life = 1;
    // The width of 8 becomes the bullets' hit radius and h their direction, as RapidBulletTask
    // reads them.
    bulletRecord = Record(kTypeRapidBullet, record.parameter, static_cast<int32_t>(x),
                          static_cast<int32_t>(y), 8, record.h);
}

void RapidBulletMakerTask::Update() {
    // Resetting width to 1, and giving the extra makers width 1, limits the spawning to one time,
    // so the row never grows past three.
    if (width == 2) {
        const int32_t p = static_cast<int32_t>(param);
        CreateMapObjectTask(map, Record(kTypeRapidBulletMaker, p, static_cast<int32_t>(x) + 16,
                                        static_cast<int32_t>(y), 1, height));
        CreateMapObjectTask(map, Record(kTypeRapidBulletMaker, p, static_cast<int32_t>(x) + 32,
                                        static_cast<int32_t>(y), 1, height));
        width = 1;
    }
    if (frame % 3 == 0) CreateMapObjectTask(map, bulletRecord);
    // The maker is removed once camera x minus 32 is past both its own x and the stop coordinate.
    if (CameraX - 32 > x && CameraX - 32 > param) dead = 1;
    frame += 1;
    AddToDrawList(*this);
}

void RapidBulletMakerTask::Draw() {
    const unsigned int colour = GetColor(231, 165, 99);
    // k alternates between 1 and 2 every two frames, doubling the three glow radii.
    const int k = (frame / 2) % 2 + 1;
    const int sx = static_cast<int>(x) - CameraX, sy = static_cast<int>(y) - CameraY;
    const int blend[3] = {48, 96, 144};
    const int radius[3] = {2, 4, 6};
    for (int i = 0; i < 3; ++i) {
        SetDrawBlendMode(KIT_BLEND_ADD, blend[i]);
        DrawCircle(sx, sy, radius[i] * k, colour, 1);
    }
    SetDrawBlendMode(KIT_BLEND_NONE, 0);
}

}  // namespace brennic
