// Risers, flyers and the fourth boss frame by frame: set-up, the dasher's
// rise and dash, the turret's firing cycle, the flyer's swing and its
// source, the boss's fade-in, choice of attack, orbs and their shots,
// flames, damage and defeat, and a drawn frame of the fight.
#include <set>

#include "kinds/Boss4.h"
#include "kinds/Items.h"
#include "kinds/Risers.h"
#include "kinds/Turrets.h"
#include "kinds_items_fixture.h"
#include "objects/Kinds.h"

using namespace morvane;
using morvane_test::KindsTest;

namespace {

class RisersTest : public KindsTest {
protected:
    // Makes the fourth boss at (100, 40), 88 x 72. The orb and flame tests measure their offsets
    // from this x and y, so moving it changes only where things appear, not their timing.
    static GameObject* MakeBoss() { return Create(kKindBoss4, 100, 40, 88, 72); }
    // Counts entries of a kind from index 2 up, whatever their group, so an object already marked
    // dead still counts until it is removed from the list.
    static int Listed(int kind) {
        int n = 0;
        for (int i = 2; i < objectCount; ++i) n += objectList[i]->kind == kind;
        return n;
    }
};

TEST_F(RisersTest, SetUpTable) {
    // The player stands right of the table's objects at x 40, so the facing column is for a player
    // on the right; the checks after the table move the objects to x 300 to put the player on
    // their left.
    HoldPlayer(200, 100);
    struct Case {
        int kind, p0, group, hp, power, score, cellX, cellY, hitX, hitW, hitH, facing;
    };
    // Created as 24 x 26 objects at (40, 150).
    const Case cases[] = {
        {kKindRisingDasher, 0, kGroupEnemy, 1, 3, 1, 264, 144, 0, 24, 11, 0},
        {kKindDasherSpawner, 0, kGroupZone, 1, 0, 1, 0, 0, 0, 24, 26, 0},
        {kKindTurret, 0, kGroupEnemy, 1, 2, 1, 232, 376, 0, 24, 26, 0},
        {kKindWaveFlyer, 0, kGroupEnemy, 1, 3, 1, 0, 400, 4, 20, 26, 1},
        {kKindFlyerSpawner, 0, kGroupZone, 1, 0, 1, 0, 0, 0, 24, 26, 0},
        {kKindBoss4, 0, kGroupEnemy, 30, 4, 15, 0, 0, 0, 24, 26, 1},
        {kKindBoss4Orb, 1, kGroupOverlay, 1, 0, 1, 178, 440, 0, 24, 26, 0},
        {kKindBoss4Fireball, 0, kGroupEnemyShot, 1, 3, 1, 160, 440, 0, 24, 26, 1},
        {kKindBoss4Homer, 0, kGroupEnemyShot, 1, 3, 1, 178, 440, 0, 24, 26, 0},
        {kKindBoss4Flame, 0, kGroupEnemy, 2, 3, 2, 0, 424, 0, 24, 26, 0},
    };
    // Difficulty 0 and 2 are both run: above 0, enemies and enemy shots get one more power and
    // nothing else changes, so the turret's 2 becomes 3 while the orb, an overlay, keeps 0.
    for (int difficulty : {0, 2}) {
        GameSettings.difficulty = static_cast<uint8_t>(difficulty);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " difficulty " << difficulty);
            // The sixth argument is the object's first parameter; only the orb's row passes 1.
            GameObject* o = Create(c.kind, 40, 150, 24, 26, c.p0);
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
            EXPECT_EQ(o->hitHeight, c.hitH);
            EXPECT_EQ(o->facing, c.facing);
        }
    }
    // The difficulty is still 2 here; the boss's starting hit count, bob and contact slot are
    // checked apart from the table's fields.
    GameObject* b = MakeBoss();
    EXPECT_EQ(b->params[kBoss4HitsLeft], 30);
    EXPECT_EQ(b->params[kBoss4Bob], 1);
    EXPECT_EQ(b->params[kSlotContact], kContactRecord);
    // A dasher starts with a vertical move of -1, so it rises from its first update.
    EXPECT_EQ(Create(kKindRisingDasher, 40, 150, 24, 26)->params[kDasherMoveY], -1);
    EXPECT_EQ(Create(kKindBoss4Flame, 40, 150, 14, 14)->params[kSlotContact], kContactRecord);
    EXPECT_EQ(Create(kKindBoss4Homer, 40, 150, 12, 12)->params[kHomerAge], 0);
    // Faces left when the player is on its left.
    EXPECT_EQ(Create(kKindTurret, 300, 150, 24, 26)->facing, 1);
    EXPECT_EQ(Create(kKindRisingDasher, 300, 150, 24, 26)->facing, 1);
    // The fireball reads the other way: 0 with the player on its left and 1 in the table, where
    // the player is on its right.
    EXPECT_EQ(Create(kKindBoss4Fireball, 300, 150, 12, 12)->facing, 0);
}

