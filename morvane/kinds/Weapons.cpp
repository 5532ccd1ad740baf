// The player's attacks: slash, knife, axe, boomerang, fire bottle with its
// bursts, and the bouncer. Each is created at the weapon point in front of
// the player; "thrown right" means it was created right of the player's
// middle.
#include <cstdlib>

#include "kinds/Player.h"
#include "kinds/Weapons.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

// Narrows to the 16-bit fields of GameObject without clamping.
int16_t I16(int v) { return static_cast<int16_t>(v); }

// The player's middle is taken as 16 pixels right of its x; an object exactly there counts as
// thrown left.
bool ThrownRight(const GameObject& obj) { return obj.x > Player().x + 16; }
bool PlayerCrouches() { return Player().params[kPlayerPosture] == kPlayerCrouching; }

void SetCell(GameObject& obj, int cx, int cy, int w, int h) {
    obj.cellX = I16(cx);
    obj.cellY = I16(cy);
    obj.width = I16(w);
    obj.height = I16(h);
}

// Must follow each SetCell that changes the size, as the axe, boomerang and burst updates do every
// frame.
void HitBoxIsSprite(GameObject& obj) {
    obj.hitX = obj.hitY = 0;
    obj.hitWidth = obj.width;
    obj.hitHeight = obj.height;
}

// Callers that need more power set it after this call, as InitSlash does with 2.
void StartAttack(GameObject& obj, int hp) {
    obj.group = kGroupAttack;
    obj.hp = I16(hp);
    obj.power = 1;
}

// Discards the object once the point (px, py) leaves the screen by more
// than 32 pixels.
void DiscardOffScreen(GameObject& obj, int px, int py) {
    // On the 320 by 240 screen these bounds lie 32 pixels past each edge.
    if (px < -32 || px > 352 || py < -32 || py > 272) obj.group = kDeadGroup;
}
// Tests the point 8 pixels in from the top left, the middle of a 16 by 16 sprite.
void DiscardOffScreen(GameObject& obj) { DiscardOffScreen(obj, obj.x + 8, obj.y + 8); }

// Reports a wall when HitMapSegment returns a negative value for the segment.
bool Solid(int x1, int y1, int x2, int y2) {
    return HitMapSegment(I16(x1), I16(y1), I16(x2), I16(y2), 2) < 0;
}

}  // namespace

// ----------------------------------------------------------------- slash

void InitSlash(GameObject& obj) {
    // hp 99 marks a slash that has not struck yet: UpdateSlash moves it to the effect group as
    // soon as hp falls below 99.
    StartAttack(obj, 99);
    obj.power = 2;
    SetCell(obj, 125, 69, 32, 11);
    obj.hitX = 2;
    obj.hitY = -13;
    obj.hitWidth = 28;
    obj.hitHeight = 24;
    // The height below the player's top at creation, kept so the slash follows the player up and
    // down.
    obj.params[kSlashOffsetY] = obj.y - Player().y;
    // Copied once, so the slash keeps its side even if the player turns.
    obj.facing = Player().facing;
}

void UpdateSlash(GameObject& obj) {
    const GameObject& p = Player();
    // Once it has struck, it is only drawn.
    if (obj.hp < 99) obj.group = kGroupEffect;
    static const int kInset[3] = {0, 3, 1};  // standing, crouching, in the air
    const int posture = p.params[kPlayerPosture];
    // A posture outside 0 to 2 gets no inset.
    obj.params[kSlashInset] = posture >= 0 && posture <= 2 ? kInset[posture] : 0;
    // Example: player x 100 crouching gives inset 3 and x 122; with facing 1 it becomes 100 - 25 +
    // 3 = 78.
    obj.x = I16(p.x + 25 - obj.params[kSlashInset]);
    obj.y = I16(p.y + obj.params[kSlashOffsetY] - 1);
    if (obj.facing == 1) obj.x = I16(p.x - 25 + obj.params[kSlashInset]);
    // Removed when the player's cellY is 0 or its hp has run out.
    if (p.cellY == 0 || p.hp <= 0) obj.group = kDeadGroup;
}

// ----------------------------------------------------------------- knife

