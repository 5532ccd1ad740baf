// Effects and debris: lifetimes, cells, motion and what each leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "actor_fixture.h"
#include "actors/effects/CircleChargeEffectTask.h"
#include "actors/effects/CircleEffectTask.h"
#include "actors/effects/ExplodeTask.h"
#include "actors/effects/ExplodeUpTask.h"
#include "actors/effects/ExplosiveBallMakerTask.h"
#include "actors/effects/ExplosiveBallTask.h"
#include "actors/effects/FallingObjectTask.h"
#include "actors/effects/SmallSmokeTask.h"
#include "engine/Factory.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorTest;
using EffectTest = ActorTest;

// The table pins how ExplodeTask's parameter sets its draw layer and speed: 90 gives layer 7 and
// speed 2 to the right, 1170 the same direction at speed 4, 720 and 360 straight up at 3 and 2,
// 180 straight down, 28 and 1 keep their own layer, and 0 and -5 both fall back to layer 15.
TEST_F(EffectTest, ExplosionParameterPicksLayerAndMotion) {
    struct Case {
        int p, layer;
        double vx, vy;
    };
    const Case cases[] = {
        {90, 7, 2.0, 0.0},                                       // right, speed 2
        {1170, 7, 4.0, 0.0},                                     // 1170 = 90 + 1080: right, speed 4
        {720, 7, 0.0, -3.0},                                     // straight up, speed 3
        {360, 7, 0.0, -2.0},                                     // straight up, speed 2
        {180, 7, 0.0, 2.0},                                      // straight down
        {28, 28, 99, 99},                                        // drifts at random
        {1, 1, 99, 99},      {0, 15, 99, 99}, {-5, 15, 99, 99},  // no such layer: drawn like 0
    };
    for (const Case& c : cases) {
        // Each case builds its own explosion at (100, 100) on the fixture's map.
        ExplodeTask e(c.p, &map_, 100, 100);
        EXPECT_EQ(e.drawLayer, c.layer) << c.p;
        // The type is 9 for every parameter in the table, including the ones with no layer of
        // their own.
        EXPECT_EQ(e.type, 9);
        // A vx of 99 marks a case whose motion is random, so only the range and whole-pixel rule
        // below are checked for it.
        if (c.vx != 99) {
            EXPECT_NEAR(e.speedX, c.vx, 1e-9) << c.p;
            EXPECT_NEAR(e.speedY, c.vy, 1e-9) << c.p;
        } else {
            // Whole pixels from -2 to 2 on each axis.
            for (double v : {e.speedX, e.speedY}) {
                EXPECT_EQ(v, std::floor(v)) << c.p;
                EXPECT_GE(v, -2.0);
                EXPECT_LE(v, 2.0);
            }
        }
    }
}

TEST_F(EffectTest, ExplosionShowsSixCellsAndEndsInItsTwentyFourthUpdate) {
    ExplodeTask e(90, &map_, 100, 50);
    std::vector<std::pair<int, int>> shown;
    int updates = 0;
    // The cap of 100 updates makes a task that never dies fail the test instead of hanging it.
    while (!e.dead && updates < 100) {
        Step(e);
        ++updates;
        if (Drawn(e)) {
            // A cell is recorded only when it differs from the last one recorded, so each
            // animation cell appears once however many updates it stays on screen.
            if (shown.empty() || shown.back() != std::make_pair(e.cellX, e.cellY)) {
                shown.emplace_back(e.cellX, e.cellY);
            }
        }
        EXPECT_FALSE(Hittable(e));
    }
    EXPECT_EQ(updates, 24);
    EXPECT_FALSE(Drawn(e));  // not drawn in the update that ends it
    // The six cells are three columns and two rows of 32-pixel frames, read left to right, then
    // top to bottom.
    const std::vector<std::pair<int, int>> cells = {{0, 0},  {32, 0},  {64, 0},
                                                    {0, 32}, {32, 32}, {64, 32}};
    EXPECT_EQ(shown, cells);
    // With parameter 90 the speed is 2 to the right and 0 vertically, so after 24 updates x is 100
    // + 48 = 148 and y is still 50.
    EXPECT_DOUBLE_EQ(e.x, 100 + 24 * 2.0);
    EXPECT_NEAR(e.y, 50.0, 1e-9);
}

