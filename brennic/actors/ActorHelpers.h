// The steps every actor shares: sheet lookup, joining the draw and hit
// lists, explosions, the standard death, death with points, hit feedback
// with its tint, facing the player, and freeing owned tasks. Later actors
// copy these calls.
#pragma once

#include <cstdint>

#include "engine/Character.h"
#include "engine/MapObject.h"

namespace brennic {

class MapData;

// The current area's sheet of that name (0 without a map or such a sheet).
int32_t SheetOf(const MapData* map, const char* name);

// Appends the actor to the draw list of its layer (a layer out of 0..29 is
// ignored, never indexed).
void AddToDrawList(Character& actor);
// Appends the actor to the hit list.
void AddToHitList(Character& actor);

// An explosion with parameter p whose 32 x 32 sprite has its top-left at (x, y).
void Explosion(MapData* map, int32_t p, int32_t x, int32_t y);

// Standard death: dead flag, sound "destroy", three explosions (p 0) at
// (x, y); callers pass the centre minus 16 on both axes.
void StandardDeathAt(Character& actor, int32_t x, int32_t y);
// Standard death centred on the actor's sprite.
void StandardDeath(Character& actor);
// A standard death that also adds points to DefeatPoints.
void DeathWithPoints(Character& actor, int32_t points);

// Hit feedback: the flash is the life lost since the previous update (a
// byte). On even frames a flash of 1 plays "hit" and 2 or more "hit2".
uint8_t HitFlash(int32_t lastLife, int32_t life);
void PlayHitSound(uint8_t flash, int32_t frame);
// The tint while a flash shows; EndHitTint puts the brightness back.
void BeginHitTint(uint8_t flash);
void EndHitTint(uint8_t flash);
// The default draw of the actor under its hit tint.
void DrawWithHitTint(Character& actor, uint8_t flash);

// A stage boss destroyed: its defeat points, BossDefeated (pause refused,
// enemy shots go), and the time bonus banked as the third area's time points
// for the stage result.
void CountBossDefeat(int32_t points);

// True once a small bullet or small fire ball has left its window: 16
// pixels beyond the view on the left, right and top, none below it.
bool OutsideBulletWindow(const Character& shot);

// turn = 1 (mirrored, facing left) when the player is to the left.
void FacePlayer(Character& actor);

}  // namespace brennic
