// The weapon of the selected slot, drawn in the player's hand: its picture
// follows the slot, its place follows the player's sprite cell.
#include "kinds/HeldWeapon.h"
#include "app/GameState.h"
#include "kinds/Player.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

void SetCell(GameObject& w, int cx, int cy, int width, int height) {
    w.cellX = I16(cx);
    w.cellY = I16(cy);
    w.width = I16(width);
    w.height = I16(height);
}

void ChooseCell(GameObject& w, bool attacking) {
    switch (weaponSlots[selectedSlot]) {
        case 1: SetCell(w, 101, 56, 24, 24); break;
        case 2: SetCell(w, 125, 56, 13, 13); break;
        case 3: SetCell(w, attacking ? 179 : 160, 64, 19, 19); break;
        case 4: SetCell(w, 198, 64, 10, 17); break;
        case 5: SetCell(w, 208 + 18 * (frameCounter % 2), 64, 18, 16); break;
        case 7: SetCell(w, attacking ? 262 : 244, 64, 18, 18); break;
        default: break;  // keeps the last picture
    }
}

// Where the hand is in each player cell, from the player's top-left corner.
// The attack rows show the weapon behind the player in their first frame,
// turned back in the second, and hide it while the thrown one flies.
void PlaceInHand(GameObject& w, const GameObject& p, int* ox, int* oy) {
    struct Hand {
        int dx, dy;
    };
    static const Hand kRow0[10] = {{4, 21}, {1, 33}, {2, 19}, {4, 21}, {2, 21},
                                   {0, 19}, {0, 20}, {2, 21}, {4, 20}, {-2, 19}};
    *ox = 0;
    *oy = 0;
    const int column = p.cellX / 32;
    if (p.cellY == 0) {
        if (p.cellX % 32 == 0 && column >= 0 && column < 10) {
            *ox = kRow0[column].dx;
            *oy = kRow0[column].dy;
        }
        return;
    }
    int top;  // the hand's height in this attack row
    switch (p.cellY) {
        case 48: top = 12; break;
        case 96: top = 0; break;
        case 144: top = -2; break;
        default: return;
    }
    static const int kFrontX[3] = {3, 6, 5};       // first frame, x
    static const int kBackEdge[3] = {13, 16, 15};  // second frame, turned
    const int row = p.cellY / 48 - 1;
    if (p.cellX == 0) {
        w.group = kGroupOverlay;
        *ox = kFrontX[row];
        *oy = top;
    } else if (p.cellX == 32) {
        w.facing = 1;
        *ox = kBackEdge[row] - w.width;
        *oy = top;
    } else if (p.cellX == 64) {
        *ox = 400;
    }
}

}  // namespace

void InitHeldWeapon(GameObject& w) { w.group = kGroupEffect; }

void UpdateHeldWeapon(GameObject& w) {
    const GameObject& p = Player();
    w.facing = 0;
    w.group = kGroupEffect;
    ChooseCell(w, p.params[kPlayerAttack] > 0);
    int ox, oy;
    PlaceInHand(w, p, &ox, &oy);
    if (p.facing == 1) {
        ox = 32 - ox - w.width;
        w.facing = I16(1 - w.facing);
    }
    if (p.hp <= 0) {
        w.x = 400;  // hidden during the death
    } else {
        w.x = I16(p.x + ox);
        w.y = I16(p.y + oy);
    }
}

}  // namespace morvane
