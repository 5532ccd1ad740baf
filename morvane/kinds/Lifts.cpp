// The moving platform: it slides sideways, turns at any tile that is not
// empty, and carries the player whose feet are inside it.
#include "kinds/Lifts.h"
#include "kinds/Player.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

// The player's sprite top sits this far above a lift it stands on (its feet
// end one pixel inside the lift, so the carry holds from frame to frame).
constexpr int kRideOffset = 47;

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void InitLift(GameObject& l) {
    l.group = kGroupBackground;
    l.cellX = 80;
    l.cellY = 240;
    l.y = I16(l.y - 1);
    l.params[kLiftSpeed] = -1;
}

void UpdateLift(GameObject& l) {
    l.MoveWithScroll(I16(l.params[kLiftSpeed]), 0);

    GameObject& p = Player();
    const int footY = p.y + p.hitY + p.hitHeight;
    if (RectOverlap(l.x, l.y, I16(l.x + l.width), I16(l.y + l.height), I16(p.x + p.hitX),
                    I16(footY), I16(p.x + p.hitX + p.hitWidth), I16(footY)) == 1) {
        // The player's update carries the player by this speed next frame.
        p.params[kPlayerSupport] = l.params[kLiftSpeed];
        p.y = I16(l.y - kRideOffset);
    }

    if (GetMapTile(l.x, I16(l.y + 4)) != 0 || GetMapTile(I16(l.x + l.width), I16(l.y + 4)) != 0) {
        l.params[kLiftSpeed] = -l.params[kLiftSpeed];
    }
}

}  // namespace morvane
