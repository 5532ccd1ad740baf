// Leaping, fire-breathing, diving, throwing and flying enemies, frame by
// frame against a player held in place.
#include "kinds/FireBreathers.h"
#include "kinds/Leapers.h"
#include "kinds/Player.h"
#include "kinds/Swoopers.h"
#include "kinds/Throwers.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

// Adds two helpers to the shared kinds fixture: a seed that keeps a standing leaper from jumping
// on its next update, and a small attack object to strike or provoke enemies.
class AirTest : public KindsTest {
protected:
    // A seed whose first draw of RandomBelow(60) is not 0 (no jump).
    static void SeedNoJump() {
        // Tries seeds from 1 upward until one qualifies; the draw used for the check is taken
        // again from the start by reseeding, so the enemy's own first RandomBelow(60) gets that
        // same non-zero value.
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if (RandomBelow(60) != 0) {
                SeedRandom(seed);
                return;
            }
        }
    }
    // The attack has 1 hit point, so a single hit uses it up; that is why the struck-enemy test
    // counts an explosion for the attack as well as for the enemy.
    static GameObject* Attack(int x, int y, int w, int h) {
        return Make(kGroupAttack, x, y, w, h, 1, 1, kInertKind);
    }
};

// Table-driven check of each kind's set-up values at all three difficulties; only power changes
// with difficulty, taking the hard value at difficulties 1 and 2.
TEST_F(AirTest, SetUpOfEachKindAndTheDifficultyBonus) {
    struct Case {
        int kind, p0, p1;
        int group, hp, power, hardPower, score, cellX, cellY, hitX, hitY, hitW, hitH, facing,
            contact;
    };
    // Created as 30 x 40 objects; -1: not set by the set-up (left at 0).
    const Case cases[] = {
        {kKindLeaper, 0, 0, kGroupEnemy, 5, 3, 4, 5, 0, 168, 0, 0, 30, 40, 0, 0},
        {kKindLeaperGuard, 0, 1, kGroupEnemy, 1, 6, 7, 1, 183, 97, 0, 0, 30, 40, 1,
         kContactReflect},
        {kKindLeaperShot, 0, 1, kGroupEnemyShot, 1, 3, 4, 1, 198, 0, 0, 0, 30, 40, 1, 0},
        {kKindFireBreather, 0, 0, kGroupEnemy, 8, 3, 4, 4, 0, 101, 4, 4, 24, 39, 0, 0},
        {kKindFlame, 0, 0, kGroupEnemy, 1, 4, 5, 1, 0, 0, 0, 0, 30, 40, 0, kContactReflect},
        {kKindDiver, 0, 0, kGroupZone, 1, 2, 2, 1, 232, 151, 0, 0, 30, 40, 0, 0},
        {kKindPopUpThrower, 0, 0, kGroupOverlay, 2, 3, 3, 2, 64, 224, 0, 0, 30, 40, 0, 0},
        {kKindThrownShot, 1, -100, kGroupEnemyShot, 1, 2, 3, 1, 222, 151, 0, 0, 30, 40, 1, 0},
        {kKindSwooper, 0, 0, kGroupEnemy, 4, 3, 4, 4, 160, 322, 8, 0, 30, 40, 0, 0},
    };
    // Difficulty is a global setting read at creation, so it is set before each pass over the
    // table.
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        GameSettings.difficulty = static_cast<uint8_t>(difficulty);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " difficulty " << difficulty);
            // Every case is created as a 30 x 40 object, so hit sizes of 30 x 40 mean the hit box
            // is the full object; the fire breather's 24 x 39 box at (4, 4) is its own.
            GameObject* o = Create(c.kind, 10, 10, 30, 40, c.p0, c.p1);
            EXPECT_EQ(o->kind, c.kind);
            EXPECT_EQ(o->group, c.group);
            EXPECT_EQ(o->hp, c.hp);
            EXPECT_EQ(o->power, difficulty == 0 ? c.power : c.hardPower);
            EXPECT_EQ(o->score, c.score);
            EXPECT_EQ(o->cellX, c.cellX);
            EXPECT_EQ(o->cellY, c.cellY);
            EXPECT_EQ(o->hitX, c.hitX);
            EXPECT_EQ(o->hitY, c.hitY);
            EXPECT_EQ(o->hitWidth, c.hitW);
            EXPECT_EQ(o->hitHeight, c.hitH);
            EXPECT_EQ(o->facing, c.facing);
            EXPECT_EQ(o->params[kSlotContact], c.contact);
            // Each object is killed and removed before the next case, so every case is created
            // into a list without the previous one.
            o->group = kDeadGroup;
            RemoveDeadObjects();
        }
    }
    // Set-up values that are drawn or computed.
    GameObject* breather = Create(kKindFireBreather, 0, 0, 32, 43);
    // The timer is drawn at set-up, so only its upper bound can be checked.
    EXPECT_LT(breather->params[kBreatherTimer], 60);
    GameObject* shot = Create(kKindThrownShot, 0, 0, 10, 10, 0, -100);
    // With p1 at -100 the speed is the distance 100 divided by a drawn number of frames; the
    // bounds allow 100 / 32 = 3 up to 100 / 21 = 4 pixels a frame.
    EXPECT_GE(shot->params[kThrownSpeedX], 100 / 32);
    EXPECT_LE(shot->params[kThrownSpeedX], 100 / 21);
    // The late variant is turned into the ordinary thrower kind at set-up and only its starting
    // state differs.
    GameObject* late = Create(kKindLatePopUpThrower, 0, 0, 16, 16);
    EXPECT_EQ(late->kind, kKindPopUpThrower);
    EXPECT_EQ(late->params[kThrowerState], kThrowerWaitingToBePassed);
    EXPECT_EQ(late->group, kGroupOverlay);
    EXPECT_EQ(Create(kKindSwooper, 0, 0, 49, 30)->params[kSwooperHomeX], 280);
}

