// The jumper: leaps in from below (or drops from above), lands on the first
// solid tile, grows to its full height and fires aimed shots on a beat. The
// invisible objects that place jumpers: triggers passed by the player, a
// dropper and a row of three.
#include "kinds/Jumpers.h"
#include "app/Resources.h"
#include "kinds/SignOf.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int kSize = 24;
constexpr int kFullHeight = 32;

// An attack of kKindFireBottle or kKindFireBurst is reflected and does no damage, kKindSlash takes
// 2 hp, any other positive value 1.
void TakeHits(GameObject& j) {
    const int32_t attack = j.params[kSlotContact];
    if (attack == kKindFireBottle || attack == kKindFireBurst) {
        PlaySE(soundEffects[kSeReflect]);
    } else if (attack == kKindSlash) {
        PlaySE(soundEffects[kSeHit]);
        j.hp = I16(j.hp - 2);
    } else if (attack > 0) {
        PlaySE(soundEffects[kSeHit]);
        j.hp = I16(j.hp - 1);
    }
    // The slot is reset every frame, so a recorded contact is handled only once.
    j.params[kSlotContact] = kContactRecord;
}

void SetUpTrigger(GameObject& t) { t.group = kGroupZone; }

}  // namespace

void InitJumper(GameObject& j) {
    j.group = kGroupEnemy;
    j.hp = 3;
    j.power = 3;
    j.cellX = 64;
    j.hitX = 4;
    j.hitY = 2;
    j.hitWidth = 16;
    j.hitHeight = 22;
    // A jumper made above y 32, as by the dropper or the high trigger at y -20, starts by falling
    // instead of rising.
    if (j.y < 32) j.params[kJumperState] = kJumperFalling;
    j.params[kSlotContact] = kContactRecord;
}

void UpdateJumper(GameObject& j) {
    TakeHits(j);
    // The move from the previous frame is applied before the state chooses a new one.
    j.MoveWithScroll(I16(j.params[kJumperMoveX]), I16(j.params[kJumperMoveY]));
    switch (j.params[kJumperState]) {
        case kJumperRising:
            j.params[kJumperMoveY] = -8;
            if (j.y <= 100) {
                j.params[kJumperState] = kJumperFalling;
                // Once at y 100 or above it heads for the player at 2 plus its bonus pixels a
                // frame.
                j.params[kJumperMoveX] =
                    (2 + j.params[kJumperSpeedBonus]) * SignOf(Player().x - j.x + 4);
            }
            break;
        case kJumperFalling:
            // Gravity adds one pixel a frame only on odd timer values, so the fall speeds up every
            // second frame.
            j.params[kJumperMoveY] += j.params[kJumperTimer] % 2;
            // The probe is at the middle of its 24-pixel width, just below its feet.
            if (GetMapTile(I16(j.x + 12), I16(j.y + j.height)) >= kSolidTile) {
                // Stands on the tile: its feet go up to the tile's top.
                j.params[kJumperMoveY] = 0;
                // A bottom 5 pixels past a tile boundary moves up 5, onto the tile's top.
                j.y = I16(j.y - (scrollY + j.y + j.height) % kTileSize);
                j.params[kJumperState] = kJumperStanding;
                j.params[kJumperMoveX] = 0;
                // The timer restarts on landing, so the growth and the shot beat count from there.
                j.params[kJumperTimer] = 0;
            }
            break;
        case kJumperStanding:
            // Grows a pixel a frame, upwards, to its full height.
            if (j.height < kFullHeight) {
                j.height = I16(j.height + 1);
                j.hitHeight = I16(j.hitHeight + 1);
                j.y = I16(j.y - 1);
            }
            // Two shots in every 100 frames, at 70 and 90.
            if (j.params[kJumperTimer] % 100 == 70 || j.params[kJumperTimer] % 100 == 90) {
                CreateObject(kKindAimedShot, I16(j.x + 9), I16(j.y + 15), 7, 7);
            }
            break;
        default: break;
    }
    if (j.params[kJumperState] == kJumperStanding) {
        // The four frames give 88, 112, 136 and 160, and 160 shows 112 again.
        const int frame = 88 + 24 * ((j.params[kJumperTimer] / 4) % 4);
        j.cellX = I16(frame == 160 ? 112 : frame);
        j.cellY = 400;
    } else {
        j.cellX = 64;
        // In the air it flips between rows 384 and 408 every four frames.
        j.cellY = I16(384 + 24 * ((j.params[kJumperTimer] / 4) % 2));
    }
    j.params[kJumperTimer] += 1;
    // It is removed once below y 256 or above y -23.
    if (j.y > 256 || j.y < -23) j.group = kDeadGroup;
}

void InitJumperTrigger(GameObject& t) {
    SetUpTrigger(t);
    // The jumper appears 80 pixels to the right at y 230 and, being low, rises.
    t.params[kTriggerOffsetX] = 80;
    t.params[kTriggerJumperY] = 230;
    // A 32-pixel-high spawn rectangle marks a faster jumper.
    if (t.height == 32) t.params[kTriggerBonusGiven] = 1;
}

void InitJumperTriggerHigh(GameObject& t) {
    SetUpTrigger(t);
    t.params[kTriggerOffsetX] = -40;
    t.params[kTriggerJumperY] = -20;
    t.kind = kKindJumperTrigger;
}

void InitJumperTriggerLeft(GameObject& t) {
    SetUpTrigger(t);
    t.params[kTriggerOffsetX] = -72;
    t.params[kTriggerJumperY] = 230;
    if (t.height == 32) t.params[kTriggerBonusGiven] = 1;
    t.kind = kKindJumperTrigger;
}

void UpdateJumperTrigger(GameObject& t) {
    t.MoveWithScroll(0, 0);
    // It fires once, when the player first passes its x, then removes itself.
    if (Player().x > t.x) {
        CreateObject(kKindJumper, I16(t.x + t.params[kTriggerOffsetX]),
                     I16(t.params[kTriggerJumperY]), kSize, kSize, 0, 0, 0, 0, 0,
                     t.params[kTriggerBonusGiven]);
        t.group = kDeadGroup;
    }
}

void InitJumperDropper(GameObject& d) { d.group = kGroupZone; }

void UpdateJumperDropper(GameObject& d) {
    d.MoveWithScroll(0, 0);
    // A jumper every 60 frames, at timer 30, while the dropper's x is above -100.
    if (d.params[kJumperTimer] % 60 == 30 && d.x > -100) {
        CreateObject(kKindJumper, I16(d.x + 5), -20, kSize, kSize);
        // One placed low on the screen releases a single jumper.
        if (d.y > 100) d.group = kDeadGroup;
    }
    d.params[kJumperTimer] += 1;
}

void InitJumperTrio(GameObject& t) { t.group = kGroupZone; }

void UpdateJumperTrio(GameObject& t) {
    t.MoveWithScroll(0, 0);
    // All three come on the first update, 96 pixels apart at the trio's own height.
    for (int k = 0; k < 3; ++k) CreateObject(kKindJumper, I16(t.x + 96 * k), t.y, kSize, kSize);
    t.group = kDeadGroup;
}

}  // namespace morvane
