// Flyers, homers and swimmers on a flat test map: the flyer's stop-and-shoot
// run and its splitting shot, the homer gate and the homers' turns, the
// manta's leap, the nautilus bursts and spawner, the swirler's volleys and
// wrap-around revival, and the four kinds of water spray.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/flyers/FlyerTask.h"
#include "actors/flyers/HomerGateTask.h"
#include "actors/flyers/JetHomerTask.h"
#include "actors/flyers/MantaTask.h"
#include "actors/flyers/NautilusTask.h"
#include "actors/flyers/SprayTask.h"
#include "actors/flyers/SwirlerTask.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;

using FlyersTest = ActorWorld;

// The flyer's starting param falls in 4.2..7.2. It brakes, then after entering state 1 holds for
// 29 frames and fires on the 30th. The loop is capped at 60 frames, so a flyer that never brakes
// fails the ASSERT instead of looping forever.
TEST_F(FlyersTest, FlyerBrakesFiresAfterThirtyFramesAndLeaves) {
    PlayerPosition = DoublePair{150, 50};  // above the flyer
    auto* flyer = static_cast<FlyerTask*>(SpawnAt(kTypeFlyer, 0, 40, 100));
    ASSERT_NE(flyer, nullptr);
    EXPECT_GE(flyer->param, 4.2);
    EXPECT_LE(flyer->param, 7.2);
    int frames = 0;
    while (flyer->state == 0 && frames < 60) {
        Step();
        ++frames;
    }
    ASSERT_EQ(flyer->state, 1);
    EXPECT_EQ(flyer->muzzle, 1);
    EXPECT_EQ(flyer->param, 0.0);
    Step(29);
    EXPECT_EQ(Count(kTypeFlyerBullet), 0);
    Step();
    EXPECT_EQ(Count(kTypeFlyerBullet), 1);
    EXPECT_EQ(flyer->state, 2);
    EXPECT_EQ(flyer->muzzle, 0);
    // On firing it takes state 2 with the muzzle off and a y speed of -2.0. The next frame moves
    // it 2.5 up: the -2.0 plus the steady 0.5 rise.
    EXPECT_EQ(flyer->value, -2.0);  // climbs toward the player's side
    const double y = flyer->y;
    Step();
    EXPECT_NEAR(flyer->y, y - 2.5, 1e-9);  // y speed and the steady 0.5 rise
    EXPECT_NEAR(flyer->param, -2.3, 1e-9);
    // Setting life to 0 kills it on the next frame, with three explosions and one missile sound.
    flyer->life = 0;
    Step();
    EXPECT_TRUE(flyer->dead);
    EXPECT_EQ(Count(kTypeExplode), 3);
    EXPECT_PLAYED(Played("missile"), 1);
}

// StageSignals holds lift heights. Only slot 1 has a lift, at y 130; the other slots are pushed
// out of reach.
TEST_F(FlyersTest, FlyerShotSplitsAndAHalfBurstsOnALift) {
    StageSignals[0] = StageSignals[2] = -100;  // no lifts there
    StageSignals[1] = 130;
    SpawnAt(kTypeFlyerBullet, 0, 150, 100);
    Step(13);
    EXPECT_EQ(Count(kTypeFlyerBullet), 1);
    // The shot moves 5 per frame: from x 150, the 14th frame brings it to 220. Since 220 + 24
    // passes 240, it splits into two halves with param -5 and +5 and cells 96 and 80.
    Step();  // x 220: 220 + 24 > 240
    EXPECT_EQ(Count(kTypeFlyerBullet), 0);
    const std::vector<Character*> halves = OfType(kTypeFlyerBulletDivided);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0]->x, 236.0);
    EXPECT_EQ(halves[0]->param, -5.0);
    EXPECT_EQ(halves[0]->cellX, 96);
    EXPECT_EQ(halves[1]->param, 5.0);
    EXPECT_EQ(halves[1]->cellX, 80);
    Character* down = halves[1];
    // The downward half reaches y 115 two frames later. Its bottom at 131 lies in the lift band
    // [130, 144], so it bursts and the lift's signal becomes -1. The other half flies on.
    Step(2);  // y 115: 131 lies in [130, 144]
    EXPECT_TRUE(down->dead);
    EXPECT_EQ(StageSignals[1], -1.0);
    EXPECT_EQ(Count(kTypeFlyerBulletDivided), 1);
    EXPECT_EQ(Count(kTypeExplode), 1);
}