// Each enemy is put in its fighting group, left with 1 hit point and struck once; it must leave an
// explosion, one item drop and its score.
TEST_F(AirTest, StruckEnemiesGoWithAnExplosionADropAndTheirScore) {
    struct Case {
        int kind, w, h, score;
        void (*ready)(GameObject&);  // puts it in its fighting state
    };
    // Divers and pop-up throwers start in the zone and overlay groups (see the set-up table), so
    // their ready step moves them into the enemy group where attacks can reach them.
    const Case cases[] = {
        {kKindLeaper, 41, 55, 5, [](GameObject&) {}},
        {kKindFireBreather, 32, 43, 4, [](GameObject&) {}},
        {kKindSwooper, 49, 30, 4, [](GameObject&) {}},
        {kKindDiver, 16, 16, 1, [](GameObject& o) { o.group = kGroupEnemy; }},
        {kKindPopUpThrower, 24, 50, 2, [](GameObject& o) { o.group = kGroupEnemy; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetWorld();
        // The player is held at the origin, well away from the enemy at (150, 100), so only the
        // attack touches it.
        HoldPlayer(0, 0);
        score[1] = 0;
        GameObject* enemy = Create(c.kind, 150, 100, c.w, c.h);
        c.ready(*enemy);
        enemy->hp = 1;
        // The 4 x 4 attack sits on the top-left corner of the enemy's hit box, so it overlaps
        // whatever hit offset the kind uses.
        Attack(enemy->x + enemy->hitX, enemy->y + enemy->hitY, 4, 4);
        Regroup();
        CollideObjects();
        EXPECT_EQ(enemy->hp, 0);
        RemoveDeadObjects();
        int explosions = 0, drops = 0;
        // Like every scan of objectList in these tests, this starts at index 2 and skips the first
        // two entries.
        for (int i = 2; i < objectCount; ++i) {
            explosions += objectList[i]->kind == kKindExplosion;
            drops += objectList[i]->kind == kKindItem;
            EXPECT_NE(objectList[i]->kind, c.kind);
        }
        EXPECT_EQ(explosions, 2);  // the enemy's and the used-up attack's
        EXPECT_EQ(drops, 1);
        EXPECT_EQ(score[1], c.score);
    }
}

// A guard or flame struck by a 99-hit-point slash keeps its 1 hit point and costs the slash 2;
// moved onto the player it hurts like an enemy.
TEST_F(AirTest, GuardsAndFlamesReflectAttacksAndHurtThePlayer) {
    for (int kind : {kKindLeaperGuard, kKindFlame}) {
        SCOPED_TRACE(kind);
        ResetWorld();
        HoldPlayer(100, 100);
        GameObject* o = Create(kind, 60, 110, 15, 20);
        GameObject* slash = Make(kGroupAttack, 60, 110, 30, 10, 99, 2, 8);
        Regroup();
        CollideObjects();
        EXPECT_EQ(o->hp, 1);
        EXPECT_EQ(slash->hp, 97);
        // Moving it to x 110 puts it over the player held at (100, 100); a Regroup follows before
        // colliding again, as before every CollideObjects call here.
        o->x = 110;  // onto the player
        Regroup();
        CollideObjects();
        // The player starts from 15 hit points, so the loss equals the object's power at the
        // current difficulty, followed by 60 frames of hurt time.
        EXPECT_EQ(Player().hp, 15 - o->power);
        EXPECT_EQ(Player().params[kPlayerHurt], 60);
    }
}

class LeaperTest : public AirTest {};

// A leaper dropped above the ground falls until it lands, then takes its standing size and
// picture.
TEST_F(LeaperTest, FallsAndLandsWithItsFeetOnTheTileBoundary) {
    Ground();
    HoldPlayer(250, 160);
    GameObject* l = Create(kKindLeaper, 100, 101, 41, 55);
    // The loop is capped at 60 frames so a leaper that never lands fails the assert instead of
    // hanging the test.
    for (int i = 0; i < 60 && l->params[kLeaperOnGround] == 0; ++i) Frame();
    ASSERT_EQ(l->params[kLeaperOnGround], 1);
    // The feet row, y + 10 + 45, must end at exactly 208, so the landing snaps to the boundary
    // rather than overshooting it.
    EXPECT_EQ(l->y + 10 + 45, 208);
    EXPECT_EQ(l->width, 36);
    EXPECT_EQ(l->cellX, 196);
    EXPECT_EQ(l->hitX, 6);
    EXPECT_EQ(l->hitWidth, 24);
    EXPECT_EQ(l->facing, 0);
}

// Each attack inside the leaper's watch box gets its own guard on the same frame, and each guard
// plays the parry sound once.
TEST_F(LeaperTest, TwoAttacksInItsWatchBoxMakeTwoGuardsInOneFrame) {
    StartWithSounds();
    HoldPlayer(250, 160);
    GameObject* l = Create(kKindLeaper, 100, 153, 36, 55);
    l->params[kLeaperOnGround] = 1;  // standing
    GameObject* a = Attack(120, 140, 10, 10);
    GameObject* b = Attack(90, 190, 10, 10);
    Attack(160, 150, 10, 10);  // outside the box
    // Seeded last, right before the frame, so no draw by the set-up above uses up the chosen
    // value.
    SeedNoJump();
    Frame();
    EXPECT_EQ(Count(kKindLeaperGuard), 2);
    EXPECT_EQ(l->params[kLeaperAction], 1);
    EXPECT_EQ(l->cellX, 160);  // the parry picture
    GameObject* guard = Newest(kKindLeaperGuard);
    ASSERT_NE(guard, nullptr);
    // The guard is placed at the leaper's right edge, 100 + 36 = 136, and 2 below its top, 153 + 2
    // = 155.
    EXPECT_EQ(guard->x, 136);
    EXPECT_EQ(guard->y, 155);
    EXPECT_EQ(guard->width, 15);
    EXPECT_EQ(guard->height, 47);
    // Killing both attacks keeps new guards from being made, so the count shows only how long the
    // existing guards live.
    a->group = b->group = kDeadGroup;
    Frames(3);
    EXPECT_EQ(Count(kKindLeaperGuard), 2);
    Frame();
    EXPECT_EQ(Count(kKindLeaperGuard), 0);  // five updates
    EXPECT_EQ(l->params[kLeaperAction], 1);
    Frame();
    EXPECT_EQ(l->params[kLeaperAction], 0);  // the parry is over
    Finish();
    EXPECT_EQ(Played(), (std::vector<std::string>{"sounds\\clow2.ogg", "sounds\\clow2.ogg"}));
}

// At x 340 the leaper is past the right edge of the 320-wide screen, so it jumps left with no
// attack pending; the next frame moves it 340 - 4 = 336.
TEST_F(LeaperTest, OffTheScreenItJumpsBackTowardsThePlayerWithoutAnAttack) {
    HoldPlayer(100, 160);
    GameObject* l = Create(kKindLeaper, 340, 153, 36, 55);
    l->params[kLeaperOnGround] = 1;
    Frame();
    EXPECT_EQ(l->params[kLeaperOnGround], 0);
    EXPECT_EQ(l->params[kLeaperSpeedX], -4);
    EXPECT_EQ(l->params[kLeaperAction], 0);
    EXPECT_LE(l->params[kLeaperSpeedY], -3);
    EXPECT_GE(l->params[kLeaperSpeedY], -10);
    EXPECT_EQ(l->cellX, 232);
    EXPECT_EQ(l->width, 41);
    Frame();
    EXPECT_EQ(l->x, 336);
}

// A pending attack is used at the top of the jump: three claws with speeds 2, 4 and 6, starting
// from the leaper's right edge at 100 + 41.
TEST_F(LeaperTest, ThrowsThreeClawsAtTheTopOfAnAttackingJump) {
    StartWithSounds();
    HoldPlayer(250, 0);  // right of the leaper, above the claws' path
    GameObject* l = Create(kKindLeaper, 100, 50, 41, 55);
    l->params[kLeaperAction] = 1;   // attack pending
    // With vertical speed -1 the leaper rises one pixel to y 49 this frame, which is why the claws
    // start at 49 + 16.
    l->params[kLeaperSpeedY] = -1;  // about to reach the top
    frameCounter = 1;               // gravity acts on odd frames
    Frame();
    EXPECT_EQ(l->params[kLeaperAction], 0);
    EXPECT_EQ(Count(kKindLeaperShot), 3);
    int speeds = 0;
    for (int i = 2; i < objectCount; ++i) {
        const GameObject& s = *objectList[i];
        if (s.kind != kKindLeaperShot) continue;
        speeds += s.params[kClawSpeed];
        EXPECT_EQ(s.x,
                  141 + s.params[kClawSpeed]);  // from (x + width, y + 16), then its first move
        EXPECT_EQ(s.y, 49 + 16);
        EXPECT_EQ(s.facing, 0);
    }
    EXPECT_EQ(speeds, 2 + 4 + 6);
    Frames(20);
    // All three sink alike, ever faster.
    GameObject* slow = Newest(kKindLeaperShot);
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(Count(kKindLeaperShot), 3);
    // The sinking after 20 frames must exceed 40, and the next 10 frames must add more than half
    // of it, so the fall speeds up.
    const int sunk = slow->y - 65;
    EXPECT_GT(sunk, 40);
    Frames(10);
    EXPECT_GT(slow->y - 65 - sunk, sunk / 2);
    // Marking the claw as touched removes it on the next update; moving another to x 337 shows
    // that leaving the right edge does too.
    slow->params[kSlotContact] = kContactTouched;
    Frame();
    EXPECT_EQ(slow->group, kDeadGroup);
    GameObject* fast = Newest(kKindLeaperShot);
    ASSERT_NE(fast, nullptr);
    fast->x = 337;  // off the right edge
    Frame();
    EXPECT_EQ(fast->group, kDeadGroup);
    Finish();
    // Three claws but one sound: the throw plays it once.
    EXPECT_EQ(Played(), std::vector<std::string>{"sounds\\clow.ogg"});
}

class FireBreatherTest : public AirTest {
protected:
    // Updates and flames created, frame by frame.
    static int FlamesBorn() {
        // A flame's age is 1 only on the frame it was created, so this counts flames born in the
        // last update.
        int n = 0;
        for (int i = 2; i < objectCount; ++i) {
            if (objectList[i]->kind == kKindFlame && objectList[i]->params[kFlameAge] == 1) ++n;
        }
        return n;
    }
};

// With the player 60 pixels to its left, the first flame comes at update 84 and the last at 258,
// every third frame: (258 - 84) / 3 + 1 = 59 flames.
TEST_F(FireBreatherTest, WindsUpThenBreathesAFlameEveryThirdFrameForThreeSeconds) {
    HoldPlayer(40, 160);
    GameObject* f = Create(kKindFireBreather, 100, 150, 32, 43);
    // The drawn set-up timer is replaced with 0 so the timing below is fixed.
    f->params[kBreatherTimer] = 0;  // looks for the player at its first update
    int first = 0, total = 0, last = 0;
    for (int update = 1; update <= 300; ++update) {
        Frame();
        const int born = FlamesBorn();
        if (born > 0 && first == 0) first = update;
        if (born > 0) last = update;
        total += born;
        if (update == 262) {
            EXPECT_EQ(f->params[kBreatherState], kBreatherIdle);
        }
    }
    EXPECT_EQ(first, 84);  // 80 frames of wind-up, then every third frame
    EXPECT_EQ(last, 258);
    EXPECT_EQ(total, 59);
    EXPECT_EQ(f->facing, 1);
}

// Started in the breathing state with the player to the right, the flame moves at +4; its x is 28
// past the breather, moved by 4 and shifted back 3, the same shift as 100 - 4 - 3 = 93 in the
// flame growth test.
TEST_F(FireBreatherTest, TheFirstFlameLeavesItsMouthTowardsThePlayer) {
    HoldPlayer(250, 160);
    GameObject* f = Create(kKindFireBreather, 100, 150, 32, 43);
    f->params[kBreatherState] = kBreatherBreathing;
    f->params[kBreatherBreath] = 2;
    Frame();
    GameObject* flame = Newest(kKindFlame);
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->params[kFlameSpeedX], 4);
    EXPECT_EQ(flame->x, 128 + 4 - 3);
    EXPECT_EQ(flame->y, 158 + 1 - 2);
}

// At x 270 the player stays out of range for 200 frames: no flame, and the idle picture at cell x
// 208.
TEST_F(FireBreatherTest, StaysIdleWhileThePlayerIsFar) {
    HoldPlayer(270, 160);
    GameObject* f = Create(kKindFireBreather, 100, 150, 32, 43);
    Frames(200);
    EXPECT_EQ(f->params[kBreatherState], kBreatherIdle);
    EXPECT_EQ(Count(kKindFlame), 0);
    EXPECT_EQ(f->cellX, 208);
}

// A flame moving at -4 widens while keeping its centre; from age 3 to 4 it moves 4 left and widens
// from 6 to 8, so x drops by 4 + 1, from 81 to 76.
TEST_F(FireBreatherTest, AFlameGrowsAroundItsCentreAndDiesAfterSeventeenUpdates) {
    HoldPlayer(250, 160);
    GameObject* flame = Create(kKindFlame, 100, 100, 0, 0, 0, -4);
    struct Step {
        int age, x, y, w, h, cellX, cellY;
    };
    const Step steps[] = {{0, 93, 99, 6, 7, 219, 72},      {3, 81, 102, 6, 7, 219, 72},
                          {4, 76, 101, 8, 11, 236, 69},    {8, 58, 103, 12, 15, 304, 101},
                          {12, 40, 105, 16, 18, 304, 116}, {15, 28, 108, 16, 18, 304, 116}};
    int age = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.age);
        // The age counter carries over between steps, so each step runs only the frames up to its
        // own age; sixteen frames reach age 15 and the seventeenth kills it.
        for (; age <= s.age; ++age) Frame();
        EXPECT_EQ(flame->x, s.x);
        EXPECT_EQ(flame->y, s.y);
        EXPECT_EQ(flame->width, s.w);
        EXPECT_EQ(flame->height, s.h);
        EXPECT_EQ(flame->hitWidth, s.w);
        EXPECT_EQ(flame->hitHeight, s.h);
        EXPECT_EQ(flame->cellX, s.cellX);
        EXPECT_EQ(flame->cellY, s.cellY);
        EXPECT_NE(flame->group, kDeadGroup);
    }
    Frame();
    EXPECT_EQ(flame->group, kDeadGroup);
}

