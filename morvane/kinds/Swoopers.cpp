// The swooper perches until the player or an attack comes near (or it is
// hurt), flies off, comes back from above the middle of the screen and
// hovers about its home x, dodging attacks and firing aimed shots.
#include "kinds/Swoopers.h"
#include "app/GameState.h"
#include "kinds/SignOf.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"

namespace morvane {
namespace {

// Runs the swooper as a three-state machine kept in its slots. Each update first faces it towards
// the player and rescans the attacks into the threat slot; then perching, taking off or hovering
// sets the speeds that the final MoveWithScroll applies. Perching ends on a threat, on hp below
// kFullHp, or when the player's centre is between 100 pixels left and 143 right of its x. Taking
// off climbs faster until the climb speed passes -30, then it reappears at (135, -80) to hover.
constexpr int kFullHp = 4;
constexpr int kWingsOpenCell = 236;    // 49 wide
constexpr int kWingsClosedCell = 285;  // 35 wide

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The scan starts at index 1 and keeps its index in a slot. An attack counts when its box overlaps
// the swooper's box grown by 32 pixels on each side and 16 above and below.
void ScanForAttacks(GameObject& s) {
    s.params[kSwooperThreat] = 0;
    for (s.params[kSwooperScan] = 1; s.params[kSwooperScan] < objectCount;
         ++s.params[kSwooperScan]) {
        const GameObject& a = *objectList[s.params[kSwooperScan]];
        if (a.group == kGroupAttack &&
            RectOverlap(a.x, a.y, I16(a.x + a.width), I16(a.y + a.height), I16(s.x - 32),
                        I16(s.y - 16), I16(s.x + s.width + 32), I16(s.y + s.height + 16))) {
            s.params[kSwooperThreat] = 1;
        }
    }
}

void TakeOff(GameObject& s) {
    s.cellX = kWingsOpenCell;
    s.cellY = 274;
    s.width = 49;
    s.x = I16(s.x - 3);
    // The climb speed grows by one only on even frames.
    if (frameCounter % 2 == 0) s.params[kSwooperSpeedY] -= 1;
    if (s.params[kSwooperSpeedY] < -30) {
        // Comes back from above the middle of the screen.
        s.params[kSwooperState] = kSwooperHovering;
        s.params[kSwooperSpeedY] = 0;
        s.x = 135;
        s.y = -80;
    }
}

void Hover(GameObject& s) {
    const int home = s.params[kSwooperHomeX];
    const int centre = s.x + s.width / 2;
    // It moves 2 pixels a frame towards home only while its centre is more than 16 pixels off. For
    // example, home 280 and centre 250 give a speed of +2.
    s.params[kSwooperSpeedX] =
        (centre - home > 16 || home - centre > 16) ? 2 * SignOf(home - s.x) : 0;
    if (s.params[kSwooperThreat] == 1 && s.params[kSwooperWingCount] > 10) {
        // Dodges to a new height.
        s.params[kSwooperWingCount] = 0;
        // The quadrupled speed is clamped to ±4 below. The new target height is 30 to 177.
        s.params[kSwooperSpeedY] *= 4;
        s.params[kSwooperTargetY] = RandomBelow(148) + 30;
    }
    if (frameCounter % 4 == 0) {
        if (s.y < s.params[kSwooperTargetY]) {
            s.params[kSwooperSpeedY] += 1;
        } else {
            s.params[kSwooperSpeedY] -= 1;
            // A shot fires when the speed drops to exactly zero while it is at or below the
            // target, checked every fourth frame. The shot's x depends on the wing picture and the
            // facing.
            if (s.params[kSwooperSpeedY] == 0) {
                const bool open = s.cellX == kWingsOpenCell;
                const int sx = open ? s.x + 36 - 31 * s.facing : s.x + 27 - 27 * s.facing;
                CreateObject(kKindAimedShot, I16(sx), I16(s.y + 4), 7, 7);
            }
        }
    }
    if (s.params[kSwooperSpeedY] > 4) s.params[kSwooperSpeedY] = 4;
    if (s.params[kSwooperSpeedY] < -4) s.params[kSwooperSpeedY] = -4;
    s.params[kSwooperWingCount] += 1;
    // The picture alternates every four hovering updates.
    s.cellX = I16((s.params[kSwooperWingCount] / 4) % 2 != 0 ? kWingsClosedCell : kWingsOpenCell);
    // The two wing pictures differ in width; x moves so the body stays put.
    const int shift = s.facing == 1 ? 5 : 9;
    // Comparing with the last cell adjusts the width and x only on the frame the picture changes.
    if (s.cellX != s.params[kSwooperLastCell]) {
        if (s.cellX == kWingsOpenCell) {
            s.width = 49;
            s.x = I16(s.x - shift);
        } else {
            s.width = 35;
            s.x = I16(s.x + shift);
        }
    }
    s.params[kSwooperLastCell] = s.cellX;
}

}  // namespace

void InitSwooper(GameObject& s) {
    s.group = kGroupEnemy;
    s.hp = kFullHp;
    s.power = 3;
    s.cellX = 160;
    s.cellY = 322;
    s.hitX = 8;
    s.params[kSwooperHomeX] = 280;
}

void UpdateSwooper(GameObject& s) {
    const GameObject& p = Player();
    s.facing = p.x < s.x + 5 ? 1 : 0;
    ScanForAttacks(s);
    switch (s.params[kSwooperState]) {
        case kSwooperPerched:
            if (s.params[kSwooperThreat] == 1 || s.hp < kFullHp ||
                (p.x + 16 > s.x - 100 && p.x + 16 < s.x + 143)) {
                s.params[kSwooperState] = kSwooperTakingOff;
                s.params[kSwooperSpeedX] = 6 * SignOf(s.x - p.x);  // away from the player
            }
            break;
        case kSwooperTakingOff: TakeOff(s); break;
        case kSwooperHovering: Hover(s); break;
        default: break;
    }
    // The hit width follows the picture: 33 with the wings open, 19 with them closed.
    s.hitWidth = I16(s.width - 16);
    s.MoveWithScroll(I16(s.params[kSwooperSpeedX]), I16(s.params[kSwooperSpeedY]));
}

}  // namespace morvane
