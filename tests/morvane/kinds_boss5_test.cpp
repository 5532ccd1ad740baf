// The fifth boss: the rising fire (view climb, its own climb, the kill
// line, the top of the screen, bringing in the crawler only into an empty
// room, sinking away), the head (set-up, its path through the states with
// the round-2 speed, hit costs, defeat and what follows), the segments
// (reflecting, their behaviour per phase, bursting in order) and the wall.
#include "kinds/Boss5.h"
#include "kinds/Items.h"
#include "kinds/Player.h"
#include "kinds/RisingFire.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class Boss5Test : public KindsTest {
protected:
    // 30 rows of map. The player is held at y 300, low in the room, unless a test moves it.
    void SetUp() override {
        KindsTest::SetUp();
        mapHeight = 30;
        HoldPlayer(150, 300);
    }
    // A play frame; the held player does not take the frame's scroll as its
    // own update would.
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frameScrollX = scrollX;
            frameScrollY = scrollY;
            Frame();
        }
    }
    // Returns the nth entry of a kind from index 2 up, counting nth down, or null if there are
    // fewer.
    static GameObject* Listed(int kind, int nth = 0) {
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kind && nth-- == 0) return objectList[i];
        }
        return nullptr;
    }
    static int ListedCount(int kind) {
        int n = 0;
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kind;
        return n;
    }
    // The fire spans the full 320 width from x 0, 64 high.
    static GameObject* Fire(int y = 200) { return Create(kKindRisingFire, 0, y, 320, 64); }
};

TEST_F(Boss5Test, FireTakesTheViewOverWithItsPictureAndSound) {
    StartWithSounds();
    scrollY = frameScrollY = 100;
    // Making the fire locks the scroll, loads its own graph and plays the burn sound.
    GameObject* f = Fire();
    EXPECT_EQ(f->group, kGroupEffect);
    EXPECT_EQ(scrollLock, 1);
    EXPECT_NE(f->graph, spriteSheet);
    EXPECT_EQ(f->cellX, 0);
    Finish();
    EXPECT_GE(FrameOf("LoadGraph graphics\\boss5.png"), 0) << log_;
    EXPECT_EQ(Played(), std::vector<std::string>{"sounds\\burn.ogg"});
}

TEST_F(Boss5Test, FireClimbsAloneThenWaitsThenClimbsWithTheView) {
    scrollY = frameScrollY = 100;
    Player().y = 100;
    GameObject* f = Fire(200);
    // From y 200 it rises one pixel every other update, to 160 after 80 updates.
    Step(80);
    EXPECT_EQ(f->y, 160) << "a pixel every other frame for 80 frames";
    EXPECT_EQ(scrollY, 100);
    Step(89);  // counter 80-168: it stands
    EXPECT_EQ(f->y, 160);
    EXPECT_EQ(scrollY, 100);
    Step(20);  // from 169 the view climbs on odd counts; the fire keeps its screen place
    // Twenty updates from count 169 hold ten odd counts, so the view rises from 100 to 90.
    EXPECT_EQ(scrollY, 90);
    EXPECT_EQ(f->y, 160);
    EXPECT_EQ(Player().y, 110) << "keeps its place in the map";
    // Its cell row switches between 0 and 64 every 8 counts.
    EXPECT_EQ(f->cellY, 64 * ((f->params[kFireTimer] / 8) % 2));
}

TEST_F(Boss5Test, ViewReachesTheTopTenFramesAfterCount170AtScroll5) {
    scrollY = frameScrollY = 5;
    Player().y = 0;
    GameObject* f = Fire(200);
    f->params[kFireTimer] = 170;
    // From count 170 the view climbs one pixel every other update: 5 down to 1 after nine updates
    // and 0 on the tenth.
    Step(9);
    EXPECT_EQ(scrollY, 1);
    Step(1);
    EXPECT_EQ(scrollY, 0);
    Step(20);
    EXPECT_EQ(scrollY, 0) << "never above the map";
}

