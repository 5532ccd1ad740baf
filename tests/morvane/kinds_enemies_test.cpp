// Ground enemies frame by frame in small rooms: walking and turning, the
// zombie cycle, the gunner's fan of shots and its reflecting shell, the
// wall crawler's laps, the hopper, the brute's hit count and the pacer.
#include <set>

#include "kinds/Crawlers.h"
#include "kinds/Turrets.h"
#include "kinds/Walkers.h"
#include "kinds/Zombies.h"
#include "morvane_fixture.h"
#include "objects/Collision.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::WorldTest;

namespace {

// The player stands still (no behaviour) with its in-play hit box.
class EnemiesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject& p = Player();
        p.kind = kInertKind;
        p.x = 280;
        p.y = 0;
        p.hitX = 8;
        p.hitY = 8;
        p.hitWidth = 16;
        p.hitHeight = 40;
        HeldWeapon().kind = kInertKind;
        frameCounter = 0;
    }

    // One play frame: contacts, removal, then the update pass.
    static void Frame() {
        CollideObjects();
        RemoveDeadObjects();
        UpdateObjects();
        ++frameCounter;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static int Count(int kind) {
        int n = 0;
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kind && objectList[i]->group != kDeadGroup) ++n;
        }
        return n;
    }
    // Also those discarded in this frame's update, which stay listed until
    // the next removal pass.
    static int CountListed(int kind) {
        int n = 0;
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kind ? 1 : 0;
        return n;
    }
    static GameObject* Find(int kind) {
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kind && objectList[i]->group != kDeadGroup)
                return objectList[i];
        }
        return nullptr;
    }
    static void SolidRow(int row, int from, int to) {
        for (int col = from; col <= to; ++col) SetMapTile(row, col, kSolidTile);
    }
    static void SolidColumn(int col, int from, int to) {
        for (int row = from; row <= to; ++row) SetMapTile(row, col, kSolidTile);
    }
};

TEST_F(EnemiesTest, SetUpTableOfTheGroupTwoEnemies) {
    struct Case {
        int kind, hp, power, score, cellX, cellY, hitX, hitY, hitW;
    };
    const Case cases[] = {
        {kKindWalker, 1, 2, 1, 32, 192, 0, 0, 32},
        {kKindZombie, 1, 2, 1, 96, 98, 5, 6, 19},
        {kKindPopUpGunner, 1, 3, 1, 0, 144, 3, 0, 18},
        {kKindWallCrawler, 1, 2, 1, 0, 192, 0, 0, 32},
        {kKindHopper, 3, 3, 3, 0, 178, 2, 5, 28},
        {kKindBrute, 8, 4, 4, 0, 274, 8, 0, 16},
        {kKindPacer, 1, 3, 1, 296, 0, 0, 0, 32},
    };
    for (int difficulty : {0, 1}) {
        GameSettings.difficulty = static_cast<uint8_t>(difficulty);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kind);
            GameObject* o = CreateObject(static_cast<int8_t>(c.kind), 100, 100, 32, 32);
            EXPECT_EQ(o->group, kGroupEnemy);
            EXPECT_EQ(o->hp, c.hp);
            EXPECT_EQ(o->power, c.power + difficulty);
            EXPECT_EQ(o->score, c.score);
            EXPECT_EQ(o->cellX, c.cellX);
            EXPECT_EQ(o->cellY, c.cellY);
            EXPECT_EQ(o->hitX, c.hitX);
            EXPECT_EQ(o->hitY, c.hitY);
            EXPECT_EQ(o->hitWidth, c.hitW);
        }
    }
}

TEST_F(EnemiesTest, WalkerDirectionFollowsThePlayersHitBoxAtCreation) {
    EXPECT_EQ(CreateObject(kKindWalker, 15, 100, 16, 8)->params[kWalkerDirection],
              -1);  // walks right
    EXPECT_EQ(CreateObject(kKindWalker, 16, 100, 16, 8)->params[kWalkerDirection],
              1);  // walks left
}

