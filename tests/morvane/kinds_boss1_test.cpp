// The first boss and the thread droppers frame by frame: set-up, the
// dropper's crawl, drop and climb with its thread, a struck dropper, the
// boss's walk, spit, thread descent with two shots on the climb, its hit
// costs, the droppers it calls, its death in its own area and elsewhere,
// the drop and its splashes, and a drawn frame of the fight.
#include "kinds/Boss1.h"
#include "kinds/Items.h"
#include "kinds/Threads.h"
#include "kinds_boss1_fixture.h"
#include "music_scene_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::BossTest;

namespace {

// Stage 7 is the first boss's own area. There it gets 30 life and 15 score, calls thread droppers,
// sets the boss bar and leaves a goal when beaten. Stage 8 stands for any other area, with 24 life
// and 12 score.
constexpr int kArea1Stage = 7;
constexpr int kArea2Stage = 8;

class Boss1Test : public BossTest {
protected:
    // Ceiling rows 0-1, floor from y 208.
    static void Room() {
        SolidRow(0);
        SolidRow(1);
        SolidRow(13);
        SolidRow(14);
    }
    // currentStage is set before CreateObject because the boss's set-up reads the stage to choose
    // its life and score.
    static GameObject* MakeBoss(int stage) {
        currentStage = static_cast<uint8_t>(stage);
        return CreateObject(kKindBoss1, 120, 32, 80, 35);
    }
};

// Each row creates one object after setting the stage and difficulty, then checks the fields its
// set-up writes. Difficulty 1 raises the boss's power from 3 to 4. The sixth constructor argument
// chooses the shot's side: 0 gives facing 0 with hitX 10, and 1 gives facing 1 with hitX 0.
TEST_F(Boss1Test, SetUpTable) {
    struct Case {
        int kind, stage, difficulty, p1;
        int group, hp, power, score, cellX, cellY, hitX, hitWidth, facing;
    };
    const Case cases[] = {
        {kKindThreadDropper, 0, 0, 0, kGroupEnemy, 1, 2, 1, 0, 0, 0, 27, 1},
        {kKindThread, 0, 0, 0, kGroupColourBox, 1, 0, 1, 0, 0, 0, 27, 0},
        {kKindBoss1, kArea1Stage, 0, 0, kGroupEnemy, 30, 3, 15, 160, 0, 16, -5, 1},
        {kKindBoss1, kArea2Stage, 0, 0, kGroupEnemy, 24, 3, 12, 160, 0, 16, -5, 1},
        {kKindBoss1, kArea1Stage, 1, 0, kGroupEnemy, 30, 4, 15, 160, 0, 16, -5, 1},
        {kKindBoss1Shot, 0, 0, 0, kGroupEnemyShot, 1, 2, 1, 215, 144, 10, 14, 0},
        {kKindBoss1Shot, 0, 0, 1, kGroupEnemyShot, 1, 2, 1, 215, 144, 0, 14, 1},
        {kKindBoss1Drop, 0, 1, 0, kGroupEnemyShot, 1, 3, 1, 208, 144, 0, 27, 0},
        {kKindBoss1Splash, 0, 0, 0, kGroupEnemyShot, 1, 2, 1, 215, 151, 0, 27, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " stage " + std::to_string(c.stage));
        // Both globals are written on every case, so no earlier row's stage or difficulty leaks
        // into the next creation.
        currentStage = static_cast<uint8_t>(c.stage);
        GameSettings.difficulty = static_cast<uint8_t>(c.difficulty);
        const GameObject* o = CreateObject(static_cast<int8_t>(c.kind), 50, 50, 27, 13, 0, c.p1);
        EXPECT_EQ(o->group, c.group);
        EXPECT_EQ(o->hp, c.hp);
        EXPECT_EQ(o->power, c.power);
        EXPECT_EQ(o->score, c.score);
        EXPECT_EQ(o->cellX, c.cellX);
        EXPECT_EQ(o->cellY, c.cellY);
        EXPECT_EQ(o->hitX, c.hitX);
        EXPECT_EQ(o->hitWidth, c.hitWidth);
        EXPECT_EQ(o->facing, c.facing);
        if (c.kind == kKindBoss1) {
            EXPECT_EQ(o->params[kBoss1Life], c.hp);
            EXPECT_EQ(o->params[kSlotContact], kContactRecord);
            // The first walk time is random, so only its range 30 to 109 is checked.
            EXPECT_GE(o->params[kBoss1WalkTime], 30);
            EXPECT_LT(o->params[kBoss1WalkTime], 110);
        }
        if (c.kind == kKindThreadDropper) {
            EXPECT_EQ(o->params[kDropperSpeed], -2);
            EXPECT_EQ(o->params[kSlotContact], kContactRecord);
        }
    }
}

TEST_F(Boss1Test, DropperCrawlsPausesDropsOnItsThreadAndClimbsBack) {
    SolidRow(13);
    GameObject* d = CreateObject(kKindThreadDropper, 200, 32, 27, 13, 0, 0, 0, 0, 0, 32);
    d->params[kDropperCrawlTime] = 10;  // crawls for the first 10 frames of its cycle
    // Ten crawling frames at speed -2 take it from x 200 to 180.
    Frames(10);
    EXPECT_EQ(d->x, 180);
    EXPECT_EQ(d->cellY, 157);  // frames 6-9 of the cycle show the second cell
    // With the player at x 20 it is not close enough to drop, so it stops in place on the first
    // cell.
    Frame();                   // pauses: the player is far away
    EXPECT_EQ(d->x, 180);
    EXPECT_EQ(d->cellY, 144);
    EXPECT_EQ(Count(kKindThread), 0);

    d->params[kDropperCrawlTime] = 5;  // the new crawl time is already over
    Player().x = 170;                  // centre 186, within 54 of the dropper's centre 193
    Frame();
    EXPECT_EQ(d->params[kDropperState], kDropperDrop);
    // On the drop it narrows to width 13 and is recentred on the thread: 193 - 13 / 2 = 187. The
    // thread starts at the dropper's y with width 1.
    EXPECT_EQ(d->x, 187);
    GameObject* t = Find(kKindThread);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 193);
    EXPECT_EQ(t->y, 32);
    EXPECT_EQ(t->width, 1);
    EXPECT_EQ(t->params[kSlotBoxRed], 192);
    EXPECT_EQ(t->params[kSlotBoxFilled], 1);

