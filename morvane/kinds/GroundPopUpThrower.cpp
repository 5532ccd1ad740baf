// A pop-up thrower that opens the floor under its feet when it appears, so
// that it can rise out of it.
#include "kinds/GroundPopUpThrower.h"
#include "kinds/Throwers.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "stage/TileMap.h"

namespace morvane {
namespace {

// Division rounded down, also for points above or left of the map.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

void InitGroundPopUpThrower(GameObject& t) {
    InitPopUpThrower(t);
    const int row = FloorDiv(scrollY + t.y + t.height - 8, kTileSize);
    // SetMapTile skips cells outside the map, so a thrower near an edge
    // clears only what lies inside.
    SetMapTile(row, FloorDiv(scrollX + t.x + 6, kTileSize), 0);
    SetMapTile(row, FloorDiv(scrollX + t.x + 18, kTileSize), 0);
    t.kind = kKindPopUpThrower;
}

}  // namespace morvane