void InitKnife(GameObject& obj) {
    StartAttack(obj, 1);
    SetCell(obj, 176, 54, 15, 4);
    HitBoxIsSprite(obj);
    // Six pixels an update; a knife thrown left is moved back by its width, 15, so its right end
    // starts at the weapon point.
    if (ThrownRight(obj)) {
        obj.params[kKnifeSpeed] = 6;
        obj.facing = 0;
    } else {
        obj.params[kKnifeSpeed] = -6;
        obj.x = I16(obj.x - obj.width);
        obj.facing = 1;
    }
}

void UpdateKnife(GameObject& obj) {
    obj.MoveWithScroll(I16(obj.params[kKnifeSpeed]), 0);
    // Removed once x is below -31 or above 336.
    if (obj.x + 31 < 0 || obj.x - 16 > 320) obj.group = kDeadGroup;
}

// ------------------------------------------------------------------- axe

void InitAxe(GameObject& obj) {
    StartAttack(obj, 2);
    // Only the row is set here; UpdateAxe picks the column and size by phase.
    obj.cellY = 83;
    obj.y = I16(obj.y - 6);
    if (ThrownRight(obj)) {
        obj.params[kAxeSpeedX] = 3;
        obj.facing = 0;
    } else {
        obj.params[kAxeSpeedX] = -3;
        obj.x = I16(obj.x - 18);
        obj.facing = 1;
    }
    // With rise 4 the axe climbs 4 on the first update, then 3, 2 and 1 for four updates each,
    // rests for four, and then sinks 1 more on every fourth update.
    obj.params[kAxeRise] = PlayerCrouches() ? 3 : 4;
}

void UpdateAxe(GameObject& obj) {
    // It is never used up: it cuts through everything.
    obj.hp = I16(obj.power + 1);
    obj.MoveWithScroll(I16(obj.params[kAxeSpeedX]), 0);
    // The axe never turns, so this only follows the direction of the throw.
    const bool left = obj.params[kAxeSpeedX] < 0;
    // Four turns of a 16-frame spin; the shifts keep the turning picture
    // around one centre.
    switch (obj.params[kAxePhase]) {
        case 0:
            obj.y = I16(obj.y + 1);
            if (left) obj.x = I16(obj.x + 4);
            SetCell(obj, 196, obj.cellY, 14, 18);
            break;
        case 4:
            obj.x = I16(obj.x - 5);
            if (left) obj.x = I16(obj.x + 6);
            SetCell(obj, 160, obj.cellY, 18, 14);
            break;
        case 8:
            if (!left) obj.x = I16(obj.x + 4);
            obj.y = I16(obj.y - 5);
            SetCell(obj, 210, obj.cellY, 14, 18);
            break;
        case 12:
            if (!left) obj.x = I16(obj.x + 6);
            obj.x = I16(obj.x - 5);
            obj.y = I16(obj.y + 4);
            SetCell(obj, 178, obj.cellY, 18, 14);
            break;
        default: break;
    }
    HitBoxIsSprite(obj);
    obj.y = I16(obj.y - obj.params[kAxeRise]);
    // Taken after phases 0, 4, 8 and 12, giving the climb and fall traced in InitAxe.
    if (obj.params[kAxePhase] % 4 == 0) obj.params[kAxeRise] -= 1;
    obj.params[kAxePhase] = (obj.params[kAxePhase] + 1) % 16;
    // Tests a point 12 right and 11 down instead of the default 8 and 8.
    DiscardOffScreen(obj, obj.x + 12, obj.y + 11);
}

// ------------------------------------------------------------- boomerang

void InitBoomerang(GameObject& obj) {
    StartAttack(obj, 1);
    obj.y = I16(obj.y - 6);
    // Phase 4 is a multiple of 4, so the first update already slows it by one.
    obj.params[kBoomerangPhase] = 4;
    if (ThrownRight(obj)) {
        // Step 1 runs the phase forward one each update; 15, which is -1 modulo 16, runs it
        // backward for a throw to the left.
        obj.params[kBoomerangSpinStep] = 1;
        obj.params[kBoomerangSpeed] = 8;
        obj.params[kBoomerangSlowing] = 1;
    } else {
        obj.params[kBoomerangSpinStep] = 15;
        obj.params[kBoomerangSpeed] = -8;
        obj.params[kBoomerangSlowing] = -1;
        obj.x = I16(obj.x - 16);
    }
}

