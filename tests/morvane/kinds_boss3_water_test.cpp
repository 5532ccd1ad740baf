// The water creatures and the third boss frame by frame: set-up, the aimed
// shot's steps, the lurker's rise, climb, walk and jump back with its hit
// costs, its two sources, the drops, the crumbling ledge, and the boss's
// swim, dive, attacks, damage and defeat, with a drawn frame of the fight.
#include "kinds/Boss3.h"
#include "kinds/Effects.h"
#include "kinds/Items.h"
#include "kinds/Player.h"
#include "kinds/Swoopers.h"
#include "kinds/Water.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

#include <set>

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class WaterTest : public KindsTest {
protected:
    static GameObject* MakeBoss(int x = 100) { return Create(kKindBoss3, x, kWaterLine, 104, 0); }
    // Runs until the boss enters `state` (at most `limit` frames); false if it never does.
    static bool RunBossTo(GameObject* b, int state, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (b->params[kBoss3State] == state) return true;
            Frame();
        }
        return b->params[kBoss3State] == state;
    }
};

TEST_F(WaterTest, SetUpTable) {
    struct Case {
        int kind, group, hp, power, score, cellX, cellY, hitX, hitW;
    };
    // Created as 40 x 20 objects in stage 0 (area 1).
    const Case cases[] = {
        {kKindLeftSwooper, kGroupEnemy, 4, 3, 4, 160, 322, 8, 40},
        {kKindAimedShot, kGroupEnemyShot, 1, 2, 1, 149, 86, 0, 40},
        {kKindWaterLurker, kGroupEnemy, 6, 3, 3, 197, 373, 0, 40},
        {kKindLurkerSpawner, kGroupZone, 1, 0, 1, 0, 0, 0, 40},
        {kKindCrumblingLedge, kGroupBackground, 1, 0, 1, 0, 289, 0, 40},
        {kKindLurkerAmbush, kGroupZone, 1, 0, 1, 0, 0, 0, 40},
        {kKindBoss3, kGroupEnemy, 30, 4, 15, 0, 0, 0, 40},
        {kKindBoss3Spit, kGroupEnemyShot, 1, 3, 1, 304, 312, 0, 40},
        {kKindBoss3Bubble, kGroupEnemyShot, 1, 3, 1, 304, 328, 0, 40},
    };
    for (int difficulty : {0, 1}) {
        GameSettings.difficulty = static_cast<uint8_t>(difficulty);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " difficulty " << difficulty);
            GameObject* o = Create(c.kind, 30, 40, 40, 20);
            EXPECT_EQ(o->group, c.group);
            EXPECT_EQ(o->hp, c.hp);
            const bool bonus =
                difficulty > 0 && (c.group == kGroupEnemy || c.group == kGroupEnemyShot);
            EXPECT_EQ(o->power, c.power + (bonus ? 1 : 0));
            EXPECT_EQ(o->score, c.score);
            EXPECT_EQ(o->cellX, c.cellX);
            EXPECT_EQ(o->cellY, c.cellY);
            EXPECT_EQ(o->hitX, c.hitX);
            EXPECT_EQ(o->hitWidth, c.hitW);
        }
    }
    // The left swooper is a swooper at home on the left.
    GameObject* s = Create(kKindLeftSwooper, 30, 40, 49, 30);
    EXPECT_EQ(s->kind, kKindSwooper);
    EXPECT_EQ(s->params[kSwooperHomeX], 32);
    // The ledge rises a pixel, and has its own cell in area 3.
    EXPECT_EQ(Create(kKindCrumblingLedge, 0, 100, 48, 16)->y, 99);
    currentStage = 16;
    EXPECT_EQ(Create(kKindCrumblingLedge, 0, 100, 48, 16)->cellX, 48);
    GameObject* b = MakeBoss();
    EXPECT_EQ(b->facing, 1);
    EXPECT_EQ(b->params[kBoss3TargetX], 160);
    EXPECT_EQ(b->params[kBoss3HitsLeft], 30);
    EXPECT_EQ(b->params[kSlotContact], kContactRecord);
    GameObject* d = Create(kKindWaterDrop, 0, 186, 8, 8, 0, 1, -5);
    EXPECT_GE(d->params[kWaterDropMoveY], -5 - 6);
    EXPECT_LE(d->params[kWaterDropMoveY], -5 - 2);
    EXPECT_TRUE(d->cellY == 256 || d->cellY == 264);
}

