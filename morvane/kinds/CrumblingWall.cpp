// The block that bars the fifth boss's arena: once the crawling starts it
// stops hurting, vanishes, and its tiles break away one every 5 frames
// (columns 14 and 15 of rows 9 to 12 of the 20-tile-wide arena), each with
// an explosion on the tile's centre.
#include "kinds/CrumblingWall.h"
#include "app/GameState.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void InitCrumblingWall(GameObject& w) {
    w.group = kGroupEnemyShot;
    w.hp = 1;
    w.power = 2;
    w.cellX = 224;
    w.cellY = 456;
}

void UpdateCrumblingWall(GameObject& w) {
    w.MoveWithScroll(0, 0);
    // A wall discarded by a stage change stays discarded.
    if (bossPhase <= 0 || w.group == kDeadGroup) return;
    w.group = kGroupZone;  // no longer hurts, no longer drawn
    const int t = w.params[kWallTimer];
    if (t % 10 == 0) {
        SetMapTileAt(194 + 2 * t, 0);
        CreateObject(kKindExplosion, 232, I16(152 + 16 * (t / 10)), 1, 1, 0, 2);
    } else if (t % 10 == 5) {
        SetMapTileAt(185 + 2 * t, 0);
        CreateObject(kKindExplosion, 248, I16(152 + 16 * ((t - 5) / 10)), 1, 1, 0, 2);
    }
    if (t > 35) w.group = kDeadGroup;
    w.params[kWallTimer] += 1;
}

}  // namespace morvane