    // 2 pixels a frame until its hit box reaches the floor at y 208.
    Frames(74);
    // The frame that started the drop did not move it, so 74 more frames give 32 + 2 × 74 = 180.
    // The next step, to 182, reaches the floor and turns it into a climb.
    EXPECT_EQ(d->y, 180);
    EXPECT_EQ(d->params[kDropperState], kDropperDrop);
    EXPECT_EQ(d->width, 13);
    EXPECT_EQ(d->height, 28);
    EXPECT_EQ(d->hitHeight, 26);
    Frame();
    EXPECT_EQ(d->y, 182);
    EXPECT_EQ(d->params[kDropperState], kDropperClimb);
    // The thread is 154 pixels long at the bottom, and it shrinks by one pixel with each climbing
    // frame below.
    EXPECT_EQ(t->height, 5 + 2 + 2 * 74 - 1);

    // 1 pixel a frame back to y 32, where it crawls again and the thread goes.
    Frames(149);
    // 182 - 149 = 33, and the thread is down to 154 - 149 = 5.
    EXPECT_EQ(d->y, 33);
    EXPECT_EQ(d->params[kDropperState], kDropperClimb);
    EXPECT_EQ(t->height, 154 - 149);
    Frame();
    EXPECT_EQ(d->y, 32);
    EXPECT_EQ(d->params[kDropperState], kDropperCrawl);
    // Back on the ceiling it takes its crawling width 27 again around the same centre: 193 - 13 =
    // 180. The thread is discarded at the same moment.
    EXPECT_EQ(d->x, 180);
    EXPECT_EQ(t->group, kDeadGroup);
}

TEST_F(Boss1Test, DropperTurnsAtAWallAndAtTheMapWidth) {
    for (int row = 0; row < 15; ++row) SetMapTile(row, 5, kSolidTile);  // wall at x 80-95
    GameObject* d = CreateObject(kKindThreadDropper, 94, 32, 27, 13);
    d->params[kDropperCrawlTime] = 50;
    Frame();
    // Moving left from x 94 would enter the wall column 80-95, so it reverses to speed 2 and
    // facing 0 and ends at x 96, just right of the wall.
    EXPECT_EQ(d->params[kDropperSpeed], 2);
    EXPECT_EQ(d->facing, 0);
    EXPECT_EQ(d->x, 96);

    // A second dropper, moving right at x 300 with width 27, would pass the right edge of the
    // 20-column map, so it turns back to speed -2 and facing 1.
    GameObject* e = CreateObject(kKindThreadDropper, 300, 32, 27, 13);
    e->params[kDropperSpeed] = 2;
    e->facing = 0;
    e->params[kDropperCrawlTime] = 50;
    Frame();
    EXPECT_EQ(e->params[kDropperSpeed], -2);
    EXPECT_EQ(e->facing, 1);
    EXPECT_EQ(e->x, 298);
}

