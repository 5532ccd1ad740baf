// The player: walking, crouching, jumping, attacks, knock-back, slot
// switching and the view scroll, one fixed sequence of steps per frame.

#include "kinds/Player.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/Input.h"
#include "app/Resources.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

int HitLeft(const GameObject& p) { return p.x + p.hitX; }
int HitTop(const GameObject& p) { return p.y + p.hitY; }
int HitRight(const GameObject& p) { return p.x + p.hitX + p.hitWidth; }
int HitBottom(const GameObject& p) { return p.y + p.hitY + p.hitHeight; }

// Tests a vertical line at x from the hit box top to one pixel above its bottom, so the floor
// under the feet does not count as a wall.
bool SideBlocked(const GameObject& p, int x) {
    return HitMapSegment(I16(x), I16(HitTop(p)), I16(x), I16(HitBottom(p) - 1), 3) < 0;
}
// Probes 2 px beyond the hit box, so the player stops short of the wall.
bool RightBlocked(const GameObject& p) { return SideBlocked(p, HitRight(p) + 2); }
bool LeftBlocked(const GameObject& p) { return SideBlocked(p, HitLeft(p) - 2); }
bool HeadBlocked(const GameObject& p) {
    return HitMapSegment(I16(HitLeft(p)), I16(HitTop(p)), I16(HitRight(p)), I16(HitTop(p)), 2) < 0;
}
bool FeetBlocked(const GameObject& p) {
    return HitMapSegment(I16(HitLeft(p)), I16(HitBottom(p)), I16(HitRight(p)), I16(HitBottom(p)),
                         2) < 0;
}

// Only the held state is checked. A fresh press is tested with NewlyPressed instead.
bool Held(uint32_t mask) { return (inputState & mask) != 0; }

void KnockBack(GameObject& p) {
    // The hurt player only jumps: the JUMP mask replaces the whole input.
    inputState = GameSettings.jumpMask;
    p.params[kPlayerRise] /= 2;
    // This only runs while hurt is above 40, so the push is at least 1. A hurt of 60 gives 3, and
    // it shrinks to 1 as the counter falls.
    const int push = (p.params[kPlayerHurt] - 30) / 10;
    // Facing 1 means facing left, so the push always goes opposite the facing, and only if that
    // side is clear.
    if (p.facing == 1 && !RightBlocked(p)) {
        p.MovePlayer(I16(push), 0);
    } else if (p.facing == 0 && !LeftBlocked(p)) {
        p.MovePlayer(I16(-push), 0);
    }
}

void Land(GameObject& p) {
    p.params[kPlayerFall] = p.params[kPlayerPosture] = p.params[kPlayerRise] = 0;
    // On a tile the feet snap up onto the tile grid; a platform places the
    // player itself.
    if (p.params[kPlayerSupport] == 0) p.MovePlayer(0, I16(-((scrollY + p.y) % 16)));
    // A jump starts only from the ground and not during an attack. The 1 px lift clears the feet
    // before the next frame's checks.
    if (NewlyPressed(GameSettings.jumpMask) && p.params[kPlayerAttack] == 0) {
        p.params[kPlayerRise] = 8;
        p.MovePlayer(0, -1);
    } else if (p.cellY != 96 && (p.cellY == 48 || Held(kInputDown))) {
        // A crouching attack keeps the crouch; a standing one prevents it.
        p.params[kPlayerPosture] = kPlayerCrouching;
        // The crouch hit box still ends at 48 and only its top drops.
        p.hitY = 18;
        p.hitHeight = 30;
    }
}

void StepAttack(GameObject& p) {
    int32_t& timer = p.params[kPlayerAttack];
    if (timer == 0 && NewlyPressed(GameSettings.attackMask)) {
        timer = 1;
        PlaySE(soundEffects[kSeAttack]);
    } else if (timer > 11) {
        timer = 0;
    } else if (timer > 0) {
        timer += 1;
        if (timer == 9) {
            static const int kSpawnY[3] = {22, 32, 18};
            // The posture picks the throw height, so it must be 0, 1 or 2 for this table.
            p.params[kPlayerWeaponY] = kSpawnY[p.params[kPlayerPosture]];
            const int w = weaponSlots[selectedSlot];
            // An empty or unknown slot value throws nothing.
            if (IsWeaponNumber(w)) {
                // Spawns 28 px in when facing right and 4 px in when facing left.
                CreateObject(static_cast<int8_t>(w), I16(p.facing == 0 ? p.x + 28 : p.x + 4),
                             I16(p.y + p.params[kPlayerWeaponY]), 0, 0);
            }
        }
    }
}

