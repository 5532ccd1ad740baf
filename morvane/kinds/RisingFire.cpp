// The burning wall at the bottom of the fifth boss's tall room: it takes
// the view over, climbs the room with it and kills the player it catches;
// once the view is at the top and the room is empty it brings in the
// crawler, and it sinks away when the crawler dies. Its own picture.
#include "kinds/RisingFire.h"
#include "app/GameState.h"
#include "app/Resources.h"
#include "kinds/Boss5.h"
#include "kinds/Player.h"
#include "kit/DxLib.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

// Segment i crosses the arena in its turn kBoss5Turns[i] while the head waits.
const int32_t kBoss5Turns[kBoss5Segments] = {6, 10, 1, 8, 2, 4, 3, 0, 7, 5, 9};

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Frames of the fire's own climb before it waits for the view (80), and
// the last frame of that wait (168).
constexpr int kOwnClimb = 80;
constexpr int kViewClimb = 168;

// Only the player, the held weapon and the fire: the room is clear.
constexpr int kEmptyRoomCount = 3;

void BringInTheCrawler() {
    for (int i = kBoss5Segments - 1; i >= 0; --i) {
        CreateObject(kKindBoss5Segment, 291, I16(310 + 14 * i), 20, 22, i, 0, 0, 0, 0,
                     kBoss5Turns[i]);
    }
    CreateObject(kKindBoss5, 279, 280, 35, 40);
}

}  // namespace

void InitRisingFire(GameObject& f) {
    f.group = kGroupEffect;  // drawn over the player, no contact
    scrollLock = 1;
    f.graph = LoadGraph(kBoss5Picture, 0);
    PlaySE(soundEffects[kSeBurn]);
}

void UpdateRisingFire(GameObject& f) {
    GameObject& p = Player();
    const int t = f.params[kFireTimer];
    const bool odd = t % 2 != 0;
    if (scrollY > 0 && t > kViewClimb && odd) {
        // The view climbs a pixel; the player keeps its place in the map.
        scrollY = I16(scrollY - 1);
        p.y = I16(p.y + 1);
    }
    if (scrollY > 0 && odd && (t >= kViewClimb || t < kOwnClimb)) {
        f.MoveWithScroll(0, -1);
    } else {
        f.MoveWithScroll(0, 0);
    }
    f.params[kFireTimer] += 1;
    f.cellY = I16(64 * ((f.params[kFireTimer] / 8) % 2));
    if (p.y > f.y - 40 && p.hp > 0) {
        PlaySE(soundEffects[kSeDamage]);
        p.hp = 0;
    }
    // The player cannot jump out through the top of the screen.
    if (p.y < -32) p.params[kPlayerRise] = 0;
    if (f.params[kFireBossArrived] == 0 && scrollY == 0 && objectCount <= kEmptyRoomCount) {
        BringInTheCrawler();
        f.params[kFireBossArrived] = 1;
    } else if (f.params[kFireBossArrived] == 1 && bossPhase == kBoss5Dying) {
        f.y = I16(f.y + 1);
        if (f.y >= 240) f.group = kDeadGroup;
    }
}

}  // namespace morvane