TEST_F(Boss1Test, StruckDropperVanishesPaysAtOnceAndBurstsWithoutADrop) {
    GameObject* d = CreateObject(kKindThreadDropper, 200, 32, 27, 13, 0, 0, 0, 0, 0, 32);
    Make(kGroupAttack, 205, 35, 8, 8, 1, 1, kInertKind);  // an attack lying on it
    Regroup();
    // The score is paid on the struck update itself, and the check at the end shows it is not paid
    // a second time.
    Frame();  // the contact records the attack; the update hides it
    EXPECT_EQ(d->group, kGroupZone);
    EXPECT_EQ(d->params[kDropperState], kDropperStruck);
    EXPECT_EQ(score[1], 1);
    Frame();
    EXPECT_EQ(d->hp, 0);
    Frame();
    // Two frames after the hit it is gone, with a single explosion and no item dropped.
    EXPECT_EQ(CountListed(kKindThreadDropper), 0);
    EXPECT_EQ(CountListed(kKindExplosion), 1);
    EXPECT_EQ(CountListed(kKindItem), 0);
    EXPECT_EQ(score[1], 1);
}

TEST_F(Boss1Test, HitCostsByAttackKind) {
    struct Case {
        int attackKind, playerHp, cost;
    };
    // Attack kind 1 costs 4, kind 7 costs 1, and kinds 2 and 5 cost 2. With the player at 0 hp a
    // hit costs nothing.
    const Case cases[] = {{1, 15, 4}, {7, 15, 1}, {2, 15, 2}, {5, 15, 2}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("attack kind " + std::to_string(c.attackKind));
        ResetWorld();
        Player().kind = kInertKind;
        Player().hp = static_cast<int16_t>(c.playerHp);
        GameObject* b = MakeBoss(kArea1Stage);
        b->params[kSlotContact] = c.attackKind;
        // Update is called directly, without contacts or removal, so only the boss's own handling
        // of the recorded contact is measured.
        b->Update();
        EXPECT_EQ(b->params[kBoss1Life], 30 - c.cost);
        EXPECT_EQ(b->params[kSlotContact], kContactRecord);
        EXPECT_EQ(bossHp, 30);  // copied before the hit
        b->Update();
        // bossHp is copied from the life at the start of an update, so the bar shows a hit one
        // update late.
        EXPECT_EQ(bossHp, 30 - c.cost);
        EXPECT_EQ(b->hp, 30);  // its hit points never change in the fight
    }
}

TEST_F(Boss1Test, CallsDroppersEveryThirtyFramesWhileFewerThanSevenObjects) {
    GameObject* b = MakeBoss(kArea1Stage);
    b->params[kBoss1State] = 9;  // a state without behaviour keeps the boss out of the count
    frameCounter = 0;
    std::vector<int> callFrames;
    for (int f = 0; f < 200; ++f) {
        // The count and frame number are taken before Frame, because Frame advances frameCounter.
        const int before = CountListed(kKindThreadDropper);
        const int frame = frameCounter;
        Frame();
        if (CountListed(kKindThreadDropper) > before) callFrames.push_back(frame);
    }
    // One dropper is called every 30 frames from frame 0. After the fourth call, the player and
    // weapon in slots 0 and 1, the boss and four droppers fill seven slots, so no more are called.
    EXPECT_EQ(callFrames, (std::vector<int>{0, 30, 60, 90}));  // then 7 objects
    const GameObject* first = Find(kKindThreadDropper);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->params[kDropperHomeY], 32);
    EXPECT_EQ(first->y, 32);

    // Elsewhere, none.
    ResetWorld();
    GameObject* away = MakeBoss(kArea2Stage);
    away->params[kBoss1State] = 9;
    frameCounter = 0;
    Frames(90);
    EXPECT_EQ(CountListed(kKindThreadDropper), 0);
    EXPECT_EQ(bossHp, 0);
}