void Walk(GameObject& p) {
    const bool attacking = p.params[kPlayerAttack] > 0;
    const bool crouching = p.params[kPlayerPosture] == kPlayerCrouching;
    const bool inAir = p.params[kPlayerPosture] == kPlayerInAir;
    const bool right = Held(kInputRight);
    // With both directions held, right wins.
    if (!right && !Held(kInputLeft)) {
        p.params[kPlayerWalk] = 0;
        return;
    }
    // The facing is locked during an attack.
    if (!attacking) p.facing = right ? 0 : 1;
    const bool blocked = right ? RightBlocked(p) : LeftBlocked(p);
    // Crouching or a grounded attack pins the player in place. An attack in the air still lets it
    // steer.
    if (!crouching && (!attacking || inAir) && !blocked) {
        p.MovePlayer(right ? 2 : -2, 0);
        p.params[kPlayerWalk] += 1;
    } else {
        p.params[kPlayerWalk] = 0;
    }
}

void SwitchSlot(int step) {
    // Skips empty slots; with every slot empty the selection stays.
    for (int k = 1; k <= 3; ++k) {
        // A step of 2 moves back one slot, modulo 3. For example, from slot 0 it tries slots 2, 1
        // and then 0, and at k = 3 it lands back on the start.
        const int s = (selectedSlot + step * k) % 3;
        if (weaponSlots[s] != 0) {
            selectedSlot = static_cast<uint8_t>(s);
            return;
        }
    }
}

void ChooseCell(GameObject& p) {
    const int posture = p.params[kPlayerPosture];
    if (p.params[kPlayerHurt] > 40) {
        p.cellX = 288;
        p.cellY = 0;
    } else if (p.params[kPlayerAttack] > 0) {
        // Attack timer 1 to 4 shows column 0, 5 to 8 shows 32, and 9 to 12 shows 64.
        p.cellX = I16(32 * ((p.params[kPlayerAttack] - 1) / 4));
        p.cellY = posture == kPlayerInAir ? 144 : posture == kPlayerCrouching ? 48 : 96;
    } else if (posture == kPlayerInAir) {
        p.cellX = 64;
        p.cellY = 0;
    } else if (posture == kPlayerCrouching) {
        p.cellX = 32;
        p.cellY = 0;
    } else if (p.params[kPlayerWalk] > 0) {
        // Six walking frames, each shown for four updates.
        p.cellX = I16(96 + 32 * ((p.params[kPlayerWalk] / 4) % 6));
        p.cellY = 0;
    } else {
        p.cellX = p.cellY = 0;
    }
}

}  // namespace

// Never below 1, so a zero or negative setting cannot start the player dead.
int16_t PlayerStartHp() { return GameSettings.startHp > 0 ? GameSettings.startHp : 1; }

void UpdateScroll(GameObject& player) {
    const int mapPixelsW = mapWidth * kTileSize;
    const int mapPixelsH = mapHeight * kTileSize;
    scrollMode = 0;
    const int px = scrollX + player.x;
    // Mode 2 marks the player near the left or right map edge. Adding 1 marks it near the top or
    // bottom edge.
    if (px <= 144 || px >= mapPixelsW - 176) scrollMode = 2;
    const int py = scrollY + player.y;
    if (py <= 96 || py >= mapPixelsH - 144) scrollMode += 1;

    if (scrollX < 0) {
        // This adds back the part of this frame's scroll that the clamp removes, so the player
        // moves on screen instead of the view moving past the edge.
        player.x = static_cast<int16_t>(player.x + scrollX - frameScrollX);
        scrollX = 0;
    } else if (scrollX > mapPixelsW - 320) {
        player.x = static_cast<int16_t>(player.x + scrollX - frameScrollX);
        scrollX = static_cast<int16_t>(scrollX / 16 * 16);
    }
    if (scrollY < 0) {
        player.y = static_cast<int16_t>(player.y + scrollY - frameScrollY);
        scrollY = 0;
    } else if (scrollY > mapPixelsH - 240) {
        player.y = static_cast<int16_t>(player.y + scrollY - frameScrollY);
        scrollY = static_cast<int16_t>(scrollY / 16 * 16);
    }

    // The hit box stays inside 1 to 319 px of the screen.
    if (player.x + player.hitX < 0) {
        player.x = static_cast<int16_t>(1 - player.hitX);
    } else if (player.x + player.hitX + player.hitWidth > 320) {
        player.x = static_cast<int16_t>(319 - player.hitX - player.hitWidth);
    }
}