TEST_F(WaterTest, AimedShotCyclesItsFourStepsAndGoesOnTouchOrOffScreen) {
    HoldPlayer(84, 0);  // aim point (100, 16): straight right of the shot
    GameObject* s = Create(kKindAimedShot, 0, 16, 7, 7);
    // Speed 2: steps 2, 2, 4, 4.
    std::vector<int> xs;
    for (int i = 0; i < 5; ++i) {
        Frame();
        xs.push_back(s->x);
    }
    EXPECT_EQ(xs, (std::vector<int>{2, 4, 8, 12, 14}));
    EXPECT_EQ(s->y, 16);
    s->params[kSlotContact] = kContactTouched;
    Frame();
    EXPECT_EQ(s->group, kDeadGroup);
    GameObject* far = Create(kKindAimedShot, 334, 16, 7, 7);
    for (int k = 0; k < 4; ++k) far->params[kAimStepsX + k] = 4;
    Frame();
    EXPECT_EQ(far->group, kDeadGroup);  // x 338 > 336
}

TEST_F(WaterTest, LurkerRisesOnePixelEveryOtherFrameToElevenThenWalksAtThePlayer) {
    HoldPlayer(20, 100);
    GameObject* w = Create(kKindWaterLurker, 150, kWaterLine, 32, 0);
    std::vector<int> heights;
    for (int i = 0; i < 6; ++i) {
        Frame();
        heights.push_back(w->height);
    }
    EXPECT_EQ(heights, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    Frames(16);
    EXPECT_EQ(w->height, 11);
    Frame();  // then it swims
    EXPECT_EQ(w->y, kWaterLine - 11);
    EXPECT_EQ(w->facing, 1);
    EXPECT_EQ(w->params[kLurkerMoveX], -1);  // swims towards the player
    EXPECT_EQ(w->hitX, 8);
    EXPECT_EQ(w->hitWidth, 16);
    EXPECT_EQ(w->hitHeight, 11);
}

TEST_F(WaterTest, LurkerClimbsABankWalksAndJumpsBackAtTheEdgeWithASplash) {
    StartWithSounds();
    // A bank from column 5 to 9 with its top at y 176, where the leap
    // poses set the lurker's feet.
    for (int col = 5; col <= 9; ++col) {
        for (int row = 11; row < 15; ++row) SetMapTile(row, col, kSolidTile);
    }
    HoldPlayer(260, 0);  // up and to the right: the lurker walks right, off the bank's end
    GameObject* w = Create(kKindWaterLurker, 60, kWaterLine, 32, 0);
    // It faces right; the bank ahead of it (x 60 + 24) is solid.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 200 && w->params[kLurkerState] == kLurkerEmerging; ++i) Frame();
        return w->params[kLurkerState] == kLurkerClimbing;
    }());
    for (int i = 0; i < 40 && w->params[kLurkerState] == kLurkerClimbing; ++i) Frame();
    ASSERT_EQ(w->params[kLurkerState], kLurkerLeaping);
    EXPECT_EQ(w->height, 51);
    for (int i = 0; i < 40 && w->params[kLurkerState] == kLurkerLeaping; ++i) Frame();
    ASSERT_EQ(w->params[kLurkerState], kLurkerWalking);
    EXPECT_EQ(w->cellY, 322);
    // Walks right along the bank top, then leaps back into the water.
    const int walkX = w->x;
    Frame();
    EXPECT_EQ(w->params[kLurkerMoveX], 1);
    for (int i = 0; i < 200 && w->params[kLurkerState] == kLurkerWalking; ++i) Frame();
    ASSERT_EQ(w->params[kLurkerState], kLurkerJumpingBack);
    EXPECT_GT(w->x, walkX);
    EXPECT_EQ(w->params[kLurkerMoveX], 3);
    EXPECT_EQ(w->params[kLurkerMoveY], -7);
    for (int i = 0; i < 200 && w->group != kDeadGroup; ++i) {
        Frame();
        if (w->group != kDeadGroup) {
            EXPECT_LE(w->y + w->height, kWaterLine);
        }
    }
    ASSERT_EQ(w->group, kDeadGroup);
    EXPECT_EQ(Count(kKindWaterDrop), 5);
    Finish();
    EXPECT_EQ(Played(), std::vector<std::string>{"sounds\\water.ogg"});
}