// The gate starts 32 high and shrinks open over 11 frames. On its 16th frame it releases a homer
// at its centre x (100 + 16 = 116), heading down toward the player. Another homer follows every 16
// frames.
TEST_F(FlyersTest, GateShrinksOpenThenReleasesAHomerEverySixteenFrames) {
    auto* gate = static_cast<HomerGateTask*>(Spawn(kTypeHomerGate, 200, 100, 100, 32, 32));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->cellY, 32);
    Step();
    EXPECT_EQ(gate->height, 30);
    Step(10);
    EXPECT_EQ(gate->height, 0);
    Step(5);
    EXPECT_EQ(Count(kTypeJetHomer), 0);
    Step();  // gate frame 16
    ASSERT_EQ(Count(kTypeJetHomer), 1);
    auto* homer = static_cast<JetHomerTask*>(OfType(kTypeJetHomer)[0]);
    EXPECT_EQ(homer->x, 116.0);
    EXPECT_EQ(homer->heading, 180);  // the player is below: it starts downward
    Step(16);
    EXPECT_EQ(Count(kTypeJetHomer), 2);
}

// While the player's centre (110) is within 6 of the gate's (116), the gate keeps its param of 700
// and its full height. Once the player moves away it goes on, and param becomes 320.
TEST_F(FlyersTest, GateWaitsForThePlayerToStepAway) {
    PlayerPosition = DoublePair{100, 150};  // centre x 110, 6 from the gate's
    auto* gate = Spawn(kTypeHomerGate, 700, 100, 100, 32, 32);
    Step(20);
    EXPECT_EQ(gate->param, 700.0);
    EXPECT_EQ(gate->height, 32);
    PlayerPosition.x = 200;
    Step();
    EXPECT_EQ(gate->param, 320.0);
}

// The homer grows for 10 frames until param is exactly 1.0. It joins the hit list only at full
// scale. It is then held at 100,100 so that it stays in view while its turns are counted.
TEST_F(FlyersTest, JetHomerAppearsThenTurnsAtMostTwentyThreeTimes) {
    PlayerPosition = DoublePair{190, 100};
    auto* homer = static_cast<JetHomerTask*>(Spawn(kTypeJetHomer, 1, 100, 100, 32, 32));
    ASSERT_NE(homer, nullptr);
    int appearing = 0;
    while (homer->param < 1.0) {
        Step();
        EXPECT_EQ(InHitList(homer), homer->param >= 1.0);  // only at full scale
        ++appearing;
    }
    EXPECT_EQ(appearing, 10);
    EXPECT_EQ(homer->param, 1.0);  // drawn at its true size, not 1.1
    EXPECT_EQ(homer->brightness, 255);
    Step();
    EXPECT_EQ(homer->speedY, 2.4);  // first flight frame: straight down
    // Held in place so it stays in view; count its turns.
    int turns = 0, lastTurnFrame = -1;
    int heading = homer->heading;
    for (int i = 0; i < 900; ++i) {
        homer->x = 100;
        homer->y = 100;
        Step();
        if (homer->heading != heading) {
            ++turns;
            lastTurnFrame = homer->frame - 1;
            heading = homer->heading;
            // Turns come only on frames that are multiples of 30. 23 turns ending at frame 690 (23
            // × 30) means no turn follows that one within the 900 frames.
            EXPECT_EQ(lastTurnFrame % 30, 0);
        }
    }
    EXPECT_EQ(turns, 23);
    EXPECT_EQ(lastTurnFrame, 690);
    EXPECT_EQ(homer->heading % 45, 0);
}