TEST_F(RisersTest, DasherRisesAndDashesOnceAboveTheHeadLineAndOldEnough) {
    HoldPlayer(200, 100);
    // From below: rises a pixel a frame, facing the player, until above y 104.
    GameObject* d = Create(kKindRisingDasher, 100, 150, 24, 26);
    // The frame count caps the wait, so a dasher that never turns to dash fails the checks instead
    // of hanging.
    int frames = 0;
    while (d->params[kDasherMoveX] == 0 && frames < 100) {
        Frame();
        ++frames;
    }
    // Rising one pixel a frame from y 150, it stops at the first y above 104, namely 103, and from
    // then on moves only sideways.
    EXPECT_EQ(d->y, 103);
    // The dash runs toward the player on the right at 3 pixels a frame and switches to the dashing
    // cell at x 288.
    EXPECT_EQ(d->params[kDasherMoveX], 3);
    EXPECT_EQ(d->cellX, 288);
    const int x = d->x;
    Frame();
    EXPECT_EQ(d->x, x + 3);
    EXPECT_EQ(d->y, 103);
    // Made above the head line: it dashes once it is 23 frames old.
    GameObject* high = Create(kKindRisingDasher, 300, 50, 24, 26);
    for (int i = 0; i < 23; ++i) {
        Frame();
        EXPECT_EQ(high->params[kDasherMoveX], 0) << i;
    }
    Frame();
    EXPECT_EQ(high->params[kDasherMoveX], -3);
    // The first dasher keeps dashing right and is removed only once its x is past 384.
    for (int i = 0; i < 200 && d->group != kDeadGroup; ++i) Frame();
    EXPECT_EQ(d->group, kDeadGroup);
    EXPECT_GT(d->x, 384);
}

TEST_F(RisersTest, DasherSpawnerSendsOneEveryHundredAndTwentyFramesWhileOnScreen) {
    HoldPlayer(20, 20);
    GameObject* s = Create(kKindDasherSpawner, 150, 200, 16, 16);
    // The first dasher comes in the spawner's 11th update, not its first.
    Frames(10);
    EXPECT_EQ(Listed(kKindRisingDasher), 0);
    Frame();
    ASSERT_EQ(Listed(kKindRisingDasher), 1);
    GameObject* d = Newest(kKindRisingDasher);
    // It is made 4 pixels left of the spawner's x, 150 - 4 = 146.
    EXPECT_EQ(d->x, 146);
    EXPECT_EQ(d->y, 192 - 1);  // made at y - 8, and has risen once
    // Each further dasher follows 120 frames later.
    Frames(120);
    EXPECT_EQ(Listed(kKindRisingDasher), 2);
    // With the spawner moved to x 330 it sends nothing for a full cycle.
    s->x = 330;  // off screen: nothing
    Frames(120);
    EXPECT_EQ(Listed(kKindRisingDasher), 2);
}