TEST_F(EffectTest, RisingChainMakesExplosionsEveryNineFrames) {
    ExplodeUpTask chain(3, &map_, 200, 100);
    std::vector<int> madeAt;
    for (int f = 0; f < 30 && !chain.dead; ++f) {
        // Comparing the task count before and after each step shows in which frame the chain made
        // a new explosion.
        const int before = TaskList.count;
        Step(chain);
        EXPECT_FALSE(Drawn(chain));
        if (TaskList.count > before) madeAt.push_back(f);
        if (chain.dead) {
            // The chain ends in the same step that makes its third explosion.
            EXPECT_EQ(f, 18);
        }
    }
    EXPECT_EQ(madeAt, (std::vector<int>{0, 9, 18}));
    ASSERT_EQ(TaskList.count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TaskList[i]->type, 9);
        EXPECT_EQ(TaskList[i]->drawLayer, 7);
        // Speed 2, at most 20 degrees either side of straight up.
        EXPECT_NEAR(std::hypot(TaskList[i]->speedX, TaskList[i]->speedY), 2.0, 1e-9);
        // A speed of 2 whose vertical part is at most -2 cos 20° (about -1.879) points within 20
        // degrees of straight up.
        EXPECT_LE(TaskList[i]->speedY, -2.0 * std::cos(20 * 3.14159265358979 / 180) + 1e-9);
        EXPECT_EQ(TaskList[i]->x, 200);
        // Every explosion starts at the chain's x and 8 pixels below its y (100 + 8).
        EXPECT_EQ(TaskList[i]->y, 108);
    }

    // Count 0 never runs out: it stops only when the camera has passed it.
    TaskList.DeleteAll();
    ExplodeUpTask endless(0, &map_, 200, 100);
    for (int f = 0; f < 90; ++f) Step(endless);
    EXPECT_FALSE(endless.dead);
    // In 90 steps a chain with count 0 makes one explosion every nine frames, at frames 0, 9 … 81,
    // which is 10.
    EXPECT_EQ(TaskList.count, 10);
    // The chain at x 200 survives a camera at 232 and ends at 233, which fixes the edge it must be
    // left behind.
    CameraX = 232;
    Step(endless);
    EXPECT_FALSE(endless.dead);
    CameraX = 233;
    Step(endless);
    EXPECT_TRUE(endless.dead);

    // From an area record the count is the record's parameter.
    ExplodeUpTask fromRecord(MapObject{kTypeExplodeUp, 2, 10, 20, 0, 0}, &map_);
    // The second field of the area record (2) becomes the count.
    EXPECT_EQ(fromRecord.count, 2);
}

TEST_F(EffectTest, SmokeRisesThroughFourCells) {
    SmallSmokeTask s(15, &map_, 50, 100);
    EXPECT_EQ(s.drawLayer, 9);
    int drawn = 0, updates = 0;
    while (!s.dead && updates < 50) {
        Step(s);
        ++updates;
        if (Drawn(s)) ++drawn;
    }
    EXPECT_EQ(updates, 12);
    // Of 12 updates, 11 are drawn: the update that ends the smoke is not.
    EXPECT_EQ(drawn, 11);
    // The smoke rises 1.5 pixels each update: 100 - 18 = 82.
    EXPECT_NEAR(s.y, 100 - 12 * 1.5, 1e-9);
}