TEST_F(Boss5Test, FireKillsAPlayerLessThan40AboveItAndStopsJumpsOutOfTheScreen) {
    StartWithSounds();
    scrollY = frameScrollY = 100;
    GameObject* f = Fire(200);
    f->params[kFireTimer] = 100;  // standing still
    // With the fire at 200, the player dies only when more than 40 below its top, y 160, is
    // reached.
    Player().y = 160;             // exactly 40 above: safe
    Step();
    EXPECT_EQ(Player().hp, 15);
    Player().y = 161;
    Step();
    EXPECT_EQ(Player().hp, 0);
    Step();  // already dead: no second sound
    Player().hp = 15;
    // A jump is stopped once the player is above y -32: at -33 the rise is cleared, at -32 it is
    // kept.
    Player().y = -33;
    Player().params[kPlayerRise] = 7;
    Step();
    EXPECT_EQ(Player().params[kPlayerRise], 0);
    Player().y = -32;
    Player().params[kPlayerRise] = 7;
    Step();
    EXPECT_EQ(Player().params[kPlayerRise], 7);
    Finish();
    EXPECT_EQ(Played(), (std::vector<std::string>{"sounds\\burn.ogg", "sounds\\damage.ogg"}));
}

TEST_F(Boss5Test, CrawlerArrivesOnlyIntoAnEmptyRoomAtTheTop) {
    StartWithSounds();
    Player().y = 100;
    GameObject* f = Fire(200);
    // The effect is not in an enemy group, yet its presence alone keeps the crawler out.
    GameObject* effect = Create(kInertKind, 10, 10, 5, 5);  // even an effect holds it back
    effect->group = kGroupEffect;
    Step(5);
    EXPECT_EQ(f->params[kFireBossArrived], 0);
    EXPECT_EQ(ListedCount(kKindBoss5), 0);
    effect->group = kDeadGroup;
    Step();  // removed, then the fire counts three objects
    EXPECT_EQ(f->params[kFireBossArrived], 1);
    // Three entries plus eleven segments plus the head.
    ASSERT_EQ(objectCount, 3 + 12);
    for (int k = 0; k < 11; ++k) {
        const GameObject* s = objectList[3 + k];
        const int i = 10 - k;  // created from i = 10 down to 0
        EXPECT_EQ(s->kind, kKindBoss5Segment);
        EXPECT_EQ(s->params[kSegmentIndex], i);
        EXPECT_EQ(s->params[kSegmentTurn], kBoss5Turns[i]);
        EXPECT_EQ(s->x, 291);
        // Each segment is 14 lower than the one before, starting at y 310.
        EXPECT_EQ(s->y, 310 + 14 * i - 2 * 0);  // phase 0 sets its rise for the next frame
        EXPECT_EQ(s->params[kSlotContact], kContactReflect);
        EXPECT_EQ(s->hitX, 2);
        EXPECT_EQ(s->hitWidth, 16);
        EXPECT_EQ(s->hitHeight, 20);
    }
    const GameObject* head = objectList[objectCount - 1];
    EXPECT_EQ(head->kind, kKindBoss5) << "the head is the last entry";
    EXPECT_EQ(head->x, 279);
    EXPECT_EQ(head->y, 280);
    EXPECT_EQ(head->hp, 30);
    EXPECT_EQ(head->params[kBoss5HitsLeft], 30);
    EXPECT_EQ(head->score, 15);
    EXPECT_EQ(head->power, 4);
    EXPECT_EQ(head->cellY, 384);
    EXPECT_EQ(head->facing, 1);
    EXPECT_EQ(bossHp, 30);
    // Fifty more updates bring no second head while the room is no longer empty.
    Step(50);
    EXPECT_EQ(ListedCount(kKindBoss5), 1) << "brought in once";
    Finish();
    EXPECT_EQ(Calls("pxtone_Tune_Load"),
              std::vector<std::string>{"pxtone_Tune_Load sounds\\boss.ptcop"});
}

// The head's path from its arrival: the states in order, where each is
// entered, how long the clinging lasts, and the leap's speed by round.
TEST_F(Boss5Test, HeadPathThroughItsStates) {
    // Each round starts from an empty list with the frame counter at 0, so the timings can be
    // compared between rounds.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ClearAllObjects();
        ResetWorld();
        HoldPlayer(150, 300);
        roundNumber = static_cast<uint8_t>(round);
        frameCounter = 0;
        GameObject* b = Create(kKindBoss5, 279, 280, 35, 40);
        std::vector<int> states{0};
        std::vector<std::pair<int, int>> where{{279, 280}};
        int clingFrames = 0, leapSpeed = 0;
        // Only changes of state are recorded, up to eight, with the place where each new state
        // began.
        for (int f = 0; f < 1600 && states.size() < 8; ++f) {
            const int was = b->params[kBoss5State];
            Step();
            // Published before the update's change of state.
            EXPECT_EQ(bossPhase, was);
            if (b->params[kBoss5State] == kBoss5Clinging) ++clingFrames;
            if (b->params[kBoss5State] != states.back()) {
                states.push_back(b->params[kBoss5State]);
                where.emplace_back(b->x, b->y);
                if (b->params[kBoss5State] == kBoss5Leaping) leapSpeed = b->params[kBoss5MoveX];
            }
        }
        ASSERT_GE(states.size(), 8u);
        EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 7),
                  (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));
        EXPECT_TRUE(states[7] == 1 || states[7] == 6);
        EXPECT_EQ(where[1], std::make_pair(279, 16));  // risen along the right side
        EXPECT_EQ(where[2], std::make_pair(272, 24));  // a top corner, after the loop
        EXPECT_EQ(where[4], std::make_pair(13, 175));  // dropped on the far side
        EXPECT_EQ(where[5].first, 13);
        EXPECT_LE(where[5].second, 16);
        // 260 updates in all are spent clinging over the recorded path.
        EXPECT_EQ(clingFrames, 260);
        // The leap's sideways speed doubles in round 2.
        EXPECT_EQ(leapSpeed, round == 1 ? -2 : -4);
        EXPECT_EQ(b->group, kGroupEnemy);
    }
}