// The diver stays hidden while the player is far, shows itself harmless, then swoops at 3 pixels a
// frame and is removed once it is wholly above the screen.
TEST_F(AirTest, DiverHidesShowsItselfThenSwoopsAndLeavesOverTheTop) {
    HoldPlayer(300, 160);
    GameObject* d = Create(kKindDiver, 150, 40, 16, 16);
    Frames(10);
    EXPECT_EQ(d->group, kGroupZone);
    HoldPlayer(200, 160);
    Frame();  // notices the player
    EXPECT_EQ(d->group, kGroupZone);
    Frames(30);
    EXPECT_EQ(d->group, kGroupOverlay);  // shown, still harmless
    EXPECT_EQ(d->facing, 0);
    Frame();
    EXPECT_EQ(d->group, kGroupEnemy);
    // Turning harmful it widens from 16 to 24 and moves to (142, 37), 8 left of and 3 above where
    // it was created.
    EXPECT_EQ(d->x, 142);
    EXPECT_EQ(d->y, 37);
    EXPECT_EQ(d->width, 24);
    EXPECT_EQ(d->hitHeight, 12);
    EXPECT_EQ(d->cellX, 240);
    int lowest = d->y, frames = 0;
    const int x0 = d->x;
    // Capped at 300 frames so a diver that never leaves fails the check below instead of hanging.
    while (d->group != kDeadGroup && frames < 300) {
        Frame();
        ++frames;
        lowest = std::max<int>(lowest, d->y);
    }
    EXPECT_EQ(d->group, kDeadGroup);
    EXPECT_LT(d->y + 24, 0);
    EXPECT_EQ(d->x, x0 + 3 * frames);
    EXPECT_GT(lowest, 37 + 60);  // it swooped down before climbing
}

