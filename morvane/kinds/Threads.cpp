// The small crawler that drops on a thread when the player passes beneath
// it and climbs back, and the thread it hangs from (which the first boss
// also uses).
#include "kinds/Threads.h"
#include "app/GameState.h"
#include "objects/Chance.h"
#include "objects/Collision.h"
#include "objects/GameObject.h"
#include "objects/Kinds.h"
#include "objects/ObjectLists.h"
#include "stage/TileMap.h"

namespace morvane {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

constexpr int kCycleFrames = 60;
constexpr int kNoticeRange = 54;  // half the width of the strip below it that it watches

void Crawl(GameObject& d) {
    d.cellX = 109;
    d.width = 27;
    d.height = 13;
    d.hitWidth = 27;
    d.hitHeight = 11;
    int32_t& cycle = d.params[kDropperCycle];
    if (cycle < d.params[kDropperCrawlTime]) {
        d.cellY = I16(144 + 13 * ((cycle / 6) % 2));
        if (HitMapVertical(d.x, d.y, I16(d.x + d.width), I16(d.y + d.hitHeight), 3) > 0) {
            d.params[kDropperSpeed] = -d.params[kDropperSpeed];
            d.facing = I16((d.facing + 1) % 2);
        } else if (d.x + 27 > mapWidth * kTileSize) {
            // Its screen x against the map's width, as the stages expect.
            d.params[kDropperSpeed] = -2;
            d.facing = 1;
        }
        d.MoveWithScroll(I16(d.params[kDropperSpeed]), 0);
    } else {
        d.cellY = 144;
        if (cycle == d.params[kDropperCrawlTime]) d.params[kDropperCrawlTime] = RandomBelow(50);
        const int centre = Player().x + 16;
        if (centre > d.x + 13 - kNoticeRange && centre < d.x + 13 + kNoticeRange) {
            cycle = 0;
            d.params[kDropperState] = kDropperDrop;
            d.x = I16(d.x + 7);
            CreateObject(kKindThread, I16(d.x + 6), d.y, 1, 5, 0, 192, 192, 192, 1, ObjectRef(&d));
        }
        d.MoveWithScroll(0, 0);
    }
    cycle = (cycle + 1) % kCycleFrames;
}

}  // namespace

void InitThreadDropper(GameObject& d) {
    d.group = kGroupEnemy;
    d.hp = 1;
    d.power = 2;
    d.params[kDropperSpeed] = -2;
    d.params[kSlotContact] = kContactRecord;
    d.facing = 1;
}

void UpdateThreadDropper(GameObject& d) {
    // Discarded (a stage change): setting its group again would keep it.
    if (d.group == kDeadGroup) return;
    if (d.group == kGroupZone) {
        d.hp = 0;  // struck in an earlier update: removed with a burst, no drop
    } else if (d.params[kSlotContact] > 0) {
        // Any one attack: gone from sight and harmless at once, its score
        // paid now since it will not die as an enemy.
        d.group = kGroupZone;
        score[1] = static_cast<uint8_t>(score[1] + d.score);
        d.params[kDropperState] = kDropperStruck;
    }
    switch (d.params[kDropperState]) {
        case kDropperCrawl: Crawl(d); break;
        case kDropperDrop: {
            d.cellX = 96;
            d.cellY = 144;
            d.width = 13;
            d.height = 28;
            d.hitWidth = 13;
            d.hitHeight = 26;
            d.MoveWithScroll(0, 2);
            const int feet = d.y + d.hitHeight;
            if (HitMapSegment(d.x, I16(feet), I16(d.x + d.width), I16(feet), 2) < 0 ||
                feet >= mapHeight * kTileSize) {
                d.params[kDropperState] = kDropperClimb;
            }
            break;
        }
        case kDropperClimb:
            d.MoveWithScroll(0, -1);
            if (HitMapSegment(I16(d.x + 5), I16(d.y - 1), I16(d.x + d.width - 5), I16(d.y - 1), 2) <
                    0 ||
                d.y <= d.params[kDropperHomeY]) {
                d.params[kDropperState] = kDropperCrawl;
                d.x = I16(d.x - 7);
            }
            break;
        default: break;  // struck: not even kept in place
    }
}

void InitThread(GameObject& t) {
    t.group = kGroupColourBox;
    t.hp = 1;
}

void UpdateThread(GameObject& t) {
    t.MoveWithScroll(0, 0);
    const GameObject* holder = ResolveObjectRef(t.params[kThreadHolder]);
    const int state = holder != nullptr ? holder->params[kThreadHolderState] : -1;
    if (state == kDropperDrop) {
        t.height = I16(t.height + 2);
    } else if (state == kDropperClimb) {
        t.height = I16(t.height - 1);
    } else {
        t.group = kDeadGroup;  // its holder crawls or walks again, or is gone
    }
}

}  // namespace morvane
