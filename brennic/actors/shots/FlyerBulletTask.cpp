/*
 * Moves the flyer's shot 5 pixels right per frame. The shot bursts if a hit dropped its life;
 * otherwise, when its front edge passes x = 240, it hands over to two FlyerBulletDividedTask
 * halves created through CreateTask and dies.
 */
#include "actors/shots/FlyerBulletTask.h"

#include <initializer_list>

#include "actors/ActorHelpers.h"
#include "engine/Factory.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"

namespace brennic {

FlyerBulletTask::FlyerBulletTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeFlyerBullet, p, x_, y_, 40, 32)) {
    map = map_;
    graph = SheetOf(map, "flyer");
    drawLayer = 9;
    cellX = 40;
    hitShape = kHitCircle;
    hitX = 24;
    hitY = 16;
    hitWidth = 8;
    hitHeight = 0;
    life = 1;
}

void FlyerBulletTask::Update() {
    // A hit is handled before moving, so the explosion appears where the shot was hit.
    if (life <= 0 && !dead) {
        dead = 1;
        PlaySE(kSEDestroy);
        Explosion(map, 0, static_cast<int32_t>(x + width / 2 - 16),
                  static_cast<int32_t>(y + height / 2 - 16));
    }
    x += 5;
    // The !dead check keeps a shot that was just destroyed from splitting as well. Both halves
    // start at x + 16 with speeds -5 (up) and +5 (down).
    if (!dead && x + 24 > 240) {
        for (int p : {-5, 5}) {
            CreateTask(p, map, kTypeFlyerBulletDivided, static_cast<int32_t>(x) + 16,
                       static_cast<int32_t>(y));
        }
        dead = 1;
    }
    cellY = ((frame / 2) % 4) * 32;
    frame += 1;
    AddToDrawList(*this);
    if (!dead) AddToHitList(*this);
}

}  // namespace brennic