void InitPlayer(GameObject& p) {
    p.group = kGroupPlayer;
    p.hp = PlayerStartHp();
    p.facing = 0;
    p.cellX = p.cellY = 0;
    // Clears every slot, including the rise, fall, hurt and support values.
    for (int32_t& v : p.params) v = 0;
}

void UpdatePlayer(GameObject& p) {
    // The player counts as in the air unless Land decides otherwise this frame. The hit box is
    // rebuilt too, because landing and airborne frames both reshape it.
    p.params[kPlayerPosture] = kPlayerInAir;
    p.hitX = 8;
    p.hitY = 8;
    p.hitWidth = 16;
    p.hitHeight = 40;
    frameScrollX = scrollX;
    frameScrollY = scrollY;

    if (p.hp > PlayerStartHp()) p.hp = PlayerStartHp();
    // Decreases on every frame, so it goes below 0 once it runs out.
    p.params[kPlayerHurt] -= 1;

    if (p.hp <= 0) {
        scrollLock = 0;
        // The group change makes sure only one dying player is spawned.
        if (p.group != kGroupZone) {
            CreateObject(kKindDyingPlayer, p.x, p.y, 32, 48);
            p.group = kGroupZone;  // neither drawn nor touched
        }
    } else {
        if (p.params[kPlayerHurt] > 40) KnockBack(p);
        // Falling below 300 sets hp to 0, and the death branch above runs on the next update.
        if (p.y > 300) {
            p.hp = 0;
            PlaySE(soundEffects[kSeDamage]);
        }
        // Releasing JUMP ends the rise.
        if (p.params[kPlayerRise] > 0 && Held(GameSettings.jumpMask)) {
            p.MovePlayer(0, I16(-p.params[kPlayerRise]));
            // The rise shrinks by 1 every other air frame. For example, 8 takes about 16 frames to
            // run out if jump stays held.
            p.params[kPlayerRise] -= p.params[kPlayerAirTime] % 2;
        } else {
            p.params[kPlayerRise] = 0;
        }
        if (p.params[kPlayerRise] > 0 && HeadBlocked(p)) {
            p.params[kPlayerFall] = 1;
            p.params[kPlayerRise] = 0;
        }
        if (p.params[kPlayerRise] == 0 && (FeetBlocked(p) || p.params[kPlayerSupport] != 0)) {
            Land(p);
        } else {
            // In the air the hit box shrinks 2 px at the top and 2 px at the bottom.
            p.hitY -= 2;
            p.hitHeight -= 4;
        }
        StepAttack(p);
        if (p.params[kPlayerRise] < 1) {
            p.MovePlayer(0, I16(p.params[kPlayerFall]));
            // Fall speed grows by 1 every other air frame and tops out at 7.
            if (p.params[kPlayerFall] <= 6) p.params[kPlayerFall] += p.params[kPlayerAirTime] % 2;
        }
        p.params[kPlayerAirTime] =
            p.params[kPlayerPosture] == kPlayerInAir ? p.params[kPlayerAirTime] + 1 : 0;
        Walk(p);
        // A support of 0 means none. A lift sets it again on each frame it carries the player.
        if (p.params[kPlayerSupport] > 320) p.params[kPlayerSupport] = 0;
        // Moves the player sideways by the lift's speed.
        p.MovePlayer(I16(p.params[kPlayerSupport]), 0);
        if (NewlyPressed(GameSettings.weaponLMask)) {
            SwitchSlot(2);
        } else if (NewlyPressed(GameSettings.weaponRMask)) {
            SwitchSlot(1);
        }
        ChooseCell(p);
    }

    // Cleared so that a support only lasts for the frame after whatever set it.
    p.params[kPlayerSupport] = 0;
    UpdateScroll(p);
}

void ResetPlayer() {
    GameObject& player = Player();
    // Init clears the state first, then the spawn position and sheets are applied on top.
    player.Init();
    player.x = 16;
    player.y = 128;
    player.graph = spriteSheet;
    HeldWeapon().graph = spriteSheet;
}

}  // namespace morvane