class ThrowerTest : public AirTest {};

// A thrower rises in two steps once the player comes within range, becomes harmful when fully up,
// then throws every 82 frames.
TEST_F(ThrowerTest, RisesWhenThePlayerComesNearThenThrowsEvery82Frames) {
    HoldPlayer(300, 160);
    GameObject* t = Create(kKindPopUpThrower, 100, 160, 16, 16);
    Frames(5);
    EXPECT_EQ(t->params[kThrowerState], kThrowerWaiting);
    HoldPlayer(180, 160);
    Frame();  // state 1
    Frame();  // p1 0: half up
    // Half up it is 32 high with its bottom still at 176 (144 + 32); fully up it is 50 high at y
    // 126, its bottom still at 176.
    EXPECT_EQ(t->y, 144);
    EXPECT_EQ(t->height, 32);
    EXPECT_EQ(t->cellX, 160);
    EXPECT_EQ(t->group, kGroupOverlay);
    Frames(16);  // p1 16: up and harmful
    EXPECT_EQ(t->group, kGroupEnemy);
    EXPECT_EQ(t->x, 104);
    EXPECT_EQ(t->y, 126);
    EXPECT_EQ(t->height, 50);
    EXPECT_EQ(t->hitX, 4);
    EXPECT_EQ(t->hitHeight, 40);
    std::vector<int> throws;
    for (int update = 1; update <= 150; ++update) {
        Frame();
        GameObject* shot = Newest(kKindThrownShot);
        // Only a shot with age 1 was thrown on this frame, so each throw is counted once.
        if (shot != nullptr && shot->params[kThrownAge] == 1) {
            throws.push_back(update);
            if (throws.size() == 1) {
                // (x + 20, y + 10), then its first move; the distance of 76
                // becomes 2 or 3 pixels a frame.
                EXPECT_GE(shot->params[kThrownSpeedX], 2);
                EXPECT_LE(shot->params[kThrownSpeedX], 3);
                EXPECT_EQ(shot->x, 124 + shot->params[kThrownSpeedX]);
                EXPECT_EQ(shot->y, 136 - 6);
            }
        }
    }
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_EQ(throws[1] - throws[0], 82);
    EXPECT_EQ(t->cellY, 224);
}