TEST_F(EnemiesTest, WalkerPacesBetweenTwoWalls) {
    SolidRow(12, 0, 19);
    SolidColumn(3, 0, 11);   // x 48..63
    SolidColumn(12, 0, 11);  // x 192..207
    // Its side probes reach down to y + height: it stands a pixel above the floor.
    GameObject* w = CreateObject(kKindWalker, 100, 183, 16, 8);
    int lo = w->x, hi = w->x;
    std::set<int> cells;
    bool facedLeftWhileGoingLeft = true;
    for (int i = 0; i < 400; ++i) {
        const int before = w->x;
        Frame();
        if (w->x < before && w->facing != 1) facedLeftWhileGoingLeft = false;
        lo = std::min<int>(lo, w->x);
        hi = std::max<int>(hi, w->x);
        cells.insert(w->cellY);
    }
    EXPECT_EQ(lo, 63);        // its left edge inside the left wall's last column
    EXPECT_EQ(hi + 16, 192);  // its right edge on the right wall's first column
    EXPECT_TRUE(facedLeftWhileGoingLeft);
    EXPECT_EQ(cells, (std::set<int>{192, 200}));
}

// A room with a floor at y 192 and walls at x 64..79 and 224..239.
class ZombieTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        SolidRow(12, 0, 19);
        SolidColumn(4, 0, 11);
        SolidColumn(14, 0, 11);
    }
};

TEST_F(ZombieTest, RisesFromItsMoundWalksToTheWallAndSinksIntoANewMound) {
    GameObject* mound = CreateObject(kKindZombieMound, 150, 184, 31, 8);
    EXPECT_EQ(mound->group, kGroupEffect);
    Frames(59);
    EXPECT_EQ(Count(kKindZombie), 0);
    Frame();  // age 60: the zombie comes out, 29 x 6, and starts to rise
    GameObject* z = Find(kKindZombie);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->x, 151);
    EXPECT_EQ(z->height, 8);
    EXPECT_EQ(z->y, 184);
    EXPECT_EQ(z->facing, 0);  // the player is to its right
    Frames(19);
    EXPECT_EQ(z->height, 46);
    EXPECT_EQ(z->y + z->height, 192);  // standing on the floor
    EXPECT_EQ(z->params[kZombieState], kZombieWalking);
    Frames(10);
    EXPECT_EQ(Count(kKindZombieMound), 1);
    Frame();  // the spawner's mound goes at age 90
    EXPECT_EQ(Count(kKindZombieMound), 0);

    // Walks right one pixel a frame until its hit box meets the wall.
    int frames = 0;
    while (z->params[kZombieState] == kZombieWalking && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(z->params[kZombieState], kZombieSinking);
    EXPECT_EQ(z->x + z->hitX + z->hitWidth, 224);
    GameObject* sunk = Find(kKindZombieMound);
    ASSERT_NE(sunk, nullptr);
    EXPECT_EQ(sunk->x, z->x - 1);
    EXPECT_EQ(sunk->y, 192 - 8);
    EXPECT_EQ(sunk->params[kMoundAge], 51);  // made at 50, updated once since
    EXPECT_EQ(sunk->params[kMoundFromSinking], kMoundMadeBySinking);
    Frames(22);
    EXPECT_EQ(z->height, 2);
    EXPECT_NE(z->group, kDeadGroup);
    Frame();
    EXPECT_EQ(z->group, kDeadGroup);  // sunk: discarded, no explosion
    Frame();
    EXPECT_EQ(Count(kKindExplosion), 0);
    // The sinking zombie's mound lets nothing out and lasts until age 90.
    Frames(14);
    EXPECT_EQ(Count(kKindZombieMound), 1);
    Frame();
    EXPECT_EQ(Count(kKindZombieMound), 0);
    EXPECT_EQ(Count(kKindZombie), 0);
}