TEST_F(Boss1Test, WalksThenSpitsADropAtAPlayerCloseBy) {
    Room();
    GameObject* b = MakeBoss(kArea2Stage);
    b->facing = 0;
    b->params[kBoss1WalkTime] = 4;
    frameCounter = 10;  // picture x 96 for frames 10-19
    Frames(4);
    // Facing 0 walks right at 2 pixels a frame: 120 + 2 × 4 = 128.
    EXPECT_EQ(b->x, 128);
    EXPECT_EQ(b->cellX, 96);
    EXPECT_EQ(b->cellY, 0);
    EXPECT_EQ(b->hitHeight, 29);
    EXPECT_EQ(b->hitWidth, 48);
    // When the walk time runs out it stops to choose its next move, without walking on that frame.
    Frame();
    EXPECT_EQ(b->params[kBoss1State], kBoss1Choose);
    EXPECT_EQ(b->x, 128);

    b->params[kBoss1WalkTime] = 40;  // an even walk time: it attacks
    Player().x = 134;                // centre 150, within 23 of its sides
    Frame();
    EXPECT_EQ(b->params[kBoss1State], kBoss1Spit);
    // The drop appears on the nineteenth update after the spit starts, when the spit timer reaches
    // 20.
    Frames(18);
    EXPECT_EQ(Count(kKindBoss1Drop), 0);
    Frame();  // its timer reaches 20
    const GameObject* drop = Find(kKindBoss1Drop);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->x, 128 + 20);
    EXPECT_EQ(drop->y, 77);  // its first fall step is 1 / 3 = 0
    EXPECT_EQ(b->cellX, 0);
    EXPECT_EQ(b->cellY, 35);
    EXPECT_EQ(b->height, 50);
    // The spit ends forty updates after the drop, and the boss walks again.
    Frames(39);
    EXPECT_EQ(b->params[kBoss1State], kBoss1Spit);
    Frame();
    EXPECT_EQ(b->params[kBoss1State], kBoss1Walk);
}

// An odd walk time, 41 here, neither spits nor descends. The boss waits 30 frames in the choosing
// state and makes no thread.
TEST_F(Boss1Test, OddWalkTimeWaitsThirtyFrames) {
    Room();
    GameObject* b = MakeBoss(kArea2Stage);
    b->params[kBoss1State] = kBoss1Choose;
    b->params[kBoss1WalkTime] = 41;
    Frames(29);
    EXPECT_EQ(b->params[kBoss1State], kBoss1Choose);
    Frame();
    EXPECT_EQ(b->params[kBoss1State], kBoss1Walk);
    EXPECT_EQ(Count(kKindThread), 0);
}

TEST_F(Boss1Test, DescendsOnItsThreadAndShootsTwiceOnTheClimb) {
    Room();
    GameObject* b = MakeBoss(kArea2Stage);
    b->params[kBoss1State] = kBoss1Choose;
    b->params[kBoss1WalkTime] = 42;  // 42 mod 3 = 0: no shot at y + 40 = 152
    Frame();                         // the player is far: onto the thread
    EXPECT_EQ(b->params[kBoss1State], kBoss1Descend);
    // Onto the thread it moves to x 137, and a thread 2 pixels wide is made at x 159.
    EXPECT_EQ(b->x, 137);
    GameObject* t = Find(kKindThread);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 159);
    EXPECT_EQ(t->width, 2);

    // Down 2 a frame until the row 8 above its bottom meets the floor.
    Frames(58);
    // Descending at 2 pixels a frame from y 32: 32 + 2 × 58 = 148. The next step, to 150, ends the
    // descent.
    EXPECT_EQ(b->y, 148);
    EXPECT_EQ(b->params[kBoss1State], kBoss1Descend);
    EXPECT_EQ(b->cellX, 80);
    EXPECT_EQ(b->cellY, 35);
    EXPECT_EQ(b->hitHeight, 59);
    Frame();
    EXPECT_EQ(b->y, 150);
    EXPECT_EQ(b->params[kBoss1State], kBoss1Climb);
    EXPECT_EQ(b->facing, 1);  // the player is to its left

    std::vector<int> shotFrames;
    int climbed = 0;
    // The 200-frame cap stops the loop if the climb never ends.
    while (b->params[kBoss1State] == kBoss1Climb && climbed < 200) {
        const int before = CountListed(kKindBoss1Shot);
        Frame();
        ++climbed;
        if (CountListed(kKindBoss1Shot) > before) {
            shotFrames.push_back(b->y + 40);
            const GameObject* s = objectList[objectCount - 1];
            EXPECT_EQ(s->facing, 1);
            // 137 + 34 - 46 = 125 is where the shot is made, and its first move of 2 to the left
            // gives 123.
            EXPECT_EQ(s->x, 137 + 34 - 46 - 2);  // made, then moved once
            EXPECT_EQ(s->y, b->y + 40);
        }
    }
    // The shots leave at y + 40 = 184 and 168, that is, with the boss at y 144 and y 128.
    EXPECT_EQ(shotFrames, (std::vector<int>{184, 168}));
    EXPECT_EQ(b->params[kBoss1State], kBoss1Walk);
    EXPECT_EQ(b->y, 30);  // back under the ceiling
    EXPECT_EQ(b->x, 120);
    EXPECT_EQ(t->group, kDeadGroup);
}