TEST_F(Boss5Test, HeadCrawlLoopTouchesTheFloorLineAndTheSide) {
    GameObject* b = Create(kKindBoss5, 279, 16, 35, 40);
    b->params[kBoss5State] = kBoss5Crawling;
    int lowest = 0, leftmost = 400;
    // One crawl loop, capped at 400 updates, ending when the state changes.
    for (int f = 0; f < 400 && b->params[kBoss5State] == kBoss5Crawling; ++f) {
        Step();
        lowest = std::max<int>(lowest, b->y + b->height);
        leftmost = std::min<int>(leftmost, b->x);
        EXPECT_GE(b->y, 16);
    }
    // The head's bottom reaches 146 at most, and its top never goes above y 16.
    EXPECT_EQ(lowest, 146);
    EXPECT_LT(leftmost + 17, 48);
    EXPECT_EQ(b->params[kBoss5State], kBoss5Clinging);
}

TEST_F(Boss5Test, HeadHitCostsByAttackKind) {
    StartWithSounds();
    HoldPlayer(150, 300);
    GameObject* b = Create(kKindBoss5, 100, 60, 35, 40);
    // Bottles and bursts are reflected at no cost; knives, slashes and bouncers each cost one.
    const int attacks[] = {kKindFireBottle, kKindFireBurst, kKindKnife, kKindSlash, kKindBouncer};
    const int left[] = {30, 30, 29, 28, 27};
    for (int k = 0; k < 5; ++k) {
        b->params[kSlotContact] = attacks[k];
        Step();
        EXPECT_EQ(b->params[kBoss5HitsLeft], left[k]) << attacks[k];
        EXPECT_EQ(b->params[kSlotContact], kContactRecord);
    }
    // The bar takes the count a frame later.
    Step();
    EXPECT_EQ(bossHp, 27);
    Player().hp = 0;  // a dying player's attacks no longer count
    b->params[kSlotContact] = kKindKnife;
    Step();
    EXPECT_EQ(b->params[kBoss5HitsLeft], 27);
    Finish();
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"sounds\\reflect.ogg", "sounds\\reflect.ogg",
                                        "sounds\\hit.ogg", "sounds\\hit.ogg", "sounds\\hit.ogg"}));
}

TEST_F(Boss5Test, SegmentReflectsAttacksAndTakesNoDamage) {
    StartWithSounds();
    HoldPlayer(0, 300);
    // The last argument is the segment's index, 3 here.
    GameObject* s = Create(kKindBoss5Segment, 100, 100, 20, 22, 3);
    GameObject* knife = Create(kInertKind, 105, 105, 8, 8);
    knife->group = kGroupAttack;
    knife->hp = 5;
    knife->power = 3;
    // In the leaping phase the segment keeps still, so the knife stays on it.
    bossPhase = kBoss5Leaping;  // keeps still
    // One update builds the groups, which the direct collision pass needs.
    Step();                     // groups built
    CollideObjects();
    EXPECT_EQ(knife->hp, 3) << "loses twice the segment's hit points";
    EXPECT_EQ(s->hp, 1);
    Finish();
    EXPECT_EQ(Played(), std::vector<std::string>{"sounds\\reflect.ogg"});
}