TEST_F(ZombieTest, NoMoundWhenThePlayerStandsExactlyAtX32) {
    for (int px : {32, 33}) {
        SCOPED_TRACE(px);
        ResetWorld();
        SetUp();
        Player().x = static_cast<int16_t>(px);
        GameObject* z = CreateObject(kKindZombie, 100, 146, 29, 46);
        EXPECT_EQ(z->facing, 1);                   // the player is to its left
        z->params[kZombieState] = kZombieWalking;  // risen, as after its first 20 updates
        z->hitHeight = 46 - 6;
        int frames = 0;
        while (z->params[kZombieState] == kZombieWalking && frames < 100) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(z->params[kZombieState], kZombieSinking);
        EXPECT_EQ(z->x + z->hitX, 79);  // the wall's last column
        EXPECT_EQ(Count(kKindZombieMound), px == 32 ? 0 : 1);
    }
}

TEST_F(EnemiesTest, ZombieSpawnerMakesThreeMoundsEvery250FramesOnlyStrictlyInsideTheScreen) {
    struct Case {
        int x, y, mounds;
    };
    for (const Case& c : {Case{1, 100, 3}, Case{319, 100, 3}, Case{0, 100, 0}, Case{320, 100, 0},
                          Case{100, 0, 0}, Case{100, 240, 0}}) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        ResetWorld();
        SetUp();
        GameObject* s = CreateObject(kKindZombieSpawner, static_cast<int16_t>(c.x),
                                     static_cast<int16_t>(c.y), 16, 16);
        EXPECT_EQ(s->group, kGroupZone);
        int made = 0;
        for (int i = 0; i < 31; ++i) {
            const int before = objectCount;
            Frame();
            if (i == 0 || i == 15 || i == 30) {
                made += objectCount > before ? 1 : 0;
                if (c.mounds > 0) {
                    GameObject* m = objectList[objectCount - 1];
                    EXPECT_EQ(m->kind, kKindZombieMound);
                    EXPECT_EQ(m->y, c.y);
                    EXPECT_GE(m->x, 0);
                    EXPECT_LT(m->x, 290);
                }
            } else {
                EXPECT_EQ(objectCount, before) << i;
            }
        }
        EXPECT_EQ(made, c.mounds);
        EXPECT_EQ(s->params[kZombieSpawnerCycle], 31);
    }
}

// A gunner at (150, 150); the player's centre 86 pixels to its left.
class GunnerTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        Player().x = 60;
        Player().y = 0;
        gunner_ = CreateObject(kKindPopUpGunner, 150, 150, 24, 24);
    }
    // An attack lying on the gunner, with plenty of hit points.
    GameObject* Strike() {
        GameObject* a = Make(kGroupAttack, 150, 150, 24, 24, 50, 1);
        Regroup();
        CollideObjects();
        return a;
    }
    GameObject* gunner_ = nullptr;
};

TEST_F(GunnerTest, OpensFiresAFanOfThreeAndClosesEvery100Frames) {
    std::vector<int> states;
    int firedAt = -1;
    for (int i = 0; i < 130; ++i) {
        const int shots = Count(kKindEnemyBullet);
        Frame();
        states.push_back(gunner_->params[kGunnerState]);
        if (Count(kKindEnemyBullet) > shots && firedAt < 0) firedAt = i;
    }
    // Update 0 opens (the timer restarts at 0 and counts on); the timer
    // equals the update's index from then on: open at 5, fire at 17, closing
    // at 25, shut at 30, and the next look at 100.
    EXPECT_EQ(states[0], 1);
    EXPECT_EQ(states[4], 1);
    EXPECT_EQ(states[5], 2);
    EXPECT_EQ(states[24], 2);
    EXPECT_EQ(states[25], 1);
    EXPECT_EQ(states[29], 1);
    EXPECT_EQ(states[30], 0);
    EXPECT_EQ(states[99], 0);
    EXPECT_EQ(states[100], 1);
    EXPECT_EQ(firedAt, 17);
    EXPECT_EQ(gunner_->facing, 1);
    EXPECT_EQ(gunner_->params[kGunnerShotSpeedX], -2);
}