TEST_F(Boss1Test, ShotFliesUntilItLeavesTheScreenBand) {
    // Facing 0 flies right and facing 1 flies left, each at 2 pixels a frame.
    GameObject* right = CreateObject(kKindBoss1Shot, 340, 100, 24, 7, 0, 0);
    GameObject* left = CreateObject(kKindBoss1Shot, -20, 100, 24, 7, 0, 1);
    Frames(2);
    EXPECT_EQ(right->x, 344);
    EXPECT_EQ(left->x, -24);
    EXPECT_NE(right->group, kDeadGroup);
    EXPECT_NE(left->group, kDeadGroup);
    Frame();
    // On the third frame both are past the band's edges and are discarded.
    EXPECT_EQ(right->group, kDeadGroup);
    EXPECT_EQ(left->group, kDeadGroup);
}

TEST_F(Boss1Test, DropBurstsIntoTwoSplashesOrFourInTheSecondRound) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ResetWorld();
        Player().kind = kInertKind;
        roundNumber = static_cast<uint8_t>(round);
        SolidRow(13);
        GameObject* d = CreateObject(kKindBoss1Drop, 100, 100, 7, 24);
        std::vector<int> ys;
        for (int i = 0; i < 6; ++i) {
            Frame();
            ys.push_back(d->y);
        }
        // The fall speed starts at 1 and grows by 1 each frame, and the drop moves speed / 3 each
        // frame. Speeds 1 to 6 give steps 0, 0, 1, 1, 1, 2, so y goes 100, 100, 101, 102, 103,
        // 105.
        EXPECT_EQ(ys, (std::vector<int>{100, 100, 101, 102, 103, 105}));
        int frames = 0;
        while (Count(kKindBoss1Splash) == 0 && frames++ < 100) Frame();
        EXPECT_GE(d->y + d->height, 208);
        EXPECT_EQ(d->group, kDeadGroup);
        // roundNumber decides the count: two splashes in round 1 and four in round 2, each made at
        // the drop's x with its own sideways speed.
        ASSERT_EQ(Count(kKindBoss1Splash), round == 1 ? 2 : 4);
        std::vector<int> speeds;
        for (int k = 0; k < Count(kKindBoss1Splash); ++k) {
            const GameObject* s = Find(kKindBoss1Splash, k);
            speeds.push_back(s->params[kSplashSpeedX]);
            EXPECT_EQ(s->x, 100 + s->params[kSplashSpeedX]);  // made, then moved once
        }
        const std::vector<int> expected =
            round == 1 ? std::vector<int>{1, -1} : std::vector<int>{1, -1, 2, -2};
        EXPECT_EQ(speeds, expected);
    }
}

TEST_F(Boss1Test, SplashRisesThenFallsBackToTheFloor) {
    SolidRow(13);
    GameObject* s = CreateObject(kKindBoss1Splash, 100, 190, 7, 7, 0, -1, -12);
    std::vector<int> ys;
    for (int i = 0; i < 3; ++i) {
        Frame();
        ys.push_back(s->y);
    }
    // The vertical speed grows by 1 each frame after each move. The existing comment traces the
    // first three moves.
    EXPECT_EQ(ys, (std::vector<int>{186, 183, 180}));  // -12 / 3, then -11 / 3 and -10 / 3
    // Three moves at sideways speed -1 take x from 100 to 97.
    EXPECT_EQ(s->x, 97);
    int frames = 0;
    while (s->group != kDeadGroup && frames++ < 200) Frame();
    // By the time it is discarded its vertical speed has turned downward and its bottom has
    // reached the floor at 208.
    EXPECT_GT(s->params[kSplashSpeedY], 0);
    EXPECT_GE(s->y + s->height, 208);
}