void UpdateBoomerang(GameObject& obj) {
    obj.MoveWithScroll(I16(obj.params[kBoomerangSpeed]), 0);
    if (obj.params[kBoomerangSpeed] == 0) {
        // The turn: the spin reverses.
        obj.params[kBoomerangSpinStep] = (obj.params[kBoomerangSpinStep] + 14) % 28;
        // Phase 12 is a multiple of 4, so this same update takes the first step of the return.
        obj.params[kBoomerangPhase] = 12;
    }
    // Speed changes only while its magnitude is 8 or less, so a right throw goes 8 down to 0, then
    // -1 to -9, and returns at 9.
    if (obj.params[kBoomerangPhase] % 4 == 0 && std::abs(obj.params[kBoomerangSpeed]) <= 8)
        obj.params[kBoomerangSpeed] -= obj.params[kBoomerangSlowing];
    const bool left = obj.params[kBoomerangSpeed] < 0;
    const bool right = obj.params[kBoomerangSpeed] > 0;
    switch (obj.params[kBoomerangPhase]) {
        case 0:
            obj.facing = 0;
            obj.x = I16(obj.x + 7);
            if (left) obj.y = I16(obj.y - 7);
            SetCell(obj, 212, 48, 9, 16);
            break;
        case 4:
            if (right) {
                obj.x = I16(obj.x - 7);
                obj.y = I16(obj.y + 7);
            }
            SetCell(obj, 224, 92, 16, 9);
            break;
        case 8:
            if (right) obj.y = I16(obj.y - 7);
            obj.facing = 1;
            SetCell(obj, 212, 48, 9, 16);
            break;
        case 12:
            if (left) obj.x = I16(obj.x - 7);
            SetCell(obj, 224, 83, 16, 9);
            break;
        default: break;
    }
    HitBoxIsSprite(obj);
    obj.params[kBoomerangPhase] =
        (obj.params[kBoomerangPhase] + obj.params[kBoomerangSpinStep]) % 16;
    DiscardOffScreen(obj);
    const GameObject& p = Player();
    // Its whole sprite is tested against the player's hit box, so any touch of the picture catches
    // it.
    if (RectOverlap(obj.x, obj.y, I16(obj.x + obj.width), I16(obj.y + obj.height),
                    I16(p.x + p.hitX), I16(p.y + p.hitY), I16(p.x + p.hitX + p.hitWidth),
                    I16(p.y + p.hitY + p.hitHeight))) {
        obj.group = kDeadGroup;  // caught
    }
}

// ------------------------------------------------------- fire bottle

void InitFireBottle(GameObject& obj) {
    StartAttack(obj, 1);
    SetCell(obj, 240, 85, 16, 16);
    // A one-pixel inset gives a 14 by 14 hit box.
    obj.hitX = obj.hitY = 1;
    obj.hitWidth = obj.hitHeight = 14;
    obj.y = I16(obj.y - 6);
    // Rises 6 an update at first; speedY grows by 1 every second update, reaching 0 at age 12 and
    // then falling.
    obj.params[kBottleSpeedY] = -6;
    if (ThrownRight(obj)) {
        obj.params[kBottleSpeedX] = 3;
        obj.facing = 0;
    } else {
        obj.params[kBottleSpeedX] = -3;
        obj.x = I16(obj.x - obj.width);
        obj.facing = 1;
    }
}

void UpdateFireBottle(GameObject& obj) {
    const int x1 = obj.x + obj.hitX, y1 = obj.y + obj.hitY;
    if (HitMapHorizontal(I16(x1), I16(y1), I16(x1 + obj.hitWidth), I16(y1 + obj.hitHeight), 2) >
            0 &&
        obj.group != kDeadGroup) {
        // The values after the size fill params from slot 0, so each burst starts at age 0 with
        // speed 6 to the right or left.
        CreateObject(kKindFireBurst, I16(obj.x + 5), I16(obj.y + 4), 6, 7, 0, 6);
        CreateObject(kKindFireBurst, I16(obj.x + 5), I16(obj.y + 4), 6, 7, 0, -6);
        obj.hp = 0;
    } else {
        obj.MoveWithScroll(I16(obj.params[kBottleSpeedX]), I16(obj.params[kBottleSpeedY]));
        // Cell 240 while rising or at the top, 256 once speedY is 1 or more.
        obj.cellX = obj.params[kBottleSpeedY] < 1 ? 240 : 256;
        obj.params[kBottleAge] += 1;
        if (obj.params[kBottleAge] % 2 == 0) obj.params[kBottleSpeedY] += 1;
    }
    DiscardOffScreen(obj);
}