TEST_F(EffectTest, CirclesGrowAndShrinkForTheirWholeLife) {
    CircleEffectTask grow(GetColor(255, 0, 0), &map_, 10, 10);
    std::vector<int> radii;
    while (!grow.dead && radii.size() < 100) {
        Step(grow);
        // Unlike the explosion, a circle is drawn in the update that ends it as well.
        ASSERT_TRUE(Drawn(grow));  // also in the update that ends it
        radii.push_back(grow.width);
    }
    // The radius grows by 8 each update and alpha falls by 10 from 255: after 26 updates the
    // radius is 208 and alpha is 255 - 260 = -5, the first value below zero.
    ASSERT_EQ(radii.size(), 26u);
    EXPECT_EQ(radii.front(), 8);
    EXPECT_EQ(radii.back(), 208);
    EXPECT_EQ(grow.alpha, -5);

    CircleChargeEffectTask charge(0, &map_, 10, 10);
    // Colour argument 0 still leaves the charge circle with a colour other than 0.
    EXPECT_NE(charge.color, 0);
    radii.clear();
    while (!charge.dead && radii.size() < 100) {
        Step(charge);
        ASSERT_TRUE(Drawn(charge));
        radii.push_back(charge.width);
    }
    // The charge circle shrinks by one each update, from 29 to 0, over 30 updates.
    ASSERT_EQ(radii.size(), 30u);
    EXPECT_EQ(radii.front(), 29);
    EXPECT_EQ(radii.back(), 0);
}

// The additive disc lands on the frame where the task says.
TEST_F(EffectTest, CircleDrawsAnAdditiveDiscAtItsCentre) {
    // With the camera at x 100, the circle at world x 260 lands at screen x 160.
    CameraX = 100;
    CircleEffectTask c(GetColor(0, 0, 200), &map_, 260, 120);
    Step(c);
    Step(c);  // radius 16, alpha 235
    ClsDrawScreen();
    DrawDrawLists();
    const brennic_test::Capture px(320, 240);
    ASSERT_TRUE(px.ok());
    // Blue sits in the low byte of a captured pixel; shifting it right by 8 leaves red and green,
    // which must stay 0 for a blue disc.
    EXPECT_GT(px.at(160, 120) & 0xff, 150u);  // centre, blue
    EXPECT_EQ(px.at(160, 120) >> 8, 0u);
    // At radius 16, pixels 20 away on either side stay black, while one 10 away is lit.
    EXPECT_EQ(px.at(180, 120), 0u);  // beyond the radius
    EXPECT_EQ(px.at(140, 120), 0u);
    EXPECT_NE(px.at(150, 120), 0u);
}

TEST_F(EffectTest, ExplosiveBallLandingSplitsIntoSixBullets) {
    REQUIRE_SAMPLE_SOUNDS();
    // Ground at 200: it lands when y + 16 reaches it.
    ExplosiveBallTask ball(0, &map_, 100, 150);
    EXPECT_EQ(ball.drawLayer, 17);
    int updates = 0;
    while (!ball.dead && updates < 200) {
        Step(ball);
        ++updates;
        if (!ball.dead) {
            EXPECT_TRUE(Drawn(ball));
            EXPECT_TRUE(Hittable(ball));
        }
    }
    ASSERT_TRUE(ball.dead);
    // A ball that splits ends with life 0, three explosions and one "destroy" sound.
    EXPECT_EQ(ball.life, 0);
    EXPECT_FALSE(Drawn(ball));  // a ball that split is not drawn in its last frame
    EXPECT_DOUBLE_EQ(ball.y, 184.0);
    EXPECT_EQ(OfType(kTypeExplode).size(), 3u);
    // The last record of the fan: 140 degrees, up and to the right.
    EXPECT_EQ(ball.burstRecord.type, 19);
    EXPECT_EQ(ball.burstRecord.parameter, 1040);
    EXPECT_EQ(ball.burstRecord.x, 105);
    EXPECT_EQ(ball.burstRecord.y, 189);
    EXPECT_EQ(ball.burstRecord.w,
              static_cast<int>(105 - 100 * std::cos(140 * 3.14159265358979323846 / 180)));
    EXPECT_EQ(ball.burstRecord.h,
              static_cast<int>(189 - 100 * std::sin(140 * 3.14159265358979323846 / 180)));
    EXPECT_EQ(Played(), std::vector<std::string>{"destroy"});
}