TEST_F(GunnerTest, TheShotsFlyStraightAndGoOnTouchOrOutsideTheBand) {
    Frames(18);
    std::vector<GameObject*> shots;
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i]->kind == kKindEnemyBullet) shots.push_back(objectList[i]);
    }
    ASSERT_EQ(shots.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        GameObject* b = shots[k];
        EXPECT_EQ(b->group, kGroupEnemyShot);
        EXPECT_EQ(b->power, 2);
        EXPECT_EQ(b->width, 7);
        EXPECT_EQ(b->cellX, 149);
        EXPECT_EQ(b->cellY, 86);
        // Made at (151, 152) and moved once in the pass that made them.
        EXPECT_EQ(b->x, 151 - 2);
        EXPECT_EQ(b->y, 152 - 2 + 2 * k);
    }
    // A touch discards the shot, which still moves in that update.
    shots[1]->params[kSlotContact] = kContactTouched;
    const int x1 = shots[1]->x;
    Frame();
    EXPECT_EQ(shots[1]->group, kDeadGroup);
    EXPECT_EQ(shots[1]->x, x1 - 2);

    struct Case {
        int x, y;
        bool gone;
    };
    for (const Case& c : {Case{336, 100, false}, Case{337, 100, true}, Case{-23, 100, false},
                          Case{-24, 100, true}, Case{100, 256, false}, Case{100, 257, true},
                          Case{100, -23, false}, Case{100, -24, true}}) {
        GameObject* b = CreateObject(kKindEnemyBullet, static_cast<int16_t>(c.x),
                                     static_cast<int16_t>(c.y), 7, 7, 0, 2, 0, 0);
        b->Update();
        EXPECT_EQ(b->group == kDeadGroup, c.gone) << c.x << "," << c.y;
    }
}

TEST_F(GunnerTest, ReflectsWhileShutAndDiesWhenOpen) {
    Frame();  // opening
    GameObject* a = Strike();
    EXPECT_EQ(gunner_->hp, 1);
    EXPECT_EQ(a->hp, 50 - 2);  // reflected: twice the gunner's hit points
    a->group = kDeadGroup;
    Frames(5);
    ASSERT_EQ(gunner_->params[kGunnerState], kGunnerOpen);
    // The update that opened it still left the shell's contact word.
    EXPECT_EQ(gunner_->params[kSlotContact], kContactReflect);
    Frame();
    EXPECT_EQ(gunner_->params[kSlotContact], 0);
    Strike();
    EXPECT_EQ(gunner_->hp, 0);
    Frame();
    EXPECT_EQ(Count(kKindPopUpGunner), 0);
    EXPECT_EQ(CountListed(kKindExplosion), 1);
    EXPECT_EQ(score[1], 1);
}

// A 3 x 3 block at x 128..175, y 96..143.
class CrawlerTest : public EnemiesTest {
protected:
    void SetUp() override {
        EnemiesTest::SetUp();
        for (int row = 6; row <= 8; ++row) SolidRow(row, 8, 10);
    }
};