TEST_F(WaterTest, LurkerHitCostsByAttackKindAndItsDefeat) {
    HoldPlayer(20, 100);
    struct Case {
        int attack, cost;
    };
    for (const Case c : {Case{kKindSlash, 2}, Case{kKindFireBottle, 2}, Case{kKindFireBurst, 2},
                         Case{kKindAxe, 1}, Case{kKindKnife, 1}, Case{kKindBouncer, 1}}) {
        SCOPED_TRACE(c.attack);
        GameObject* w = Create(kKindWaterLurker, 150, kWaterLine, 32, 0);
        w->params[kSlotContact] = c.attack;
        Frame();
        EXPECT_EQ(w->hp, 6 - c.cost);
        EXPECT_EQ(w->params[kSlotContact], kContactRecord);
        Frame();
        EXPECT_EQ(w->hp, 6 - c.cost);  // the strike counts once
        w->group = kDeadGroup;
    }
    // Struck through the collision pass: the attack is recorded, the
    // lurker loses its points in its own update, and is destroyed with a
    // drop and its score of 3.
    score[1] = 0;
    GameObject* w = Create(kKindWaterLurker, 150, 100, 32, 0);
    w->height = 40;
    w->hp = 1;
    Frame();
    GameObject* a = Make(kGroupAttack, 165, 110, 4, 4, 5, 1, 16);
    Regroup();
    Frame();
    EXPECT_EQ(a->hp, 5 - 1);  // the attack loses the lurker's hit points
    EXPECT_EQ(w->hp, 0);
    CollideObjects();
    RemoveDeadObjects();
    int drops = 0;
    for (int i = 2; i < objectCount; ++i) drops += objectList[i]->kind == kKindItem;
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(score[1], 3);
}

TEST_F(WaterTest, SpawnerReleasesALurkerEveryThreeHundredFramesWhileFewerThanThirtyObjects) {
    HoldPlayer(20, 100);
    Create(kKindLurkerSpawner, 150, kWaterLine, 32, 16);
    Frames(9);
    EXPECT_EQ(Count(kKindWaterLurker), 0);
    Frame();
    EXPECT_EQ(Count(kKindWaterLurker), 1);
    // A crowded room: the next turn passes without a lurker.
    for (int i = 0; i < 27; ++i) Make(kGroupOverlay, 0, 0, 1, 1);
    ASSERT_GE(objectCount, 30);
    Frames(300);
    EXPECT_EQ(Count(kKindWaterLurker), 1);
    while (objectCount > 4) objectList[objectCount - 1]->group = kDeadGroup, RemoveDeadObjects();
    Frames(300);
    EXPECT_EQ(Count(kKindWaterLurker), 2);
}

TEST_F(WaterTest, AmbushWaitsForTheTouchThenSendsSevenLurkersAndALift) {
    HoldPlayer(20, 100);
    GameObject* a = Create(kKindLurkerAmbush, 100, 0, 16, 240);
    Frames(50);
    EXPECT_EQ(Count(kKindWaterLurker), 0);
    a->params[kSlotContact] = kContactTouched;  // as the collision pass does
    std::vector<int> frames;
    int lurkers = 0;
    for (int f = 0; f <= 700 && a->group != kDeadGroup; ++f) {
        Frame();
        int n = 0;
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kKindWaterLurker;
        if (n > lurkers) frames.push_back(a->params[kAmbushTimer] - 1);
        lurkers = n;
        for (int i = 2; i < objectCount; ++i) {
            // Lurkers come on either side, in the water.
            GameObject* o = objectList[i];
            if (o->kind == kKindWaterLurker && o->params[kLurkerTimer] == 0) {
                EXPECT_TRUE(o->x == 100 + 48 - 144 || o->x == 100 + 48 + 144) << o->x;
            }
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 100, 200, 300, 400, 500, 600}));
    EXPECT_EQ(a->group, kDeadGroup);
    EXPECT_EQ(a->params[kAmbushTimer], 661);
    GameObject* lift = Newest(kKindLift);
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->x, 388 - 1);  // made at x + 288, and has moved once
    EXPECT_EQ(lift->y, 159);
}