TEST_F(FlyersTest, JetHomerHeadingTable) {
    struct Case {
        int heading;
        double vx, vy;
        int cell;
        double angle;
    };
    // d is 2.4 divided by the square root of 2, so diagonal headings keep a speed of 2.4.
    // Diagonals use cell 32, and the angle is the heading rounded down to a quarter turn (135
    // gives pi/2). The comparisons are exact, so HeadingLook must produce these doubles bit for
    // bit.
    const double d = 1.6970562748477138, pi = 3.14159265358979323846;
    const Case cases[] = {{0, 0, -2.4, 0, 0},
                          {45, d, -d, 32, 0},
                          {90, 2.4, 0, 0, pi / 2},
                          {135, d, d, 32, pi / 2},
                          {180, 0, 2.4, 0, pi},
                          {225, -d, d, 32, pi},
                          {270, -2.4, 0, 0, 3 * pi / 2},
                          {315, -d, -d, 32, 3 * pi / 2}};
    for (const Case& c : cases) {
        double vx = 0, vy = 0, angle = 0;
        int32_t cell = -1;
        JetHomerTask::HeadingLook(c.heading, &vx, &vy, &cell, &angle);
        EXPECT_EQ(vx, c.vx) << c.heading;
        EXPECT_EQ(vy, c.vy) << c.heading;
        EXPECT_EQ(cell, c.cell) << c.heading;
        EXPECT_EQ(angle, c.angle) << c.heading;
    }
}

// With CameraY 100 the manta starts at screen y -90. Until its leap (state 2) it stays out of the
// hit list on draw layer 24. The leap makes 108 sprays, moves it to layer 10 and pins its y to the
// screen. It can be hit from the next frame.
TEST_F(FlyersTest, MantaCannotBeHitBeforeItLeapsOutOfTheWater) {
    CameraY = 100;
    auto* manta = static_cast<MantaTask*>(SpawnAt(kTypeManta, 150, 160, 0));
    ASSERT_NE(manta, nullptr);
    EXPECT_EQ(manta->screenY, -90.0);
    int frames = 0;
    while (manta->state != 2 && frames < 200) {
        Step();
        if (manta->state != 2) {
            EXPECT_FALSE(InHitList(manta));
            EXPECT_EQ(manta->drawLayer, 24);
        }
        ++frames;
    }
    ASSERT_EQ(manta->state, 2);
    EXPECT_EQ(Count(kTypeSpray), 108);
    EXPECT_EQ(manta->drawLayer, 10);
    EXPECT_EQ(manta->y, manta->screenY + CameraY);  // held on the screen
    Step();
    EXPECT_TRUE(InHitList(manta));
    manta->life = 0;
    Step();
    EXPECT_TRUE(manta->dead);
    EXPECT_EQ(DefeatPoints, 50);
    EXPECT_EQ(Count(kTypeExplode), 3);
    EXPECT_PLAYED(Played("spray"), 1);
}

// The nautilus's value starts in 3.8..4.2. Its first burst comes on frame 40 and sends it right
// and down toward the player. Held in view for 400 frames, it stops at 5 bursts in state 1 with
// value at most 4.0.
TEST_F(FlyersTest, NautilusMakesAtMostFiveBursts) {
    PlayerPosition = DoublePair{300, 180};
    auto* n = static_cast<NautilusTask*>(Spawn(kTypeNautilus, 0, 100, 100, 32, 32));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->turn, 0);
    EXPECT_GE(n->value, 3.8 - 1e-9);
    EXPECT_LE(n->value, 4.2 + 1e-9);
    Step(24);
    EXPECT_EQ(n->bursts, 0);
    Step();  // frame 40
    EXPECT_EQ(n->bursts, 1);
    EXPECT_EQ(n->speedY, 0.2);  // toward the player, right
    EXPECT_EQ(n->param, 0.1);   // and down
    for (int i = 0; i < 400; ++i) {
        n->x = 100;  // held in view
        n->y = 100;
        Step();
    }
    EXPECT_EQ(n->bursts, 5);
    EXPECT_EQ(n->state, 1);
    EXPECT_LE(n->value, 4.0);
}

TEST_F(FlyersTest, NautilusMakerSendsThemInFromTheEdgesAwayFromThePlayer) {
    PlayerPosition = DoublePair{150, 100};
    auto* maker = Spawn(kTypeNautilusMaker, 500, 0, 0, 0, 0);
    int made = 0;
    for (int i = 0; i < 300; ++i) {
        Step();
        for (Character* n : OfType(kTypeNautilus)) {
            auto* fresh = static_cast<NautilusTask*>(n);
            // A nautilus at frame 17 with no burst yet is taken to be one the maker made this
            // frame, so each one is counted once.
            if (fresh->frame != 17 || fresh->bursts != 0) continue;  // made in this frame
            ++made;
            EXPECT_TRUE(n->y <= 80 || n->y >= 140) << n->y;
            EXPECT_TRUE(n->x < 0 || n->x > 320) << n->x;
        }
    }
    EXPECT_GT(made, 20);
    EXPECT_FALSE(maker->dead);
    // Moving the camera past the maker's param of 500 removes the maker on the next frame.
    CameraX = 501;
    Step();
    EXPECT_TRUE(maker->dead);
}