// Placed crawlers start moving right. Clockwise (x < 160) that is a lap
// from the top of the block; counter-clockwise (x >= 160) from its
// underside. Both go all the way round and come back to where they began.
TEST_F(CrawlerTest, CirclesItsBlockClockwiseOrCounterClockwise) {
    struct Case {
        int x, y, sense;
        std::vector<int> turns;
    };
    for (const Case& c :
         {Case{136, 79, 0, {kCrawlerDown, kCrawlerLeft, kCrawlerUp, kCrawlerRight}},
          Case{160, 144, 1, {kCrawlerUp, kCrawlerLeft, kCrawlerDown, kCrawlerRight}}}) {
        SCOPED_TRACE(c.sense);
        ResetWorld();
        SetUp();
        GameObject* w = CreateObject(kKindWallCrawler, static_cast<int16_t>(c.x),
                                     static_cast<int16_t>(c.y), 16, 16);
        EXPECT_EQ(w->params[kCrawlerSense], c.sense);
        std::vector<int> turns;
        int lastDir = 0, moves = 0, lapMoves = -1;
        int minX = w->x, maxX = w->x, minY = w->y, maxY = w->y;
        for (int i = 0; i < 4000 && turns.size() < 8; ++i) {
            const int bx = w->x, by = w->y;
            Frame();
            const int step = std::abs(w->x - bx) + std::abs(w->y - by);
            ASSERT_LE(step, 1);
            if (frameCounter % 2 == 0) {
                ASSERT_EQ(step, 0) << "moved on an odd frame";
            } else {
                ++moves;
            }
            // Never inside the block.
            ASSERT_FALSE(w->x + 16 > 128 && w->x < 176 && w->y + 16 > 96 && w->y < 144);
            minX = std::min<int>(minX, w->x);
            maxX = std::max<int>(maxX, w->x);
            minY = std::min<int>(minY, w->y);
            maxY = std::max<int>(maxY, w->y);
            if (w->params[kCrawlerDirection] != lastDir) {
                turns.push_back(w->params[kCrawlerDirection]);
                lastDir = w->params[kCrawlerDirection];
            }
            if (lapMoves < 0 && turns.size() == 4 && w->x == c.x && w->y == c.y) lapMoves = moves;
        }
        ASSERT_EQ(turns.size(), 8u);
        EXPECT_EQ(std::vector<int>(turns.begin(), turns.begin() + 4), c.turns);
        EXPECT_EQ(std::vector<int>(turns.begin() + 4, turns.end()), c.turns);
        // Round every side of the 48 x 48 block: left of it, right of it,
        // above it and below it.
        EXPECT_LE(minX + 16, 128);
        EXPECT_GE(maxX, 176);
        EXPECT_LE(minY + 16, 96);
        EXPECT_GE(maxY, 144);
        // Back at its starting point after one lap of more than the block's
        // perimeter.
        EXPECT_GT(lapMoves, 4 * 48);
        EXPECT_LT(lapMoves, 4 * 80);
    }
}

TEST_F(CrawlerTest, FallsAwayBelowTheMapBand) {
    GameObject* w = CreateObject(kKindWallCrawler, 10, 1441, 16, 16);
    frameCounter = 1;  // odd: the frame it checks
    Frame();
    EXPECT_EQ(w->group, kDeadGroup);
}

TEST_F(EnemiesTest, HopperBouncesForeverAndTurnsAtWalls) {
    SolidRow(12, 0, 19);
    SolidColumn(2, 0, 11);   // x 32..47
    SolidColumn(15, 0, 11);  // x 240..255
    Player().x = 0;
    GameObject* h = CreateObject(kKindHopper, 120, 162, 32, 30);
    EXPECT_EQ(h->facing, 1);  // the player is to its left
    int landings = 0, lo = h->x, hi = h->x, top = h->y;
    std::set<int> cells;
    for (int i = 0; i < 1500; ++i) {
        Frame();
        if (h->params[kHopperSpeedY] == -5 + 1 || h->params[kHopperSpeedY] == -5) ++landings;
        lo = std::min<int>(lo, h->x);
        hi = std::max<int>(hi, h->x);
        top = std::min<int>(top, h->y);
        cells.insert(h->cellX);
        ASSERT_LE(h->y + h->height, 192 + 8) << i;  // never sinks through the floor
    }
    EXPECT_GT(landings, 10);
    EXPECT_LT(lo, 60);   // reached the left wall...
    EXPECT_GT(hi, 190);  // ...and the right one
    EXPECT_GE(lo, 32);
    EXPECT_LE(hi + 32, 256);
    EXPECT_LT(top, 162 - 20);
    EXPECT_EQ(cells, (std::set<int>{96, 128}));
}