TEST_F(WaterTest, DropsFallWithGravityEveryOtherFrameAndGoBelowTheWater) {
    GameObject* d = Create(kKindWaterDrop, 50, 186, 8, 8, 0, 2, 0);
    d->params[kWaterDropMoveY] = -4;
    frameCounter = 1;
    Frame();  // odd frame: no gravity yet
    EXPECT_EQ(d->x, 52);
    EXPECT_EQ(d->y, 182);
    EXPECT_EQ(d->params[kWaterDropMoveY], -3);
    Frame();
    EXPECT_EQ(d->params[kWaterDropMoveY], -3);
    for (int i = 0; i < 100 && d->group != kDeadGroup; ++i) Frame();
    EXPECT_EQ(d->group, kDeadGroup);
    EXPECT_GT(d->y, 208);
}

TEST_F(WaterTest, LedgeCatchesFeetOneRowBelowItsTopShakesFiveTimesThenFallsWithThePlayer) {
    GameObject* l = Create(kKindCrumblingLedge, 100, 151, 48, 16);  // top at y 150
    // Foot line exactly on the top row: not caught.
    HoldPlayer(100, 150 - 48);
    Frame();
    EXPECT_EQ(l->params[kLedgeState], kLedgeResting);
    EXPECT_EQ(Player().params[kPlayerSupport], 0);
    // One row lower: caught and carried.
    HoldPlayer(100, 151 - 48);
    Frame();
    EXPECT_EQ(l->params[kLedgeState], kLedgeShaking);
    EXPECT_EQ(Player().params[kPlayerSupport], 500);
    EXPECT_EQ(Player().y, 150 - 47);
    // Ten frames of shaking, then it falls, faster and faster, with the player on it.
    std::vector<int> cells;
    for (int i = 0; i < 10; ++i) {
        HoldPlayer(100, l->y - 47);
        Frame();
        cells.push_back(l->cellY);
    }
    EXPECT_EQ(l->params[kLedgeState], kLedgeFalling);
    std::set<int> seen(cells.begin(), cells.end());
    EXPECT_EQ(seen, (std::set<int>{288, 289}));
    const int y0 = l->y;
    Frames(10);
    EXPECT_GT(l->y, y0 + 5);
    for (int i = 0; i < 200 && l->group != kDeadGroup; ++i) Frame();
    EXPECT_EQ(l->group, kDeadGroup);
}

TEST_F(WaterTest, BossSwimsUnharmedThenAttacksAndEachStrikeCostsByKind) {
    HoldPlayer(20, 144);
    GameObject* b = MakeBoss();
    // The fin rises 16 pixels; it never takes damage while swimming.
    Frames(16);
    EXPECT_EQ(b->height, 16);
    EXPECT_EQ(b->y, kWaterLine - 16);
    EXPECT_EQ(b->group, kGroupOverlay);
    EXPECT_EQ(bossHp, 30);
    b->params[kSlotContact] = kKindKnife;
    Frame();
    EXPECT_EQ(b->params[kBoss3HitsLeft], 29);  // a strike recorded by other means still counts
    struct Case {
        int attack, cost;
    };
    for (const Case c : {Case{kKindFireBottle, 2}, Case{kKindFireBurst, 2}, Case{kKindSlash, 1},
                         Case{kKindAxe, 1}}) {
        const int before = b->params[kBoss3HitsLeft];
        b->params[kSlotContact] = c.attack;
        Frame();
        EXPECT_EQ(b->params[kBoss3HitsLeft], before - c.cost) << c.attack;
        EXPECT_EQ(bossHp, before) << "the bar shows the hits left before this frame's strike";
    }
    // No damage while the player is dying.
    Player().hp = 0;
    const int before = b->params[kBoss3HitsLeft];
    b->params[kSlotContact] = kKindFireBurst;
    Frame();
    EXPECT_EQ(b->params[kBoss3HitsLeft], before);
}