TEST_F(FlyersTest, SwirlerFiresPairsAndComesBackWholeAfterAWrap) {
    auto* s = static_cast<SwirlerTask*>(Spawn(kTypeSwirler, -10, 200, 100, 64, 16));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->topWrapOff, 0);
    Step(13);
    EXPECT_EQ(s->state, 2);
    EXPECT_EQ(s->cellY, 64);
    // In state 2 the swirler turns by one degree per frame, in radians. The first pair of small
    // bullets comes 12 frames later, one on each side of its centre.
    EXPECT_EQ(s->speedX, 0.017453292519943295);  // rising: turns clockwise
    EXPECT_EQ(Count(kTypeSmallBullet), 0);
    Step(12);
    const std::vector<Character*> pair = OfType(kTypeSmallBullet);
    ASSERT_EQ(pair.size(), 2u);
    // The two ends lie either side of the centre.
    EXPECT_LT(pair[0]->x + 5, s->x);
    EXPECT_GT(pair[1]->x + 5, s->x);
    // At zero life it is not deleted. It leaves the hit and draw lists with six explosions and
    // fires no volleys. Once it has wrapped to the bottom, it comes back with full life and no hit
    // flash.
    s->life = 0;
    Step();
    EXPECT_FALSE(s->dead);
    EXPECT_FALSE(InHitList(s));
    EXPECT_FALSE(InDrawList(s));
    EXPECT_EQ(Count(kTypeExplode), 6);
    Step(24);
    EXPECT_EQ(Count(kTypeSmallBullet), 2);  // only the first pair: no volleys while destroyed
    int frames = 0;
    while (s->life <= 0 && frames < 300) {
        Step();
        ++frames;
    }
    ASSERT_EQ(s->life, SwirlerTask::kLife);
    EXPECT_GT(s->y, 200.0);  // wrapped to the bottom
    EXPECT_EQ(s->flash, 0);  // the revival is no hit
    EXPECT_TRUE(InHitList(s));
    EXPECT_PLAYED(Played("destroy"), 1);
}

TEST_F(FlyersTest, SprayKinds) {
    struct Case {
        int p;
        int size;
        int cellY;
        double endY;  // it ends below this y (screen-fixed: above -4 on screen)
    };
    // param picks the spray kind: below 200 it is 4 wide; 250 and 350 give 16 wide, with cells 8
    // and 24. Kinds with param in 100..199 are fixed to the screen and end above screen y -4. The
    // others end below the given y. The loop is capped at 400 frames.
    const Case cases[] = {
        {-5, 4, 0, 100}, {0, 4, 0, 100}, {150, 4, 0, -4}, {250, 16, 8, 100}, {350, 16, 24, 340}};
    CameraY = 0;
    for (const Case& c : cases) {
        auto* spray = static_cast<SprayTask*>(SpawnAt(kTypeSpray, c.p, 100, 100));
        ASSERT_NE(spray, nullptr);
        EXPECT_EQ(spray->width, c.size) << c.p;
        EXPECT_EQ(spray->cellY, c.cellY) << c.p;
        EXPECT_FALSE(InHitList(spray));
        int frames = 0;
        while (!spray->dead && frames < 400) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(spray->dead) << c.p;
        EXPECT_GT(frames, 1) << c.p;
        if (c.p >= 100 && c.p < 200) {
            EXPECT_LT(spray->screenY, c.endY) << c.p;
        } else {
            EXPECT_GT(spray->y, c.endY) << c.p;
        }
    }
    // On stage 6, the kind with param 10 is drawn with brightness 176. Param 400 names no kind and
    // is made already dead.
    map_.stageNumber = 6;
    EXPECT_EQ(static_cast<SprayTask*>(SpawnAt(kTypeSpray, 10, 0, 0))->brightness, 176);
    EXPECT_EQ(SpawnAt(kTypeSpray, 400, 0, 0)->dead, 1);  // no such kind
}

}  // namespace
}  // namespace brennic
