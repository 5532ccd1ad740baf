// The final boss's run-time attacks and screen effects: the flame beam and
// its ground flame, the mouth charge with its white and big bullets, the
// white-out and the black-out that ends the stage.
#include <cmath>

#include "actor_fixture.h"
#include "actors/bosses/sapiens/BurnBeamFlameTask.h"
#include "actors/bosses/sapiens/BurnBeamTask.h"
#include "actors/bosses/sapiens/SapiensBigBulletTask.h"
#include "actors/bosses/sapiens/SapiensBlackOutTask.h"
#include "actors/bosses/sapiens/SapiensWhiteBulletEffectTask.h"
#include "actors/bosses/sapiens/SapiensWhiteBulletTask.h"
#include "actors/bosses/sapiens/SapiensWhiteOutTask.h"
#include "engine/Input.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;

// Adds nothing to ActorWorld; each test builds its own actors and globals.
class SapiensAttacks : public ActorWorld {};

TEST_F(SapiensAttacks, BeamRunsAfterThePlayerStopsBurnsAndLeavesAFlame) {
    PlayerPosition = DoublePair{90, 150};  // left of the mouth: the foot runs left at 2
    auto* beam = static_cast<BurnBeamTask*>(SpawnAt(kTypeBurnBeam, 0, 160, 66));
    ASSERT_NE(beam, nullptr);
    // The beam starts 2 wide, with the ground line at y 200.
    EXPECT_EQ(beam->beamWidth, 2);
    EXPECT_EQ(beam->groundY, 200.0);
    Step(11);
    EXPECT_EQ(beam->state, 1);
    EXPECT_EQ(beam->beamSpeed, -2.0);
    // After 11 steps the foot has made its first move: 160 - 2 = 158.
    EXPECT_EQ(beam->beamX, 158.0);
    // The foot passes the player's middle (x 100) and stops there.
    for (int i = 0; i < 100 && beam->state == 1; ++i) Step();
    ASSERT_EQ(beam->state, 2);
    EXPECT_EQ(beam->beamSpeed, 0.0);
    const double footX = beam->beamX;
    // Moving 2 px per step, the foot stops on the first step past x 100, so it lands in [96, 100).
    EXPECT_LT(footX, 100.0);
    EXPECT_GE(footX, 96.0);
    EXPECT_EQ(Count(kTypeBurnBeamFlame), 0);
    // 49 steps show no flame; the 50th switches to state 3, widens the beam to 64 and drops the
    // flame.
    Step(49);
    EXPECT_EQ(Count(kTypeBurnBeamFlame), 0);
    Step();  // frame 50 of the burn
    EXPECT_EQ(beam->state, 3);
    EXPECT_EQ(beam->beamWidth, 64);
    auto flames = OfType(kTypeBurnBeamFlame);
    ASSERT_EQ(flames.size(), 1u);
    // The flame is placed at footX - 32 truncated to int, and 24 px above the ground.
    EXPECT_EQ(flames[0]->x, static_cast<int>(footX - 32));
    EXPECT_EQ(flames[0]->y, 200 - 24);
    EXPECT_PLAYED(Played("flame2"), 1);
}

TEST_F(SapiensAttacks, BeamStopsAtTheArenaSidesAndNarrowsAway) {
    PlayerPosition = DoublePair{300, 150};  // far right: the foot runs at 3 up to x 256
    auto* beam = static_cast<BurnBeamTask*>(SpawnAt(kTypeBurnBeam, 0, 160, 66));
    for (int i = 0; i < 200 && beam->state < 2; ++i) Step();
    EXPECT_EQ(beam->beamSpeed, 0.0);
    EXPECT_LT(beam->beamX, 256.0);
    // Moving at 3 px per step, the foot stops within 3 px short of 256.
    EXPECT_GE(beam->beamX, 253.0);
    for (int i = 0; i < 200 && beam->state < 3; ++i) Step();
    // 64 wide, 4 less per frame: gone in 16 frames.
    Step(15);
    EXPECT_FALSE(beam->dead);
    Step();
    EXPECT_TRUE(beam->dead);
}

TEST_F(SapiensAttacks, BeamVanishesAtOnceWhenTheBossFalls) {
    auto* beam = SpawnAt(kTypeBurnBeam, 0, 160, 66);
    // Three steps put the beam mid-run; once BossDefeated is set, one step kills it and removes it
    // from drawing.
    Step(3);
    BossDefeated = 1;
    Step();
    EXPECT_TRUE(beam->dead);
    EXPECT_FALSE(InDrawList(beam));
}