TEST_F(EnemiesTest, HopperOutsideItsWindowOnlyKeepsItsMapPlace) {
    GameObject* h = CreateObject(kKindHopper, 481, 100, 32, 30);
    scrollX = 5;  // the view scrolled 5 right in this frame
    h->Update();
    EXPECT_EQ(h->x, 476);
    EXPECT_EQ(h->y, 100);
    EXPECT_EQ(h->params[kHopperFrames], 0);
    h->x = 480;
    scrollX = frameScrollX;
    h->Update();
    EXPECT_EQ(h->params[kHopperFrames], 1);  // inside: it hops
}

TEST_F(EnemiesTest, BruteLosesOnePointPerRecordedStrikeWhateverItsPower) {
    GameObject* b = CreateObject(kKindBrute, 150, 100, 38, 32);
    EXPECT_EQ(b->params[kSlotContact], kContactRecord);
    // A strong attack that covers the brute wherever it walks.
    GameObject* a = Make(kGroupAttack, 0, 0, 320, 240, 100, 20);
    for (int i = 0; i < 8; ++i) {
        Frame();
        EXPECT_EQ(b->hp, 8 - i) << i;  // the first frame has no group lists yet
    }
    Frame();
    EXPECT_EQ(b->hp, 0);
    EXPECT_EQ(Count(kKindBrute), 1);
    Frame();  // removed with its explosion, drop and score
    EXPECT_EQ(Count(kKindBrute), 0);
    EXPECT_EQ(CountListed(kKindExplosion), 1);
    EXPECT_EQ(CountListed(kKindItem), 1);
    EXPECT_EQ(score[1], 4);
    EXPECT_GT(a->hp, 0);
}

TEST_F(EnemiesTest, BruteTurnsAtLedgesAndStaysOnItsFloor) {
    SolidRow(10, 5, 14);  // floor x 80..239 at y 160
    // Its wall probe spans y .. y + 32: a brute 40 high keeps it off the floor.
    GameObject* b = CreateObject(kKindBrute, 140, 120, 38, 40);
    int lo = b->x, hi = b->x;
    std::set<int> cells;
    for (int i = 0; i < 3000; ++i) {
        Frame();
        lo = std::min<int>(lo, b->x);
        hi = std::max<int>(hi, b->x);
        cells.insert(b->cellX);
        if (b->params[kBruteState] == 0) {  // standing
            EXPECT_EQ(b->params[kBruteSpeed], 0);
        }
    }
    // Its hit box (x + 8 .. x + 30) keeps both ends over the floor.
    EXPECT_GE(lo + 8, 80 - 1);
    EXPECT_LE(hi + 30, 240);
    EXPECT_LT(lo, 110);
    EXPECT_GT(hi, 170);
    EXPECT_EQ(cells, (std::set<int>{160, 198}));
}

TEST_F(EnemiesTest, PacerStopsSixtyFramesAtALedgeThenWalksBack) {
    SolidRow(10, 5, 14);  // floor x 80..239 at y 160
    GameObject* p = CreateObject(kKindPacer, 150, 144, 16, 16);
    EXPECT_EQ(p->params[kPacerSpeed], 2);  // the player is to its right
    int frames = 0;
    while (p->params[kPacerState] == kPacerWalking && frames < 100) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(p->params[kPacerState], kPacerStopped);
    const int stopX = p->x;
    EXPECT_EQ(stopX + 16, 240);  // its right edge over the floor's last pixel
    int still = 0;
    while (p->params[kPacerState] == kPacerStopped) {
        Frame();
        ++still;
        if (p->params[kPacerState] == kPacerStopped) {
            EXPECT_EQ(p->x, stopX);
        }
    }
    EXPECT_EQ(still, 60);
    Frame();
    EXPECT_EQ(p->x, stopX - 2);
    EXPECT_EQ(p->facing, 0);
    // Then on to the other ledge.
    frames = 0;
    while (p->params[kPacerState] == kPacerWalking && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(p->x - 2, 80 - 2);
}

}  // namespace