TEST_F(Boss5Test, SegmentsStandInARowAndDropOnTwoBeats) {
    GameObject* even = Create(kKindBoss5Segment, 200, 60, 20, 22, 4);
    GameObject* odd = Create(kKindBoss5Segment, 200, 60, 20, 22, 5);
    bossPhase = kBoss5Clinging;
    Step();
    // Clinging lines them up 21 apart from x 45, by index.
    EXPECT_EQ(even->x, 45 + 21 * 4);
    EXPECT_EQ(odd->x, 45 + 21 * 5);
    EXPECT_EQ(even->params[kSegmentMoveY], 2) << "even ones drop at once (count 0)";
    EXPECT_EQ(odd->params[kSegmentMoveY], 0);
    Step(79);
    EXPECT_EQ(odd->params[kSegmentMoveY], 0);
    Step();
    EXPECT_EQ(odd->params[kSegmentMoveY], 2) << "odd ones 80 frames later";
    Step(100);
    // Both land at y 184 and stop.
    EXPECT_EQ(even->y, 184);
    EXPECT_EQ(odd->y, 184);
    EXPECT_EQ(even->params[kSegmentMoveY], 0);
}

TEST_F(Boss5Test, SegmentsRunToTheClimbedSideAndCrossInTheirTurn) {
    GameObject* s = Create(kKindBoss5Segment, 100, 175, 20, 22, 2);
    // A turn of 1 puts its crossing at frame 20 of every 220.
    s->params[kSegmentTurn] = 1;  // its turn: frame 20 of every 220
    bossPhase = kBoss5ClimbingLeft;
    Step(40);
    // Climbing the left side puts it at x 16, moving up 2 a frame.
    EXPECT_EQ(s->x, 16);
    EXPECT_EQ(s->params[kSegmentMoveY], -2);
    const int y = s->y;
    EXPECT_LT(y, 175) << "climbing";
    bossPhase = kBoss5Waiting;
    frameCounter = 10;
    Step();
    EXPECT_EQ(s->params[kSegmentMoveY], 0) << "climbing stops";
    const int wallY = s->y;
    Step(10);  // up to frame 20: its turn
    // In its turn it moves 4 a frame to the right and is lifted 4 above its wall height.
    EXPECT_EQ(s->params[kSegmentMoveX], 4);
    EXPECT_EQ(s->y, wallY - 4);
    Step(80);
    // Eighty updates later it stands at x 284, back at its wall height, marked as crossed.
    EXPECT_EQ(s->x, 284);
    EXPECT_EQ(s->y, wallY);
    EXPECT_EQ(s->params[kSegmentCrossed], 1);
    // Frame 240 is its turn again, 20 past 220, but a crossed segment stays put.
    frameCounter = 240;  // its turn again: crossed already
    Step(5);
    EXPECT_EQ(s->x, 284);
    EXPECT_EQ(s->params[kSegmentMoveX], 0);
    // Roaming: after 100 frames they climb again.
    bossPhase = kBoss5Roaming;
    // Roaming holds it still for 99 updates; it climbs again on the 100th.
    Step(98);
    EXPECT_EQ(s->params[kSegmentMoveY], 0);
    Step();
    EXPECT_EQ(s->params[kSegmentMoveY], -2);
}

TEST_F(Boss5Test, WallBreaksOnceTheCrawlingStarts) {
    StartWithSounds();
    // Rows 9 to 12 of columns 14 and 15; at 20 columns a row, row 9 column 14 is tile 194.
    for (int row = 9; row <= 12; ++row) {
        SetMapTile(row, 14, 45);
        SetMapTile(row, 15, 45);
    }
    GameObject* w = Create(kKindCrumblingWall, 224, 144, 32, 8);
    EXPECT_EQ(w->group, kGroupEnemyShot);
    EXPECT_EQ(w->power, 2);
    EXPECT_EQ(w->cellX, 224);
    EXPECT_EQ(w->cellY, 456);
    Step(10);
    EXPECT_EQ(w->group, kGroupEnemyShot) << "holds while the head enters";
    bossPhase = kBoss5Crawling;
    // The tiles break top to bottom, left before right in each row.
    const int order[] = {194, 195, 214, 215, 234, 235, 254, 255};
    std::vector<int> cleared;
    std::vector<std::pair<int, int>> booms;
    for (int f = 0; f < 40; ++f) {
        const int before = objectCount;
        Step();
        if (f == 0) {
            // On the first crawling update the wall turns into a zone and loses its contact.
            EXPECT_EQ(w->group, kGroupZone);
        }
        for (int index : order) {
            if (mapTiles[index] == 0 &&
                std::find(cleared.begin(), cleared.end(), index) == cleared.end()) {
                cleared.push_back(index);
            }
        }
        // Each breaking tile makes one burst at its centre: column 14, row 9 gives (232, 152).
        for (int i = before; i < objectCount; ++i) {
            if (objectList[i]->kind == kKindExplosion)
                booms.emplace_back(objectList[i]->x, objectList[i]->y);
        }
        // The wall is gone by the 37th update.
        if (f == 36) {
            EXPECT_EQ(w->group, kDeadGroup);
        }
    }
    EXPECT_EQ(cleared, std::vector<int>(std::begin(order), std::end(order)));
    ASSERT_EQ(booms.size(), 8u);
    EXPECT_EQ(booms[0], std::make_pair(232, 152));
    EXPECT_EQ(booms[1], std::make_pair(248, 152));
    EXPECT_EQ(booms[7], std::make_pair(248, 200));
    EXPECT_EQ(ListedCount(kKindCrumblingWall), 0);
    Finish();
    EXPECT_EQ(Played(), std::vector<std::string>(8, "sounds\\destroy.ogg"));
}