TEST_F(WaterTest, TargetSearchNeverStopsWithinFortyPixelsOfTheCentre) {
    for (int x : {96, 40, 150, 0}) {
        for (uint32_t seed = 1; seed < 40; ++seed) {
            ResetWorld();
            SeedRandom(seed);
            GameObject* b = MakeBoss(x);
            b->params[kBoss3State] = kBoss3Choose;
            Frame();
            if (b->params[kBoss3State] != kBoss3Swim) continue;  // chose to dive
            const int t = b->params[kBoss3TargetX];
            EXPECT_TRUE(t <= x + 14 || t >= x + 94) << "x " << x << " target " << t;
            EXPECT_GE(t, 110);
            EXPECT_LT(t, 210);
        }
    }
}

TEST_F(WaterTest, DiveChoosesLeapSpitOrBubblesByWhereItSurfaces) {
    struct Case {
        int bossX, playerX, state;
    };
    // Centre x + 54: near the player leaps; else spits near the sides and
    // bubbles in the middle.
    const Case cases[] = {{100, 150, kBoss3Leap},
                          {0, 250, kBoss3Spit},
                          {210, 20, kBoss3Spit},
                          {100, 260, kBoss3Bubble}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bossX);
        ResetWorld();
        HoldPlayer(c.playerX, 144);
        GameObject* b = MakeBoss(c.bossX);
        b->height = 0;
        b->params[kBoss3State] = kBoss3Dive;
        Frame();
        EXPECT_EQ(b->params[kBoss3State], c.state);
        EXPECT_EQ(b->group, kGroupEnemy);
        EXPECT_EQ(b->facing, c.bossX + 52 > 160 ? 1 : 0);
        EXPECT_EQ(Count(kKindWaterDrop), c.state == kBoss3Leap ? 10 : 0);
    }
}

TEST_F(WaterTest, LeapArcsOutOfTheWaterAndSplashesBackIntoTheSwim) {
    HoldPlayer(100, 144);
    GameObject* b = MakeBoss(100);
    b->height = 0;
    b->params[kBoss3State] = kBoss3Dive;
    Frame();
    ASSERT_EQ(b->params[kBoss3State], kBoss3Leap);
    int top = kWaterLine, frames = 0;
    while (b->params[kBoss3State] == kBoss3Leap && frames < 200) {
        Frame();
        ++frames;
        top = std::min<int>(top, b->y);
        EXPECT_LE(b->height, 139);
        EXPECT_EQ(b->hitHeight, 112);
    }
    EXPECT_EQ(b->params[kBoss3State], kBoss3Swim);
    EXPECT_EQ(b->y, kWaterLine);
    EXPECT_LT(top, kWaterLine - 100);
    EXPECT_GT(frames, 40);
    EXPECT_EQ(Count(kKindWaterDrop), 10);  // the splash back in (the first ones have fallen)
}

TEST_F(WaterTest, SpitFiresFourArcsTwiceThenSinks) {
    HoldPlayer(250, 144);
    GameObject* b = MakeBoss(0);
    b->height = 0;
    b->params[kBoss3State] = kBoss3Dive;
    Frame();
    ASSERT_EQ(b->params[kBoss3State], kBoss3Spit);
    ASSERT_EQ(b->facing, 0);
    std::vector<int> shotFrames;
    for (int t = 1; t <= 120 && b->params[kBoss3State] == kBoss3Spit; ++t) {
        const int before = Count(kKindBoss3Spit);
        Frame();
        if (Count(kKindBoss3Spit) > before) shotFrames.push_back(b->params[kBoss3Timer] - 1);
    }
    EXPECT_EQ(shotFrames, (std::vector<int>{30, 60}));
    EXPECT_EQ(b->params[kBoss3State], kBoss3Swim);
    EXPECT_EQ(b->height, 0);
    // A spit starts upwards at 7 and arcs down; sideways at 2, 4, 6 or 8.
    GameObject* s = Create(kKindBoss3Spit, 100, 100, 16, 16, 0, 0, 4);
    Frame();
    EXPECT_EQ(s->x, 104);
    EXPECT_EQ(s->y, 93);
    for (int i = 0; i < 100 && s->group != kDeadGroup; ++i) Frame();
    EXPECT_EQ(s->group, kDeadGroup);
}