TEST_F(RisersTest, TurretOpensAtFortyFiveToFireAndClosesAtSixty) {
    HoldPlayer(20, 100);  // on the left: the turret faces left
    GameObject* t = Create(kKindTurret, 200, 120, 24, 16);
    std::vector<int> shots;
    for (int f = 0; f < 240; ++f) {
        // A shot is matched to the timer value read before the update that made it, so the
        // recorded numbers are the turret's own counts.
        const int before = Listed(kKindAimedShot);
        const int time = t->params[kTurretTimer];
        Frame();
        if (Listed(kKindAimedShot) > before) shots.push_back(time);
        // At count 30 the turret shows the cell at x 256 before it opens.
        if (time == 30) {
            EXPECT_EQ(t->cellX, 256);
        }
        // Opening at 45 widens it from 24 to 32 and moves x from 200 to 192, so it grows toward
        // the player on its left.
        if (time == 45) {
            EXPECT_EQ(t->cellX, 280);
            EXPECT_EQ(t->width, 32);
            EXPECT_EQ(t->x, 192);
        }
        // At 60 it goes back to width 24 and x 200.
        if (time == 60) {
            EXPECT_EQ(t->width, 24);
            EXPECT_EQ(t->x, 200);
        }
    }
    // Over 240 frames it fires twice, each time at count 45.
    EXPECT_EQ(shots, (std::vector<int>{45, 45}));
    // The shot leaves the muzzle on the left, 7 x 7.
    GameObject* shot = Newest(kKindAimedShot);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 7);
    // At the very left it opens and closes without firing.
    ResetWorld();
    HoldPlayer(200, 100);
    GameObject* left = Create(kKindTurret, -40, 120, 24, 16);
    Frames(120);
    EXPECT_EQ(Listed(kKindAimedShot), 0);
    EXPECT_EQ(left->x, -40);
}

TEST_F(RisersTest, FlyerSwingsAboutOneTwentyAtTwoAndAHalfPixelsAFrame) {
    GameObject* f = Create(kKindWaveFlyer, 320, 60, 32, 16);
    int minY = 1000, maxY = -1000;
    Frames(2);
    // The start x is taken after two updates, and the 250 pixels are measured over the next 100,
    // which makes 2.5 a frame.
    const int x0 = f->x;
    for (int i = 0; i < 100; ++i) {
        Frame();
        minY = std::min<int>(minY, f->y);
        maxY = std::max<int>(maxY, f->y);
    }
    EXPECT_EQ(x0 - f->x, 250);
    // Its y swings below 100 and above 140 within those frames.
    EXPECT_LT(minY, 100);
    EXPECT_GT(maxY, 140);
    // It keeps flying left and is removed only after its right edge, x + 32, has passed 0.
    for (int i = 0; i < 200 && f->group != kDeadGroup; ++i) Frame();
    EXPECT_EQ(f->group, kDeadGroup);
    EXPECT_LT(f->x + 32, 0);
}

TEST_F(RisersTest, FlyerSpawnerStopsWithinOneHundredSixtyPixelsOfTheMapEnd) {
    // 40 columns make 640 pixels; with the view at 300 the screen covers map x 300 to 619.
    mapWidth = 40;  // 640 pixels
    scrollX = 300;
    frameScrollX = 300;
    GameObject* s = Create(kKindFlyerSpawner, 10, 0, 16, 240);
    HoldPlayer(100, 100);  // map x 400 < 480
    // Flyers made in a frame have run one update.
    auto released = [](int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            Frame();
            for (int k = 2; k < objectCount; ++k) {
                n += objectList[k]->kind == kKindWaveFlyer && objectList[k]->params[kFlyerAge] == 1;
            }
        }
        return n;
    };
    // The first flyer comes in the 60th frame.
    EXPECT_EQ(released(59), 0);
    EXPECT_EQ(released(1), 1);
    GameObject* f = Newest(kKindWaveFlyer);
    // It starts at the right of the screen, between 317 and 383.
    EXPECT_GE(f->x, 320 - 3);
    EXPECT_LT(f->x, 384);
    // Screen x 180 is map x 480, 640 - 160, inside the stretch where nothing is released.
    HoldPlayer(180, 100);  // map x 480: the last 160 pixels
    EXPECT_EQ(released(100), 0);
    HoldPlayer(5, 100);  // behind the spawner
    EXPECT_EQ(released(100), 0);
    // Back at map x 400 one flyer comes within 100 frames, and the spawner's timer then reads 360.
    HoldPlayer(100, 100);
    EXPECT_EQ(released(100), 1);
    EXPECT_EQ(s->params[kFlyerSpawnerTimer], 360);
}

