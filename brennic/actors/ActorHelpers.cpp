/*
 * Shared steps that actors call from their own Update and Draw: sheet lookup through the map,
 * joining this frame's draw and hit lists, explosions and the standard death, hit feedback worked
 * out from life lost, boss-defeat bookkeeping, bullet culling against the camera, and facing the
 * player. The functions keep no state of their own and only touch the actor and the game-wide
 * globals. BeginHitTint and EndHitTint must be given the same flash around a draw, so the
 * brightness set by the first is put back.
 */
#include "actors/ActorHelpers.h"

#include "engine/Factory.h"
#include "engine/GameState.h"
#include "engine/MapData.h"
#include "engine/Sound.h"
#include "engine/SoundSlot.h"
#include "engine/TaskLists.h"
#include "engine/TypeIds.h"
#include "kit/DxLib.h"

namespace brennic {

int32_t SheetOf(const MapData* map, const char* name) {
    return map != nullptr ? map->GetCharGraph(name) : 0;
}

void AddToDrawList(Character& actor) {
    // A layer outside 0..kDrawLayerCount-1 is dropped instead of indexing past DrawList, so such
    // an actor is simply not drawn this frame.
    if (actor.drawLayer < 0 || actor.drawLayer >= kDrawLayerCount) return;
    DrawList[actor.drawLayer].Add(&actor);
}

void AddToHitList(Character& actor) { HitList.Add(&actor); }

void Explosion(MapData* map, int32_t p, int32_t x, int32_t y) {
    CreateTask(p, map, kTypeExplode, x, y);
}

void StandardDeathAt(Character& actor, int32_t x, int32_t y) {
    actor.dead = 1;
    PlaySE(kSEDestroy);
    for (int i = 0; i < 3; ++i) Explosion(actor.map, 0, x, y);
}

// Example: x 100, width 32 gives 100 + 16 - 16 = 100, the top-left of a 32 x 32 explosion centred
// on the sprite.
void StandardDeath(Character& actor) {
    // Halves are integer halves; the sum is truncated toward zero.
    StandardDeathAt(actor, static_cast<int32_t>(actor.x + actor.width / 2 - 16),
                    static_cast<int32_t>(actor.y + actor.height / 2 - 16));
}

void DeathWithPoints(Character& actor, int32_t points) {
    StandardDeath(actor);
    DefeatPoints += points;
}

// The difference is taken modulo 256: a loss of 3 gives 3 and a loss of 300 gives 44.
uint8_t HitFlash(int32_t lastLife, int32_t life) { return static_cast<uint8_t>(lastLife - life); }

void PlayHitSound(uint8_t flash, int32_t frame) {
    // A hit on an odd frame plays no sound at all.
    if (frame % 2 != 0) return;
    if (flash == 1) {
        PlaySE(kSEHit);
    } else if (flash >= 2) {
        PlaySE(kSEHit2);
    }
}

void BeginHitTint(uint8_t flash) {
    if (flash == 0) return;
    // Red stays full while green and blue drop: flash 1 gives 143, flash 2 gives 63, flash 3 gives
    // -17.
    const int gb = 223 - 80 * flash;  // negative for big flashes: the kit clamps
    SetDrawBrightness(255, gb, gb);
}

void EndHitTint(uint8_t flash) {
    if (flash == 0) return;
    SetDrawBrightness(255, 255, 255);
}

void DrawWithHitTint(Character& actor, uint8_t flash) {
    BeginHitTint(flash);
    // The qualified call skips virtual dispatch, so an actor whose own Draw calls this does not
    // recurse.
    actor.Character::Draw();
    EndHitTint(flash);
}

void CountBossDefeat(int32_t points) {
    DefeatPoints += points;
    BossDefeated = 1;
    AreaTimePoints[2] = TimeBonus;
    // TimeBonus is cleared once banked, so the bonus moves rather than being counted twice.
    TimeBonus = 0;
}

// With a 320 x 240 view: right edge past CameraX + 336, right side left of CameraX - 16, top past
// CameraY + 240, or bottom above CameraY - 16.
bool OutsideBulletWindow(const Character& shot) {
    return shot.x > CameraX + 336 || shot.x + shot.width < CameraX - 16 || shot.y > CameraY + 240 ||
           shot.y + shot.height < CameraY - 16;
}

// Equal offsets (actor x + 16 against player x + 10) give 0, the unmirrored facing.
void FacePlayer(Character& actor) { actor.turn = (actor.x + 16 > PlayerPosition.x + 10) ? 1 : 0; }

}  // namespace brennic