TEST_F(WaterTest, BubbleRisesToThePlayerThenZigZagsTwiceAsFastInRoundTwo) {
    for (int round : {1, 2}) {
        ResetWorld();
        roundNumber = static_cast<uint8_t>(round);
        HoldPlayer(200, 100);
        GameObject* s = Create(kKindBoss3Bubble, 100, 150, 16, 16);
        for (int i = 0; i < 60 && s->params[kBubbleState] == kBubbleRising; ++i) Frame();
        ASSERT_EQ(s->params[kBubbleState], kBubbleZigZag);
        EXPECT_EQ(s->params[kBubbleMoveX], 2 * round);
        const int x0 = s->x;
        Frame();
        EXPECT_EQ(s->x - x0, 2 * round);
        std::set<int> speeds;
        for (int i = 0; i < 40; ++i) {
            const int y = s->y;
            Frame();
            speeds.insert(s->y - y);
        }
        EXPECT_EQ(speeds, (std::set<int>{-2, 2}));
    }
}

TEST_F(WaterTest, DefeatClearsTheRoomFlickersWithExplosionsAndLeavesTheGoalAndScore) {
    HoldPlayer(20, 144);
    GameObject* b = MakeBoss();
    GameObject* shot = Create(kKindBoss3Spit, 200, 100, 16, 16);
    b->params[kBoss3HitsLeft] = 1;
    b->params[kSlotContact] = kKindFireBurst;
    Frame();
    EXPECT_EQ(b->params[kBoss3HitsLeft], -1);
    EXPECT_EQ(b->params[kBoss3State], kBoss3Dying);
    EXPECT_EQ(b->power, 0);
    EXPECT_EQ(shot->group, kDeadGroup);
    EXPECT_NE(b->group, kDeadGroup);
    score[1] = 0;
    // Every third frame it is hidden and a burst goes off on it.
    int hidden = 0, bursts = 0;
    for (int i = 0; i < 121; ++i) {
        Frame();
        ASSERT_TRUE(b->group == kGroupZone || b->group == kGroupOverlay);
        if (b->group == kGroupZone) {
            ++hidden;
            for (int k = 2; k < objectCount; ++k) {
                const GameObject* e = objectList[k];
                // Made in this frame's update: it has not run its own yet.
                bursts += e->kind == kKindExplosion && e->params[kExplosionGroup] == kGroupEnemy &&
                          e->x >= b->x && e->x < b->x + b->width;
            }
        }
    }
    EXPECT_EQ(hidden, 40);
    EXPECT_EQ(bursts, 40);
    EXPECT_EQ(Count(kKindItem), 0);
    Frame();  // dying frame 122
    EXPECT_EQ(b->hp, 0);
    GameObject* goal = Newest(kKindItem);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->params[kItemCode], kItemStageGoal);
    EXPECT_EQ(goal->x, 152);
    EXPECT_EQ(goal->y, 64);
    EXPECT_EQ(score[1], 15);
    Frame();
    EXPECT_EQ(Count(kKindBoss3), 0);
    EXPECT_EQ(Count(kKindItem), 1);  // no drop of its own
    EXPECT_EQ(score[1], 15);
}

TEST_F(WaterTest, BossStartsTheBossTune) {
    morvane_test::SessionOptions s;
    s.music = true;
    Start(s);
    MakeBoss();
    Finish();
    EXPECT_EQ(Calls("pxtone_Tune_Load"),
              std::vector<std::string>{"pxtone_Tune_Load sounds\\boss.ptcop"});
}

TEST_F(WaterTest, BossDiscardedByAStageChangeStaysDiscarded) {
    // Swimming and dying both set a group every frame; a boss discarded in
    // the middle of an update pass must not come back.
    for (int hits : {30, 0}) {
        ResetWorld();
        GameObject* b = MakeBoss();
        b->params[kBoss3HitsLeft] = hits;
        Frame();
        DiscardObjectsFrom(2);  // as a stage change does, before the boss's update
        UpdateObjects();
        EXPECT_EQ(b->group, kDeadGroup) << hits;
        RemoveDeadObjects();
        EXPECT_EQ(Count(kKindBoss3), 0);
    }
}

}  // namespace