TEST_F(RisersTest, BossFadesInForOneEightyFramesThenPicksAnAttackAtTwoThirty) {
    HoldPlayer(20, 100);
    // The choice: the draws at frames 2 (x, then y) and 230 (1 to 4, 4 being the orb).
    std::set<int> states;
    // For each seed the expected place and attack come from the same three draws, in the same
    // order: x from 16 to 215, y from 32 to 87, then 1 to 4. Reseeding hands the boss that same
    // sequence, so any other draw before frame 230 would shift every result.
    for (uint32_t seed = 1; seed < 30; ++seed) {
        ResetWorld();
        HoldPlayer(20, 100);
        SeedRandom(seed);
        const int ex = RandomBelow(200) + 16;
        const int ey = RandomBelow(56) + 32;
        const int draw = RandomBelow(4) + 1;
        SeedRandom(seed);
        GameObject* b = MakeBoss();
        std::vector<int> groups;
        for (int t = 0; t < 230; ++t) {
            Frame();
            if (t == 2) {
                EXPECT_EQ(b->x, ex);
                EXPECT_EQ(b->y, ey);
            }
            // The groups are kept for the first seed only; the fade-in does not depend on the
            // draws.
            if (seed == 1) groups.push_back(b->group);
        }
        if (seed == 1) {
            for (int t = 0; t < 100; ++t) EXPECT_EQ(groups[t], kGroupZone) << t;
            for (int t = 100; t < 180; ++t)
                EXPECT_EQ(groups[t], t % 3 == 0 ? kGroupZone : kGroupOverlay) << t;
            for (int t = 180; t < 230; ++t) EXPECT_EQ(groups[t], kGroupEnemy) << t;
        }
        // The 231st update makes the choice, and a draw of 4 is taken as the orb.
        Frame();
        EXPECT_EQ(b->params[kBoss4State], draw == 4 ? kBoss4Orb : draw);
        states.insert(b->params[kBoss4State]);
    }
    // Over the 29 seeds exactly these three states appear.
    EXPECT_EQ(states, (std::set<int>{kBoss4Vanish, kBoss4Orb, kBoss4Flames}));
}

