/*
 * Moves one half of a split shot vertically by param each frame and checks its bottom edge against
 * the three lift heights in StageSignals. A match, or a hit from elsewhere that drops life, bursts
 * it with a sound and an explosion. It is removed once it leaves the view vertically.
 */
#include "actors/shots/FlyerBulletDividedTask.h"

#include "actors/ActorHelpers.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TypeIds.h"

namespace brennic {

FlyerBulletDividedTask::FlyerBulletDividedTask(int32_t p, MapData* map_, int32_t x_, int32_t y_)
    : Character(Record(kTypeFlyerBulletDivided, p, x_, y_, 16, 32)) {
    map = map_;
    graph = SheetOf(map, "flyer");
    drawLayer = 9;
    // An upward half uses cell column 96 and a downward half column 80.
    cellX = p <= 0 ? 96 : 80;
    hitShape = kHitCircle;
    hitX = 8;
    hitY = 16;
    hitWidth = 7;
    hitHeight = 0;
    life = 1;
}

void FlyerBulletDividedTask::Update() {
    y += param;
    for (int i = 0; i < 3; ++i) {
        const double signal = StageSignals[i];
        // The half bursts when its bottom edge lies within 14 pixels below a signal. Writing -1
        // clears that slot, using the signal up.
        if (y + 16 >= signal && y + 16 <= signal + 14) {
            life = 0;
            StageSignals[i] = -1;
        }
    }
    if (life <= 0 && !dead) {
        dead = 1;
        PlaySE(kSEDestroy);
        Explosion(map, 0, static_cast<int32_t>(x + width / 2 - 16),
                  static_cast<int32_t>(y + height / 2 - 16));
    }
    // Leaving the view above or below removes it silently, without the explosion.
    if (y + height < CameraY || y > CameraY + 240) dead = 1;
    cellY = ((frame / 2) % 4) * 32;
    frame += 1;
    if (!dead) {
        AddToDrawList(*this);
        AddToHitList(*this);
    }
}

}  // namespace brennic