void InitFireBurst(GameObject& obj) { StartAttack(obj, 1); }

void UpdateFireBurst(GameObject& obj) {
    obj.MoveWithScroll(I16(obj.params[kFireBurstSpeedX]), 0);
    // Even ages 0 to 6 grow the flame from 6 by 7 to 16 by 18, shifting up and left so it grows
    // around its spot; odd ages keep the last picture.
    switch (obj.params[kFireBurstAge]) {
        case 0:
            SetCell(obj, 219, 72, 6, 7);
            obj.x = I16(obj.x - 3);
            obj.y = I16(obj.y - 2);
            break;
        case 2:
            SetCell(obj, 236, 69, 8, 11);
            obj.x = I16(obj.x - 1);
            obj.y = I16(obj.y - 2);
            break;
        case 4:
            SetCell(obj, 304, 101, 12, 15);
            obj.x = I16(obj.x - 2);
            obj.y = I16(obj.y - 2);
            break;
        case 6:
            SetCell(obj, 304, 116, 16, 18);
            obj.x = I16(obj.x - 2);
            obj.y = I16(obj.y - 2);
            break;
        default:
            // Age 8 is reached on the ninth update.
            if (obj.params[kFireBurstAge] >= 8) obj.group = kDeadGroup;
            break;
    }
    HitBoxIsSprite(obj);
    obj.params[kFireBurstAge] += 1;
}

// --------------------------------------------------------------- bouncer

void InitBouncer(GameObject& obj) {
    StartAttack(obj, 1);
    // Only the size is fixed here; UpdateBouncer sets the cell every update.
    obj.width = obj.height = 16;
    obj.hitX = obj.hitY = 1;
    obj.hitWidth = obj.hitHeight = 14;
    obj.y = I16(obj.y - 6);
    if (ThrownRight(obj)) {
        obj.params[kBouncerSpeedX] = 5;
        obj.facing = 0;
    } else {
        obj.params[kBouncerSpeedX] = -5;
        obj.x = I16(obj.x - 16);
        obj.facing = 1;
    }
    // A crouching throw starts level, a standing one with a small upward push.
    obj.params[kBouncerSpeedY] = PlayerCrouches() ? 0 : -1;
}

void UpdateBouncer(GameObject& obj) {
    obj.MoveWithScroll(I16(obj.params[kBouncerSpeedX]), I16(obj.params[kBouncerSpeedY]));
    const int left = obj.x + obj.hitX, top = obj.y + obj.hitY;
    const int right = left + obj.hitWidth, bottom = top + obj.hitHeight;
    const int middle = top + obj.hitHeight / 2;
    // Only the leading edge from the top to the middle is tested, so solid ground touching only
    // the lower half does not count as a wall.
    const bool wall = obj.params[kBouncerSpeedX] > 0 ? Solid(right, top, right, middle)
                                                     : Solid(left, top, left, middle);
    if (wall) {
        obj.params[kBouncerSpeedX] = -obj.params[kBouncerSpeedX];
        obj.params[kBouncerWalls] += 1;
        if (obj.params[kBouncerWalls] == 4) obj.hp = 0;  // breaks on its fourth wall
        // Facing flips together with the speed.
        obj.facing = I16(obj.facing == 0 ? 1 : 0);
    } else if (Solid(left, bottom, right, bottom)) {
        obj.params[kBouncerSpeedY] = -1;  // a hop
    }
    // Frames 0 to 2 use x 272, 288 and 304 in row 85; frame 3 uses a cell elsewhere on the sheet.
    if (obj.params[kBouncerFrame] == 3) {
        obj.cellX = 255;
        obj.cellY = 48;
    } else {
        obj.cellX = I16(272 + 16 * obj.params[kBouncerFrame]);
        obj.cellY = 85;
    }
    obj.params[kBouncerAge] += 1;
    // Every third update the picture advances and speedY grows by 1, up to 6.
    if (obj.params[kBouncerAge] % 3 == 0) {
        obj.params[kBouncerFrame] = (obj.params[kBouncerFrame] + 1) % 4;
        if (obj.params[kBouncerSpeedY] < 6) obj.params[kBouncerSpeedY] += 1;
    }
    DiscardOffScreen(obj);
}

}  // namespace morvane
