// The crushing block that falls from where it was made to the first tile
// below and climbs back, and the chain it hangs from.
#include "kinds/Crushers.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

constexpr int8_t kCrusherPower = 6;

int16_t I16(int v) { return static_cast<int16_t>(v); }

void SetUpCrusher(GameObject& c) {
    c.group = kGroupEnemyShot;
    c.cellX = 160;
    c.cellY = 256;
    c.power = kCrusherPower;
    c.params[kCrusherTop] = c.y;
}

}  // namespace

void InitCrusher(GameObject& c) { SetUpCrusher(c); }

void InitFastCrusher(GameObject& c) {
    SetUpCrusher(c);
    c.params[kCrusherExtra] = 1;
    c.kind = kKindCrusher;
}

void UpdateCrusher(GameObject& c) {
    if (c.params[kCrusherAge] == 0) {
        CreateObject(kKindCrusherChain, I16(c.x + 24), I16(c.y - 16), 16, 16, 0, 0, 0, 0, 0,
                     ObjectRef(&c));
    }
    c.MoveWithScroll(0, I16(c.params[kCrusherSpeed]));
    // The top of travel is the screen y the crusher had when it was made.
    if (c.y <= c.params[kCrusherTop]) {
        c.params[kCrusherSpeed] = 2 + c.params[kCrusherExtra];
    } else if (GetMapTile(I16(c.x + 8), I16(c.y + c.height)) != 0) {
        c.params[kCrusherSpeed] = -1 - c.params[kCrusherExtra];
    }
    c.params[kCrusherAge] += 1;
}

void InitCrusherChain(GameObject& ch) {
    ch.group = kGroupOverlay;
    ch.cellX = 144;
    ch.cellY = 240;
}

void UpdateCrusherChain(GameObject& ch) {
    if (ch.group == kDeadGroup) return;
    const GameObject* crusher = ResolveObjectRef(ch.params[kChainCrusher]);
    if (crusher == nullptr) {
        // Its crusher has gone: a chain alone hangs from nothing.
        ch.group = kDeadGroup;
        return;
    }
    ch.MoveWithScroll(0, 0);
    // Reaches 4 pixels into the crusher.
    ch.height = I16(crusher->y - ch.y + 4);
    ch.cellY = I16(240 + ch.params[kChainCrawl] % 4);
    ch.params[kChainCrawl] += 1;
}

}  // namespace morvane