// Out of range the thrower rests without throwing and stays up and harmful; in range again it
// resumes within 40 frames.
TEST_F(ThrowerTest, ThePlayerOutOfReachStopsTheThrowsUntilItReturns) {
    HoldPlayer(180, 160);
    GameObject* t = Create(kKindPopUpThrower, 100, 160, 16, 16);
    // 34 frames are enough for it to be fully up but not yet to throw.
    Frames(34);
    ASSERT_EQ(t->params[kThrowerState], kThrowerThrowing);  // up, before its first throw
    HoldPlayer(300, 160);
    Frames(200);
    EXPECT_EQ(t->params[kThrowerState], kThrowerResting);
    EXPECT_EQ(Count(kKindThrownShot), 0);
    EXPECT_EQ(t->group, kGroupEnemy);  // it stays up
    HoldPlayer(180, 160);
    Frames(40);
    EXPECT_EQ(t->params[kThrowerState], kThrowerThrowing);
    EXPECT_EQ(Count(kKindThrownShot), 1);
}

// Risen at x 104, its reach ends where player x + 4 is 180 pixels away:
// player x 280 on the right, -80 on the left. Both tests are strict.
TEST_F(ThrowerTest, ReachBoundaryAtExactly180PixelsOnEitherSide) {
    struct Side {
        int edge, beyond, inside;
    };
    // Each side checks the edge itself, one pixel beyond and one pixel inside.
    for (const Side& side : {Side{280, 281, 279}, Side{-80, -81, -79}}) {
        SCOPED_TRACE(side.edge);
        for (int i = 2; i < objectCount; ++i) objectList[i]->group = kDeadGroup;
        HoldPlayer(180, 160);
        Frame();  // the last case's thrower and shots go
        GameObject* t = Create(kKindPopUpThrower, 100, 160, 16, 16);
        Frames(34);
        ASSERT_EQ(t->params[kThrowerState], kThrowerThrowing);
        ASSERT_EQ(t->x, 104);
        // Exactly at the edge it keeps throwing, one throw every 82 frames.
        HoldPlayer(side.edge, 160);
        int throws = 0;
        // 420 frames at one throw per 82 frames hold exactly 5 throws.
        for (int i = 0; i < 420; ++i) {
            Frame();
            GameObject* shot = Newest(kKindThrownShot);
            if (shot != nullptr && shot->params[kThrownAge] == 1) ++throws;
            ASSERT_EQ(t->params[kThrowerState], kThrowerThrowing) << "frame " << i;
        }
        EXPECT_EQ(throws, 5);
        // One pixel further stops it before its next throw.
        while (t->params[kThrowerTimer] >= 38) Frame();
        HoldPlayer(side.beyond, 160);
        Frame();
        EXPECT_EQ(t->params[kThrowerState], kThrowerResting);
        // Back at the edge is not back within reach; one pixel in is.
        HoldPlayer(side.edge, 160);
        Frames(100);
        EXPECT_EQ(t->params[kThrowerState], kThrowerResting);
        // Only one pixel inside the edge brings it back to throwing.
        HoldPlayer(side.inside, 160);
        Frame();
        EXPECT_EQ(t->params[kThrowerState], kThrowerThrowing);
    }
}