TEST_F(Boss1Test, DefeatInItsAreaClearsTheRoomBurstsAndLeavesTheGoal) {
    GameObject* b = MakeBoss(kArea1Stage);
    GameObject* dropper = CreateObject(kKindThreadDropper, 250, 32, 27, 13, 0, 0, 0, 0, 0, 32);
    GameObject* shot = CreateObject(kKindBoss1Shot, 200, 150, 24, 7);
    b->params[kBoss1Life] = 1;
    // Life 1 minus the 4 points of a slash takes it below zero, so it dies on this frame.
    b->params[kSlotContact] = 1;  // a slash: 4 points
    frameCounter = 1;
    Frame();
    EXPECT_EQ(b->params[kBoss1State], kBoss1Dead);
    EXPECT_EQ(b->power, 0);
    // Dying removes its power. In its own area it also discards the droppers and shots at once,
    // but never the player.
    EXPECT_EQ(b->group, kGroupOverlay);  // frame 1: drawn
    EXPECT_EQ(dropper->group, kDeadGroup);
    EXPECT_EQ(shot->group, kDeadGroup);
    EXPECT_EQ(Player().group, kGroupPlayer);

    int bursts = 0;
    for (int f = 0; f < 120; ++f) {
        // frameCounter is read before Frame advances it. On frames divisible by 3 the boss is
        // hidden in the zone group and a burst is made, otherwise it is drawn in the overlay
        // group.
        const bool burstFrame = frameCounter % 3 == 0;
        Frame();
        EXPECT_EQ(b->group, burstFrame ? kGroupZone : kGroupOverlay);
        bursts += CountListed(kKindExplosion);
        EXPECT_EQ(CountListed(kKindThreadDropper), 0);
        EXPECT_LE(bossHp, 0);
    }
    // One burst every third frame over 120 frames gives 40.
    EXPECT_EQ(bursts, 40);
    EXPECT_EQ(CountListed(kKindItem), 0);
    EXPECT_EQ(b->hp, 30);
    Frame();  // its 122nd dying update
    // hp stays 30 through the dying updates. On the 122nd it drops to 0, the 15 points are paid
    // and the stage goal is made.
    EXPECT_EQ(b->hp, 0);
    EXPECT_EQ(score[1], 15);
    const GameObject* goal = Find(kKindItem);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->params[kItemCode], kItemStageGoal);
    EXPECT_EQ(goal->x, 152);
    Frame();
    EXPECT_EQ(CountListed(kKindBoss1), 0);
    EXPECT_EQ(CountListed(kKindItem), 1);  // no enemy drop: it was not an enemy any more
    EXPECT_EQ(score[1], 15);
}

TEST_F(Boss1Test, DefeatElsewhereClearsNothingAndLeavesNoGoal) {
    GameObject* b = MakeBoss(kArea2Stage);
    GameObject* other = CreateObject(kKindBoss1Shot, 200, 150, 24, 7);
    other->params[kBoss1ShotFacing] = 0;
    b->params[kBoss1Life] = 2;
    // Life 2 minus the 2 points of kind 3 is 0, which is enough to die.
    b->params[kSlotContact] = 3;  // 2 points
    Frame();
    EXPECT_EQ(b->params[kBoss1State], kBoss1Dead);
    // Away from its own area the death clears nothing and the bar stays 0. The 12 points are still
    // paid at the end, but no goal is made.
    EXPECT_NE(other->group, kDeadGroup);
    EXPECT_EQ(bossHp, 0);
    Frames(121);
    EXPECT_EQ(b->hp, 0);
    EXPECT_EQ(score[1], 12);
    EXPECT_EQ(CountListed(kKindItem), 0);
    EXPECT_EQ(CountListed(kKindThreadDropper), 0);
}

TEST_F(Boss1Test, DyingBossDiscardedByAStageChangeStaysDiscarded) {
    GameObject* b = MakeBoss(kArea1Stage);
    // Life 0 with no contact is enough to enter the dying state on the next update.
    b->params[kBoss1Life] = 0;
    Frame();
    ASSERT_EQ(b->params[kBoss1State], kBoss1Dead);
    // The stage change discards from inside the update pass; the objects
    // after the player are still updated in that pass.
    DiscardObjectsFrom(2);
    UpdateObjects();
    // The dying update must not move a discarded boss back into a drawn or hidden group. If it
    // did, the removal below would keep it, or it would burst.
    EXPECT_EQ(b->group, kDeadGroup);
    RemoveDeadObjects();
    EXPECT_EQ(CountListed(kKindBoss1), 0);
    EXPECT_EQ(CountListed(kKindExplosion), 0);  // removed silently
}

}  // namespace