TEST_F(EffectTest, ExplosiveBallShotOrNotSplittingOnlyExplodes) {
    ExplosiveBallTask shot(0, &map_, 100, 50);
    Step(shot);
    // Setting life to 0 after one step stands for the ball being shot: it explodes with no burst
    // record and is not drawn.
    shot.life = 0;
    Step(shot);
    EXPECT_TRUE(shot.dead);
    EXPECT_EQ(shot.burstRecord.type, 0);
    EXPECT_EQ(OfType(kTypeExplode).size(), 3u);
    EXPECT_FALSE(Drawn(shot));

    TaskList.DeleteAll();
    // Parameter 1 draws on layer 11, and such a ball lands without splitting: life stays 1, the
    // burst type stays 0, it is drawn once more and can no longer be hit.
    ExplosiveBallTask whole(1, &map_, 100, 150);
    EXPECT_EQ(whole.drawLayer, 11);
    while (!whole.dead) Step(whole);
    EXPECT_EQ(whole.life, 1);
    EXPECT_EQ(whole.burstRecord.type, 0);
    EXPECT_TRUE(Drawn(whole));  // drawn once more
    EXPECT_FALSE(Hittable(whole));
    EXPECT_EQ(OfType(kTypeExplode).size(), 3u);
}

TEST_F(EffectTest, BallMakerDropsABallEveryTwentyFramesUntilLeftBehind) {
    // The maker comes from the factory at (300, 60), 16 by 16.
    auto* maker =
        CreateMapObjectTask(&map_, MapObject{kTypeExplosiveBallMaker, 0, 300, 60, 16, 16});
    ASSERT_NE(maker, nullptr);
    std::vector<int> madeAt;
    for (int f = 0; f < 60; ++f) {
        const size_t before = OfType(kTypeExplosiveBall).size();
        maker->Update();
        if (OfType(kTypeExplosiveBall).size() > before) madeAt.push_back(f);
    }
    // The first ball comes in frame 16 and then one every 20 frames.
    EXPECT_EQ(madeAt, (std::vector<int>{16, 36, 56}));
    // Each ball starts 6 pixels right of and 4 above the maker (306, 56).
    EXPECT_EQ(OfType(kTypeExplosiveBall)[0]->x, 306);
    EXPECT_EQ(OfType(kTypeExplosiveBall)[0]->y, 56);
    // A camera at 381, one pixel past the maker's right edge plus 64, ends it.
    CameraX = 300 + 16 + 64 + 1;
    maker->Update();
    EXPECT_TRUE(maker->dead);
}

TEST_F(EffectTest, DebrisFallsTurnsAndBlinksWhenItsOwnerSaysSo) {
    auto piece =
        std::make_unique<FallingObjectTask>(7, 100, 50, 32, 0, 16, 8, 12, 1.5, -2.0, 0.5, 0.1);
    EXPECT_EQ(piece->type, 27);
    // The piece is drawn only once its owner steps it.
    EXPECT_FALSE(Drawn(*piece));  // never drawn before its owner updates it
    Step(*piece);
    Step(*piece);
    Step(*piece);
    // The vertical speed rises by 0.2 each step before y moves, so y adds -1.8, -1.6 and -1.4
    // rather than starting from -2.0.
    EXPECT_NEAR(piece->speedY, -2.0 + 0.6, 1e-9);
    EXPECT_NEAR(piece->y, 50 + (-1.8) + (-1.6) + (-1.4), 1e-9);
    // x moves 1.5 each step: 100 + 4.5.
    EXPECT_NEAR(piece->x, 104.5, 1e-9);
    EXPECT_NEAR(piece->value, 0.8, 1e-9);
    EXPECT_TRUE(Drawn(*piece));
    EXPECT_FALSE(Hittable(*piece));
    EXPECT_FALSE(piece->dead);
    // Debris adds no task to the table.
    EXPECT_EQ(TaskList.count, 0);

    piece->blink = 1;
    std::string shows;
    for (int i = 0; i < 6; ++i) {
        Step(*piece);
        shows += Drawn(*piece) ? '1' : '0';
    }
    // With blink set, the piece is hidden every third frame.
    EXPECT_EQ(shows, "101101");  // frames 1, 2, 3, ...: off when frame mod 3 is 2
}

}  // namespace
}  // namespace brennic
