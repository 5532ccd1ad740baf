// The diver hides until the player comes near, shows itself for half a
// second, then swoops down towards the player's side and climbs away over
// the top of the screen.
#include "kinds/Divers.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"

namespace morvane {
namespace {

constexpr int kShowFrames = 30;

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void InitDiver(GameObject& d) {
    d.group = kGroupZone;  // not drawn and harmless until it shows itself
    d.hp = 1;
    d.power = 2;
    d.cellX = 232;
    d.cellY = 151;
}

void UpdateDiver(GameObject& d) {
    d.MoveWithScroll(I16(d.params[kDiverSpeedX]), I16(d.params[kDiverSpeedY]));
    const GameObject& p = Player();
    switch (d.params[kDiverState]) {
        case kDiverHidden:
            d.group = kGroupZone;
            if (p.x + 16 > d.x - 116 && p.x + 16 < d.x + 124) d.params[kDiverState] = kDiverShowing;
            break;
        case kDiverShowing:
            d.group = kGroupOverlay;
            d.facing = p.x + 12 > d.x ? 0 : 1;
            d.params[kDiverTimer] += 1;
            if (d.params[kDiverTimer] > kShowFrames) {
                d.params[kDiverState] = kDiverDiving;
                d.group = kGroupEnemy;
                d.cellX = 240;
                d.width = d.hitWidth = 24;
                d.height = d.hitHeight = 12;
                d.x = I16(d.x - 8);
                d.y = I16(d.y - 3);
                d.params[kDiverSpeedX] = 3 * (1 - 2 * d.facing);
                d.params[kDiverSpeedY] = 5;
            }
            break;
        case kDiverDiving:
            d.params[kDiverTimer] += 1;
            // The climb steepens by one every six frames.
            if (d.params[kDiverTimer] % 3 == 0) d.params[kDiverSpeedY] -= d.params[kDiverTimer] % 2;
            d.cellY = I16(144 + 12 * ((d.params[kDiverTimer] / 4) % 2));
            break;
        default: break;
    }
    if (d.y + 24 < 0) d.group = kDeadGroup;
}

}  // namespace morvane