TEST_F(SapiensAttacks, FlameBurnsThroughItsCellsThenShrinksAway) {
    auto* flame = static_cast<BurnBeamFlameTask*>(SpawnAt(kTypeBurnBeamFlame, 0, 100, 176));
    ASSERT_NE(flame, nullptr);
    // The flame starts with 20 life and is shot-proof.
    EXPECT_EQ(flame->life, 20);
    EXPECT_EQ(flame->shotProof, 1);
    std::vector<int> cells;
    std::vector<bool> hittable;
    for (int i = 0; i < 12; ++i) {
        Step();
        cells.push_back(flame->cellY);
        hittable.push_back(InHitList(flame));
    }
    // Odd frames step the cell: 392, 416 ... 488, then back to 416.
    EXPECT_EQ(cells,
              (std::vector<int>{368, 392, 392, 416, 416, 440, 440, 464, 464, 488, 488, 416}));
    EXPECT_FALSE(hittable[0]);  // the smallest cell does not burn
    EXPECT_TRUE(hittable[1]);
    // This brings the total to 200 steps, after which the flame is still alive; it then has at
    // most 13 more steps to shrink away.
    Step(200 - 12);
    EXPECT_FALSE(flame->dead);
    int frames = 0;
    while (!flame->dead && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(flame->dead);
    EXPECT_LE(frames, 13);
}

TEST_F(SapiensAttacks, FlameStopsBurningWhenTheBossFalls) {
    auto* flame = static_cast<BurnBeamFlameTask*>(SpawnAt(kTypeBurnBeamFlame, 0, 100, 176));
    Step(8);
    // After 8 steps the flame is burning; once BossDefeated is set it leaves the hit list on the
    // very next step.
    ASSERT_TRUE(InHitList(flame));
    BossDefeated = 1;
    Step();
    EXPECT_FALSE(InHitList(flame));
    // frames starts at 1 to count the step that reacted to BossDefeated.
    int frames = 1;
    while (!flame->dead && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(flame->dead);
    EXPECT_LE(frames, 13);  // it shrinks one cell every second frame
}

TEST_F(SapiensAttacks, ShortChargeReleasesThreeBigBullets) {
    auto* effect = static_cast<SapiensWhiteBulletEffectTask*>(
        SpawnAt(kTypeSapiensWhiteBulletEffect, 40, 160, 90));
    ASSERT_NE(effect, nullptr);
    // A second argument of 40 gives mode 2: after 40 steps there are three big bullets, no white
    // bullets and no glow, and the effect dies on the 41st step.
    EXPECT_EQ(effect->mode, 2);
    Step(40);
    EXPECT_EQ(Count(kTypeSapiensBigBullet), 3);
    EXPECT_EQ(Count(kTypeSapiensWhiteBullet), 0);
    EXPECT_EQ(Count(kTypeCircleChargeEffect), 0);
    EXPECT_FALSE(effect->dead);
    Step();
    EXPECT_TRUE(effect->dead);
    EXPECT_EQ(Count(kTypeSapiensBigBullet), 3);
}

TEST_F(SapiensAttacks, LongChargeGlowsThenStreamsAndSweepsAcrossThePlayer) {
    PlayerPosition = DoublePair{30, 180};  // down and to the left of the mouth
    auto* effect = static_cast<SapiensWhiteBulletEffectTask*>(
        SpawnAt(kTypeSapiensWhiteBulletEffect, 320, 160, 90));
    // A second argument of 320 gives mode 0, the long charge.
    EXPECT_EQ(effect->mode, 0);
    Step();
    EXPECT_EQ(Count(kTypeCircleChargeEffect), 1);  // the charge glow
    Step(39);
    EXPECT_EQ(Count(kTypeSapiensWhiteBullet), 0);
    Step();  // frame 40: the stream starts straight down
    auto bullets = OfType(kTypeSapiensWhiteBullet);
    ASSERT_EQ(bullets.size(), 1u);
    auto* first = static_cast<SapiensWhiteBulletTask*>(bullets[0]);
    // Direction 180 is straight down.
    EXPECT_EQ(first->direction, 180);
    Step(80);                           // frames 41..120
    EXPECT_EQ(effect->sweepSide, 255);  // the player is to the left
    EXPECT_EQ(effect->angle, 180.0);
    // Tracking starts at 180, and narrowest is sampled only after 60 steps, so it measures the
    // swing back rather than the start.
    double widest = 180.0, narrowest = 1000.0;
    for (int i = 0; i < 199; ++i) {
        Step();
        if (effect->angle > widest) widest = effect->angle;
        if (i > 60 && effect->angle < narrowest) narrowest = effect->angle;
    }
    // The player lies about 38 degrees past straight down; the stream
    // overshoots by more than 20 and swings back.
    EXPECT_GT(widest, 180.0 + 38 + 20);
    EXPECT_LT(narrowest, widest - 20);
    EXPECT_FALSE(effect->dead);
    Step();
    EXPECT_TRUE(effect->dead);
}

TEST_F(SapiensAttacks, WhiteBulletTakesTwoHitsTurnsAwayAndFades) {
    auto* b = static_cast<SapiensWhiteBulletTask*>(SpawnAt(kTypeSapiensWhiteBullet, 90, 100, 100));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 84.0);  // placed 16 up and left of the point
    EXPECT_EQ(b->y, 84.0);
    // Direction 90 gives 5 px per step to the right and nothing vertically.
    EXPECT_NEAR(b->speedX, 5.0, 1e-9);
    EXPECT_NEAR(b->speedY, 0.0, 1e-9);
    Step();
    EXPECT_TRUE(InHitList(b));
    // Life is lowered by hand to stand for hits: after one the bullet is still hittable and
    // unturned, after the second it turns.
    b->life -= 1;
    Step();
    EXPECT_TRUE(InHitList(b));
    EXPECT_EQ(b->turned, 0);
    b->life -= 1;
    Step();
    EXPECT_EQ(b->turned, 1);
    EXPECT_FALSE(InHitList(b));
    // The turn sends it 50 to 310 degrees away from its original direction, at speed 4 and scale
    // 1.1.
    EXPECT_GE(b->direction, 90 + 50);
    EXPECT_LE(b->direction, 90 + 310);
    EXPECT_NEAR(std::hypot(b->speedX, b->speedY), 4.0, 1e-9);
    EXPECT_NEAR(b->scale, 1.1, 1e-9);
    Step(8);
    EXPECT_FALSE(b->dead);
    Step();
    EXPECT_TRUE(b->dead);  // ten updates of fading
}

TEST_F(SapiensAttacks, WhiteBulletLeavesTheView) {
    struct Case {
        int direction;
        int maxFrames;
    } cases[] = {{180, 30}, {90, 37}, {270, 37}};
    for (const Case& c : cases) {
        auto* b = SpawnAt(kTypeSapiensWhiteBullet, c.direction, 160, 120);
        int frames = 0;
        while (!b->dead && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(b->dead) << c.direction;
        EXPECT_LE(frames, c.maxFrames) << c.direction;
    }
}

TEST_F(SapiensAttacks, BigBulletGrowsUnhittableThenSetsOffAtThePlayerOnce) {
    PlayerPosition = DoublePair{150, 180};
    auto* b = static_cast<SapiensBigBulletTask*>(SpawnAt(kTypeSapiensBigBullet, 0, 160, 90));
    ASSERT_NE(b, nullptr);
    // The big bullet has 50 life; for 19 steps it is unhittable and still, and on the 20th it is
    // full size, hittable and moving at 2.2.
    EXPECT_EQ(b->life, 50);
    for (int i = 0; i < 19; ++i) {
        Step();
        EXPECT_FALSE(InHitList(b)) << i;
        EXPECT_EQ(b->speedX, 0.0);
    }
    Step();
    EXPECT_TRUE(InHitList(b));
    EXPECT_EQ(b->scale, 1.0);
    EXPECT_NEAR(std::hypot(b->speedX, b->speedY), 2.2, 1e-9);
    // It aims at the player's middle, 150 + 10 = 160, straight below the bullet, so speedX is 0.
    EXPECT_NEAR(b->speedX, 0.0, 1e-9);  // player's middle at x 160
    EXPECT_GT(b->speedY, 2.0);
    // Moving the player after launch leaves speedX at 0; the aim is fixed once, at launch.
    PlayerPosition = DoublePair{0, 180};
    Step(5);
    EXPECT_NEAR(b->speedX, 0.0, 1e-9);  // not re-aimed
    EXPECT_PLAYED(Played("missile"), 1);
}

TEST_F(SapiensAttacks, BigBulletBurstsWhenShotDownOrWhenTheBossFalls) {
    auto* shot = static_cast<SapiensBigBulletTask*>(SpawnAt(kTypeSapiensBigBullet, 0, 160, 90));
    auto* spared = static_cast<SapiensBigBulletTask*>(SpawnAt(kTypeSapiensBigBullet, 0, 100, 90));
    // After 21 steps both bullets have launched; a shot-down bullet leaves three explosions, and
    // BossDefeated bursts the other for six in all.
    Step(21);
    shot->life = 0;
    Step();
    EXPECT_TRUE(shot->dead);
    EXPECT_EQ(Count(kTypeExplode), 3);
    EXPECT_FALSE(spared->dead);
    BossDefeated = 1;
    Step();
    EXPECT_TRUE(spared->dead);
    EXPECT_EQ(Count(kTypeExplode), 6);
}

TEST_F(SapiensAttacks, BigBulletSentUpwardLeavesTheTable) {
    PlayerPosition = DoublePair{150, 0};  // above the mouth
    auto* b = SpawnAt(kTypeSapiensBigBullet, 0, 160, 90);
    int frames = 0;
    while (!b->dead && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(b->dead);
    EXPECT_PLAYED(Played("missile"), 1);
}

TEST_F(SapiensAttacks, WhiteOutBrightensHoldsAndClears) {
    auto* w = static_cast<SapiensWhiteOutTask*>(SpawnAt(kTypeSapiensWhiteOut, 0, 0, 0));
    ASSERT_NE(w, nullptr);
    Step();
    // The alpha rises to 2 on the first step and reaches 255 by step 128; it holds through step
    // 320.
    EXPECT_EQ(w->alpha, 2);
    Step(127);
    EXPECT_EQ(w->alpha, 255);
    Step(192);  // frames up to 319 hold
    EXPECT_EQ(w->alpha, 255);
    Step(50);
    // It then drops by 5 per step, 255 - 50 * 5 = 5 at step 370, and reaches 0, and the task dies,
    // on step 371.
    EXPECT_EQ(w->alpha, 5);
    EXPECT_FALSE(w->dead);
    Step();
    EXPECT_TRUE(w->dead);
    EXPECT_EQ(w->alpha, 0);
}

TEST_F(SapiensAttacks, BlackOutFadesSoundAndPictureThenEndsTheStage) {
    map_.stageNumber = 5;
    map_.Current().height = 200;  // 3200 pixels: fading starts with the camera's bottom at 2176
    auto* b = static_cast<SapiensBlackOutTask*>(SpawnAt(kTypeSapiensBlackOut, 0, 0, 0));
    ASSERT_NE(b, nullptr);
    // 200 cells * 16 = 3200.
    EXPECT_EQ(b->areaHeight, 3200);
    CameraY = 400;
    Step(10);
    // With the camera at 400, neither the red nor the black layer has begun.
    EXPECT_EQ(b->redAlpha, 0);
    EXPECT_EQ(b->blackAlpha, 0);
    CameraY = 480;
    Step(200);
    // With the camera at 480, 200 steps bring red to 128 while black stays at 0.
    EXPECT_EQ(b->redAlpha, 128);
    EXPECT_EQ(b->blackAlpha, 0);
    CameraY = 1936;
    Step(80);
    EXPECT_EQ(b->blackAlpha, 160);
    // The volume holds at 255 until black reaches 160, then falls by 1 per step: 254 after one
    // step and 0 after 254 more.
    EXPECT_EQ(b->volume, 255);
    Step();
    EXPECT_EQ(b->volume, 254);
    Step(254);
    EXPECT_EQ(b->volume, 0);
    EXPECT_EQ(StageSignals[6], 0.0);
    EXPECT_EQ(ExitReason, 0);
    Step();
    // One step after the volume reaches 0, StageSignals[6] is set to 10.
    EXPECT_EQ(StageSignals[6], 10.0);
    Step(119);
    EXPECT_EQ(ExitReason, 0);
    Step(2);
    // 121 steps after the signal, the exit reason becomes 3 and the stage number moves on to 6.
    EXPECT_EQ(ExitReason, 3);
    EXPECT_EQ(StageNumber, 6);
    EXPECT_FALSE(b->dead);  // the main loop ends the play
    EXPECT_PLAYED(Played("burst"), 1);
}

}  // namespace
}  // namespace brennic