TEST_F(RisersTest, BossBobsBetweenMinusThreeAndThreeWhileAppearing) {
    HoldPlayer(20, 100);
    GameObject* b = MakeBoss();
    // Each vertical speed seen in 200 frames of the fade-in is collected; all seven from -3 to 3
    // must occur.
    std::set<int> speeds;
    for (int t = 0; t < 200; ++t) {
        Frame();
        speeds.insert(b->params[kBoss4MoveY]);
    }
    EXPECT_EQ(speeds, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(RisersTest, OrbAttackDropsAnOrbAtThirtyThenVanishesAtNinety) {
    HoldPlayer(20, 100);
    GameObject* b = MakeBoss();
    // Setting the state, the timer and the enemy group skips the fade-in and starts the orb attack
    // at once.
    b->params[kBoss4State] = kBoss4Orb;
    b->params[kBoss4Timer] = 1;
    b->group = kGroupEnemy;
    b->facing = 1;
    Frames(29);
    EXPECT_EQ(Listed(kKindBoss4Orb), 0);
    Frame();
    // The orb comes in the 30th update, 4 right of and 28 below the boss's corner, while facing is
    // 1.
    GameObject* orb = Newest(kKindBoss4Orb);
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->x, b->x + 4);
    EXPECT_EQ(orb->y, b->y + 28);
    EXPECT_EQ(b->cellY, 0);
    // Sixty more updates end the attack at 90 and start vanishing.
    Frames(60);
    EXPECT_EQ(b->params[kBoss4State], kBoss4Vanish);
    // Vanishing: flickers without contact, then appears again after 58 frames.
    for (int t = 0; t < 58; ++t) {
        Frame();
        EXPECT_NE(b->group, kGroupEnemy);
    }
    EXPECT_EQ(b->params[kBoss4State], kBoss4Appear);
}

TEST_F(RisersTest, OrbShedsThreeShotsInRoundOneAndFourInRoundTwo) {
    struct Case {
        int round, shots, removedAt;
    };
    // Round 1 sheds 3 shots and removes the orb after 61 updates; round 2 sheds 4 and removes it
    // after 85.
    for (const Case c : {Case{1, 3, 61}, Case{2, 4, 85}}) {
        ResetWorld();
        HoldPlayer(20, 100);
        roundNumber = static_cast<uint8_t>(c.round);
        GameObject* o = Create(kKindBoss4Orb, 150, 60, 12, 12, 0);
        int shots = 0, t = 0;
        while (o->group != kDeadGroup && t < 200) {
            const int before = Listed(kKindBoss4Fireball);
            Frame();
            ++t;
            // This counts frames in which a fireball appeared, not fireballs.
            shots += Listed(kKindBoss4Fireball) - before > 0;
            if (o->group != kDeadGroup) {
                // While listed the orb flickers: a zone on every third update and an overlay
                // otherwise, never in a group that can be struck.
                EXPECT_EQ(o->group, t % 3 == 0 ? kGroupZone : kGroupOverlay) << t;
            }
        }
        EXPECT_EQ(t, c.removedAt);
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(o->x, 150);  // it does not move
    }
}

TEST_F(RisersTest, FireballFallsUnderThePlayerThenRollsAtSix) {
    // The aim point is the player's place plus 16 across and 64 down.
    HoldPlayer(20, 150);  // aim point (36, 214)
    GameObject* f = Create(kKindBoss4Fireball, 150, 60, 12, 12);
    ASSERT_EQ(f->facing, 0);
    int frames = 0;
    // It drops until y 196, capped at 200 frames.
    while (f->y < 196 && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_GE(f->y, 196);
    const int x = f->x, y = f->y;
    // The update after it reaches 196 sets its rolling parameter to 300 and moves it 6 left at the
    // same y, toward the player.
    Frame();
    EXPECT_EQ(f->params[kFireballRolling], 300);
    EXPECT_EQ(f->x, x - 6);
    EXPECT_EQ(f->y, y);
    // Rolling on, it is removed within 100 frames.
    for (int i = 0; i < 100 && f->group != kDeadGroup; ++i) Frame();
    EXPECT_EQ(f->group, kDeadGroup);
}

TEST_F(RisersTest, HomerUsesThreeStepsThenReAimsOnceAtFortyFrames) {
    HoldPlayer(284, 60);  // aim point (300, 60): straight right
    GameObject* h = Create(kKindBoss4Homer, 100, 60, 12, 12);
    std::vector<int> xs;
    for (int i = 0; i < 6; ++i) {
        Frame();
        xs.push_back(h->x - 100);
    }
    // The three steps of 2, 2 and 4 repeat, so the homer covers 8 pixels every three frames.
    EXPECT_EQ(xs, (std::vector<int>{2, 4, 8, 10, 12, 16}));  // 8 pixels every 3 frames
    Frames(34);
    ASSERT_EQ(h->params[kHomerAge], 40);
    // The player now stands 16 left of the homer's x and lower down, which puts the aim point
    // straight below it.
    HoldPlayer(h->x - 16, 150);  // now straight below
    Frame();
    // One update takes the age from 40 to 42, and it re-aims in that update.
    EXPECT_EQ(h->params[kHomerAge], 42);
    // Aimed almost straight down now, at speed 4.
    EXPECT_LE(std::abs(h->params[kAimStepsX]), 1);
    EXPECT_GE(h->params[kAimStepsY], 3);
    // Its next move is the vertical step at its current step index.
    const int y = h->y, dy = h->params[kAimStepsY + h->params[kAimStep]];
    Frame();
    EXPECT_EQ(h->y, y + dy);
    // A touch recorded in its contact slot removes it in the next update.
    h->params[kSlotContact] = kContactTouched;
    Frame();
    EXPECT_EQ(h->group, kDeadGroup);
}

TEST_F(RisersTest, FlameHitCostsReflectionScoreWithoutDropAndBounces) {
    StartWithSounds();
    HoldPlayer(20, 20);
    struct Case {
        int attack, hp;
    };
    // Fire bottles and bursts are reflected, so the flame keeps both hit points. A slash costs 2
    // and destroys it; an axe costs 1.
    for (const Case c : {Case{kKindFireBottle, 2}, Case{kKindFireBurst, 2}, Case{kKindSlash, 0},
                         Case{kKindAxe, 1}}) {
        // The last two arguments are its starting directions across and down.
        GameObject* f = Create(kKindBoss4Flame, 150, 100, 14, 14, 0, 1, 1);
        f->params[kSlotContact] = c.attack;
        Frame();
        EXPECT_EQ(f->hp, c.hp) << c.attack;
        EXPECT_EQ(f->params[kSlotContact], kContactRecord);
        // Each case's flame is marked dead, so the next one is struck alone.
        f->group = kDeadGroup;
    }
    Finish();
    // Two reflections, then a hit and a destroy for the slash, then a hit for the axe.
    EXPECT_EQ(Played(), (std::vector<std::string>{"sounds\\reflect.ogg", "sounds\\reflect.ogg",
                                                  "sounds\\hit.ogg", "sounds\\destroy.ogg",
                                                  "sounds\\hit.ogg"}));
    // Destroyed: its score, a burst, no drop.
    ResetWorld();
    HoldPlayer(20, 20);
    score[1] = 0;
    GameObject* f = Create(kKindBoss4Flame, 150, 100, 14, 14, 0, 1, 1);
    f->params[kSlotContact] = kKindSlash;
    Frame();
    // Destroyed, it turns into a zone and its score of 2 is added in the same update.
    EXPECT_EQ(f->group, kGroupZone);
    EXPECT_EQ(score[1], 2);
    // The collision pass and the removal bring a burst and no item, and add no score a second
    // time.
    CollideObjects();
    RemoveDeadObjects();
    EXPECT_EQ(Listed(kKindItem), 0);
    EXPECT_EQ(Listed(kKindExplosion), 1);
    EXPECT_EQ(score[1], 2);
    // Bounces off the screen's right side and off a solid row above.
    GameObject* b = Create(kKindBoss4Flame, 300, 100, 14, 14, 0, 1, -1);
    for (int col = 0; col < 20; ++col) SetMapTile(5, col, kSolidTile);  // y 80-95
    // Within five frames both directions flip, and its cell moves one frame width, 14, to the
    // right.
    Frames(5);
    EXPECT_EQ(b->params[kBoss4FlameDirX], -1);
    EXPECT_EQ(b->params[kBoss4FlameDirY], 1);
    EXPECT_EQ(b->cellX, 216 + 14);
}

TEST_F(RisersTest, FlameAttackThrowsFourFlamesFromTheThrowingPose) {
    StartWithSounds();
    HoldPlayer(20, 100);
    GameObject* b = MakeBoss();
    b->params[kBoss4State] = kBoss4Flames;
    b->params[kBoss4Timer] = 1;
    b->facing = 1;
    const int x0 = b->x, y0 = b->y;
    // With its speed and bob zeroed, the boss's y changes only through the pose.
    b->params[kBoss4MoveY] = 0;
    b->params[kBoss4Bob] = 0;
    // The first update switches to the throwing pose, 72 x 96, and moves it 24 right and 13 up.
    // The hit box offsets shift back by the same amounts, so the box keeps its place in the map.
    Frame();
    EXPECT_EQ(b->cellX, 88);
    EXPECT_EQ(b->width, 72);
    EXPECT_EQ(b->height, 96);
    EXPECT_EQ(b->x, x0 + 24);
    EXPECT_EQ(b->y, y0 - 13);
    EXPECT_EQ(b->hitX, 32 - 24);
    EXPECT_EQ(b->hitY, 16 + 13);
    Frames(29);
    // Thirty updates in, four flames are out, each with its own pair of directions.
    EXPECT_EQ(Listed(kKindBoss4Flame), 4);
    std::set<std::pair<int, int>> dirs;
    for (int i = 2; i < objectCount; ++i) {
        if (objectList[i]->kind == kKindBoss4Flame)
            dirs.insert(
                {objectList[i]->params[kBoss4FlameDirX], objectList[i]->params[kBoss4FlameDirY]});
    }
    EXPECT_EQ(dirs.size(), 4u);
    // At 90 it vanishes and gets back its place and its width of 88.
    Frames(60);
    EXPECT_EQ(b->params[kBoss4State], kBoss4Vanish);
    EXPECT_EQ(b->x, x0);
    EXPECT_EQ(b->y, y0);
    EXPECT_EQ(b->width, 88);
    Finish();
    // The throw plays a single flame sound for all four flames.
    EXPECT_EQ(Played(), std::vector<std::string>{"sounds\\flame.ogg"});
}

TEST_F(RisersTest, BossTakesOneHitPerStrikeOnlyWhileItHasContactAndItsDefeatLeavesTheGoal) {
    HoldPlayer(20, 100);
    GameObject* b = MakeBoss();
    // A fire burst costs one hit here, like any other kind.
    b->params[kSlotContact] = kKindFireBurst;
    Frame();
    EXPECT_EQ(b->params[kBoss4HitsLeft], 29);  // every kind costs one
    // The bar follows a frame later: 30 after the hit and 29 one update on.
    EXPECT_EQ(bossHp, 30);
    Frame();
    EXPECT_EQ(bossHp, 29);
    // Struck through the collision pass only while in group 2.
    for (int t = 0; t < 150; ++t) {
        Make(kGroupAttack, b->x + 40, b->y + 30, 4, 4, 1, 1, kInertKind);
        Frame();
    }
    EXPECT_EQ(b->params[kBoss4HitsLeft], 29);
    // With the player's hp at 0 a recorded strike costs nothing.
    Player().hp = 0;
    b->params[kSlotContact] = kKindAxe;
    Frame();
    EXPECT_EQ(b->params[kBoss4HitsLeft], 29);
    Player().hp = 10;
    GameObject* flame = Create(kKindBoss4Flame, 150, 100, 14, 14, 0, 1, 1);
    score[1] = 0;
    // With one hit left a knife starts its dying, and the flame on screen is cleared in that same
    // update.
    b->params[kBoss4HitsLeft] = 1;
    b->params[kSlotContact] = kKindKnife;
    Frame();
    EXPECT_EQ(b->params[kBoss4State], kBoss4Dying);
    EXPECT_EQ(flame->group, kDeadGroup);
    // For 121 updates there is no item. The 122nd leaves the stage goal and sets the boss's hp to
    // 0.
    for (int i = 0; i < 121; ++i) Frame();
    EXPECT_EQ(Listed(kKindItem), 0);
    Frame();
    EXPECT_EQ(b->hp, 0);
    GameObject* goal = Newest(kKindItem);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->params[kItemCode], kItemStageGoal);
    EXPECT_EQ(score[1], 15);
    // The next update removes the boss, and its score of 15 is not added again.
    Frame();
    EXPECT_EQ(Listed(kKindBoss4), 0);
    EXPECT_EQ(score[1], 15);
}

}  // namespace