TEST_F(Boss5Test, DefeatBurstsTheBodyClosesThePitsSinksTheFireAndLeavesTheGoal) {
    // Away from the goal: touching it would clear the stage.
    HoldPlayer(20, 100);
    GameObject* f = Fire(200);
    Step();  // the crawler arrives
    ASSERT_EQ(f->params[kFireBossArrived], 1);
    GameObject* b = objectList[objectCount - 1];
    ASSERT_EQ(b->kind, kKindBoss5);
    // A shot already in play stays through the whole defeat.
    GameObject* shot = Create(kInertKind, 10, 10, 4, 4);  // a shot in play stays
    shot->group = kGroupEnemyShot;
    score[1] = 0;
    b->params[kBoss5HitsLeft] = 1;
    b->params[kSlotContact] = kKindKnife;
    const int32_t headSerial = b->serial;
    std::vector<int32_t> segmentSerials(11);
    // The serials are indexed by segment index, so the burst order below is checked by index and
    // not by list position.
    for (int k = 0; k < 11; ++k)
        segmentSerials[objectList[3 + k]->params[kSegmentIndex]] = objectList[3 + k]->serial;
    // Its last hit makes the head harmless and closes the pits. Tiles 280 to 282 and 297 to 299
    // are the first three and last three columns of row 14.
    Step();
    EXPECT_EQ(b->params[kBoss5State], kBoss5Dying);
    EXPECT_EQ(bossPhase, kBoss5Dying);
    EXPECT_EQ(b->power, 0);
    for (int index : {280, 281, 282, 297, 298, 299}) EXPECT_EQ(mapTiles[index], 52) << index;
    EXPECT_EQ(mapTiles[283], 0);
    // Looks objects up by serial, so an object is known to be gone when its serial no longer
    // appears in the list.
    auto listed = [](int32_t serial) {
        for (int i = 0; i < objectCount; ++i) {
            if (objectList[i]->serial == serial) return true;
        }
        return false;
    };
    std::vector<int> burstAt(11, -1);
    int fireGoneAt = -1, headGoneAt = -1;
    int headGroupsSeen = 0;
    for (int t = 1; t <= 200 && headGoneAt < 0; ++t) {
        Step();
        if (listed(headSerial)) headGroupsSeen |= 1 << b->group;
        for (int i = 0; i < 11; ++i) {
            if (burstAt[i] < 0 && !listed(segmentSerials[i])) burstAt[i] = t;
        }
        if (fireGoneAt < 0 && ListedCount(kKindRisingFire) == 0) fireGoneAt = t;
        if (headGoneAt < 0 && !listed(headSerial)) headGoneAt = t;
        EXPECT_EQ(shot->group, kGroupEnemyShot);
    }
    // Segments burst ten updates apart, from index 0 up.
    for (int i = 1; i < 11; ++i) EXPECT_EQ(burstAt[i] - burstAt[i - 1], 10) << i;
    // The head leaves 112 updates after the first burst.
    EXPECT_EQ(headGoneAt - burstAt[0], 112);
    EXPECT_EQ(headGroupsSeen, (1 << kGroupZone) | (1 << kGroupOverlay))
        << "flickers without contact";
    // The fire leaves before the head.
    EXPECT_GT(fireGoneAt, 0) << "sunk below the screen";
    EXPECT_LT(fireGoneAt, headGoneAt);
    const GameObject* goal = Listed(kKindItem);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->params[kItemCode], kItemStageGoal);
    EXPECT_EQ(goal->x, 152);
    EXPECT_EQ(goal->y, 64);
    EXPECT_EQ(ListedCount(kKindItem), 1) << "neither the head nor its segments drop";
    EXPECT_EQ(score[1], 15);
}

}  // namespace