// The late thrower at x 100 ignores the player at 150 and starts rising once the player reaches
// 190.
TEST_F(ThrowerTest, TheLateThrowerWaitsForThePlayerToPass) {
    HoldPlayer(150, 160);
    GameObject* t = Create(kKindLatePopUpThrower, 100, 160, 16, 16);
    Frames(20);
    EXPECT_EQ(t->params[kThrowerState], kThrowerWaitingToBePassed);
    HoldPlayer(190, 160);
    Frame();
    EXPECT_EQ(t->params[kThrowerState], kThrowerRising);
}

// Thrown upward at -6, the shot loses one from its upward speed every two frames, so its highest
// point is 100 - 36 = 64; it is removed once below y 240.
TEST_F(ThrowerTest, TheShotRisesFallsAndLeavesBelowTheScreen) {
    HoldPlayer(250, 160);
    GameObject* s = Create(kKindThrownShot, 100, 100, 10, 10, 0, -63, -6);
    const int vx = s->params[kThrownSpeedX];
    Frame();
    EXPECT_EQ(s->x, 100 + vx);
    EXPECT_EQ(s->y, 94);
    Frame();
    EXPECT_EQ(s->y, 89);  // -6 + 1 after the first odd age
    int top = s->y, frames = 2;
    while (s->group != kDeadGroup && frames < 200) {
        Frame();
        ++frames;
        top = std::min<int>(top, s->y);
    }
    EXPECT_EQ(s->group, kDeadGroup);
    EXPECT_GT(s->y, 240);
    EXPECT_EQ(top, 100 - 6 - 5 - 5 - 4 - 4 - 3 - 3 - 2 - 2 - 1 - 1);
}

