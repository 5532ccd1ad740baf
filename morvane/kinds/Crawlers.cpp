// The wall crawler: it creeps one pixel every second frame around the
// outside of the block it sits on, turning at corners.
#include "kinds/Crawlers.h"
#include "app/GameState.h"
#include "objects/GameObject.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

enum Probe { kBelowRow, kAboveRow, kLeftColumn, kRightColumn };

constexpr int kStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr int kLowestY = 1440;

// For each sense (0 clockwise, 1 counter-clockwise) and direction: where it
// turns when the first probe finds no tile (it went round an outer corner),
// else where it turns when the second probe finds one (it met a wall).
struct Turn {
    Probe whenFree;
    int freeTurn;
    Probe whenSolid;
    int solidTurn;
};
constexpr Turn kTurns[2][4] = {
    {{kBelowRow, kCrawlerDown, kRightColumn, kCrawlerUp},
     {kLeftColumn, kCrawlerLeft, kBelowRow, kCrawlerRight},
     {kAboveRow, kCrawlerUp, kLeftColumn, kCrawlerDown},
     {kRightColumn, kCrawlerRight, kAboveRow, kCrawlerLeft}},
    {{kAboveRow, kCrawlerUp, kRightColumn, kCrawlerDown},
     {kRightColumn, kCrawlerRight, kBelowRow, kCrawlerLeft},
     {kBelowRow, kCrawlerDown, kLeftColumn, kCrawlerUp},
     {kLeftColumn, kCrawlerLeft, kAboveRow, kCrawlerRight}},
};

int ProbeMap(const GameObject& c, Probe p) {
    const int x = c.x, y = c.y, w = c.width, h = c.height;
    switch (p) {
        case kBelowRow: return HitMapSegment(I16(x), I16(y + h + 1), I16(x + w), I16(y + h + 1), 2);
        case kAboveRow: return HitMapSegment(I16(x), I16(y - 1), I16(x + w), I16(y - 1), 2);
        case kLeftColumn: return HitMapSegment(I16(x - 1), I16(y), I16(x - 1), I16(y + h), 2);
        case kRightColumn:
            return HitMapSegment(I16(x + w + 1), I16(y), I16(x + w + 1), I16(y + h), 2);
    }
    return 0;
}

}  // namespace

void InitWallCrawler(GameObject& c) {
    c.group = kGroupEnemy;
    c.hp = 1;
    c.power = 2;
    c.cellY = 192;
    c.params[kCrawlerSense] = c.x >= 160 ? 1 : 0;
}

void UpdateWallCrawler(GameObject& c) {
    c.cellX = frameCounter % 12 < 6 ? 48 : 64;
    if (frameCounter % 2 != 0) {
        c.MoveWithScroll(0, 0);
        if (c.y > kLowestY) c.group = kDeadGroup;
        return;
    }
    const int sense = c.params[kCrawlerSense] != 0 ? 1 : 0;
    const int dir = c.params[kCrawlerDirection] & 3;
    c.MoveWithScroll(I16(kStep[dir][0]), I16(kStep[dir][1]));
    const Turn& t = kTurns[sense][dir];
    if (ProbeMap(c, t.whenFree) == 0) {
        c.params[kCrawlerDirection] = t.freeTurn;
    } else if (ProbeMap(c, t.whenSolid) < 0) {
        c.params[kCrawlerDirection] = t.solidTurn;
    }
}

}  // namespace morvane