class SwooperTest : public AirTest {};

// Losing a hit point while perched makes the swooper take off away from the player on its left at
// +6.
TEST_F(SwooperTest, HurtWhilePerchedItTakesOffEvenWithThePlayerFar) {
    HoldPlayer(0, 160);
    GameObject* s = Create(kKindSwooper, 200, 100, 49, 30);
    Frames(5);
    EXPECT_EQ(s->params[kSwooperState], kSwooperPerched);
    s->hp = 3;
    Frame();
    EXPECT_EQ(s->params[kSwooperState], kSwooperTakingOff);
    EXPECT_EQ(s->params[kSwooperSpeedX], 6);
    const int x0 = s->x;
    Frame();
    EXPECT_EQ(s->x, x0 + 3);  // 6 away, 3 back each frame
    EXPECT_EQ(s->width, 49);
    EXPECT_EQ(s->cellX, 236);
    EXPECT_EQ(s->cellY, 274);
    EXPECT_EQ(s->hitWidth, 33);
}

// Taking off leftward from the player on its right, it covers 18 pixels in two frames, 9 a frame.
TEST_F(SwooperTest, TakingOffToTheLeftDriftsNinePixelsAFrame) {
    HoldPlayer(250, 160);
    GameObject* s = Create(kKindSwooper, 200, 100, 49, 30);
    Frame();
    ASSERT_EQ(s->params[kSwooperState], kSwooperTakingOff);
    EXPECT_EQ(s->params[kSwooperSpeedX], -6);
    const int x0 = s->x;
    Frames(2);
    EXPECT_EQ(s->x, x0 - 18);
}

// The player at x 0 is far, so only the attack near the watch box can set the threat flag and
// start the take-off.
TEST_F(SwooperTest, AnAttackNearTheWatchBoxStartsIt) {
    HoldPlayer(0, 160);
    GameObject* s = Create(kKindSwooper, 200, 100, 49, 30);
    Attack(260, 120, 8, 8);
    Frame();
    EXPECT_EQ(s->params[kSwooperThreat], 1);
    EXPECT_EQ(s->params[kSwooperState], kSwooperTakingOff);
}

// Once back from above it hovers, flapping between widths 35 and 49, and fires 7-wide aimed shots.
TEST_F(SwooperTest, ComesBackFromAboveHoversFlapsAndShoots) {
    HoldPlayer(250, 160);
    GameObject* s = Create(kKindSwooper, 200, 100, 49, 30);
    // Capped at 200 frames; the assert fails if hovering never starts.
    for (int i = 0; i < 200 && s->params[kSwooperState] != kSwooperHovering; ++i) Frame();
    ASSERT_EQ(s->params[kSwooperState], kSwooperHovering);
    EXPECT_EQ(s->y, -80);
    EXPECT_EQ(s->x, 135 + s->params[kSwooperSpeedX]);
    int shots = 0;
    std::set<int> widths;
    for (int i = 0; i < 300; ++i) {
        Frame();
        widths.insert(s->width);
        for (int k = 2; k < objectCount; ++k) {
            GameObject& o = *objectList[k];
            // 12345 marks a shot as already counted, so each shot adds one however many frames it
            // lives.
            if (o.kind == kKindAimedShot && o.params[kSlotContact] != 12345) {
                o.params[kSlotContact] = 12345;  // counted
                ++shots;
                EXPECT_EQ(o.width, 7);
            }
        }
    }
    EXPECT_GT(shots, 0);
    EXPECT_EQ(widths, (std::set<int>{35, 49}));
    // Hovers about its home x and swings up and down about the height it
    // aims for (0 until it dodges), turning every 4 frames by one.
    const int centre = s->x + s->width / 2;
    // The limit 280 is the home x that the set-up test expects for a 49-wide swooper.
    EXPECT_LE(std::abs(centre - 280), 16 + 9);
    EXPECT_GE(s->y, -50);
    EXPECT_LE(s->y, 50);
}

}  // namespace
