// Cannons, beamers, bouncers and tracers: firing schedules and the records
// they hand to the factory, the owned parts, deaths with points, the area
// end of the arena bosses and the heavy tracers' corner dance.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "actor_fixture.h"
#include "actors/cannons/BeamCannonTask.h"
#include "actors/cannons/BeamerTask.h"
#include "actors/cannons/BouncerTask.h"
#include "actors/cannons/ControlHeavyTracerTask.h"
#include "actors/cannons/HeavyTracerTask.h"
#include "actors/cannons/ThreeWayCannonTask.h"
#include "actors/cannons/TracerTask.h"
#include "actors/cannons/TwinCannonTask.h"
#include "actors/events/ElecWallTask.h"
#include "engine/Factory.h"
#include "engine/TypeIds.h"
#include "test_math.h"

namespace brennic {
namespace {

using test_common::kPi;

// Test fixture that steps one task at a time, not a whole world; StepUntil checks the predicate
// before each update, so it returns 0 without stepping when the predicate already holds.
class CannonTest : public brennic_test::ActorTest {
protected:
    // Updates until pred holds; the number of updates taken (limit + 1 if never).
    template <class T, class Pred>
    int StepUntil(T& task, Pred pred, int limit = 1000) {
        int n = 0;
        // The bound is n <= limit, so a predicate that never holds gets limit + 1 updates and that
        // count is returned. A result of limit + 1 therefore always means failure, since a success
        // returns at most limit.
        while (!pred() && n <= limit) {
            Step(task);
            ++n;
        }
        return n;
    }
};

TEST_F(CannonTest, BeamCannonRisesTracksThePlayerAndFiresOnItsFourthFrame) {
    REQUIRE_SAMPLE_SOUNDS();
    PlayerPosition.y = 80;
    BeamCannonTask c(MapObject{kTypeBeamCannon, 0, 200, 100, 48, 35}, &map_);
    // Ten updates to fall 30 pixels from 100 to 70, so 3 pixels per update while rising.
    EXPECT_EQ(StepUntil(c, [&] { return c.state == 1; }), 10);  // 100 down to 70
    EXPECT_EQ(StepUntil(c, [&] { return c.state == 2; }), 3);   // level at y 64
    EXPECT_EQ(c.y, 64);
    // Three updates in state 2 pass without a laser; the fourth one fires.
    for (int i = 0; i < 3; ++i) Step(c);
    EXPECT_TRUE(OfType(kTypeVLLaser).empty());
    Step(c);
    const auto lasers = OfType(kTypeVLLaser);
    ASSERT_EQ(lasers.size(), 1u);
    // The laser starts 6 pixels left of the cannon's x of 200. Its y of 80 is PlayerPosition.y
    // from above, so the shot is aimed at the player's height.
    EXPECT_EQ(lasers[0]->x, 194);
    EXPECT_EQ(lasers[0]->y, 80);
    EXPECT_EQ(lasers[0]->param, -4);
    // Adding the 4 updates already stepped in state 2 gives 26 updates in that state.
    EXPECT_EQ(StepUntil(c, [&] { return c.state == 1; }), 22);  // back at frame 26
    EXPECT_TRUE(Hittable(c));
    EXPECT_EQ(Played(), std::vector<std::string>{"laser"});
}

TEST_F(CannonTest, BeamCannonFallsInFlamesForTwelveHundredPointsThenSmokes) {
    BeamCannonTask c(MapObject{kTypeBeamCannon, 0, 200, 100, 48, 35}, &map_);
    Step(c);
    // Zeroed after one update so the cannon has left its first state before it dies.
    c.life = 0;
    Step(c);
    EXPECT_EQ(c.state, 5);
    EXPECT_EQ(c.cellY, 40);
    EXPECT_EQ(DefeatPoints, 1200);
    EXPECT_FALSE(Hittable(c));
    EXPECT_TRUE(Drawn(c));
    for (int i = 0; i < 60; ++i) Step(c);
    EXPECT_EQ(c.state, 6);                        // after frame 59
    // Thirty explosions after sixty updates at one per even frame; the earlier ones stay in the
    // table because nothing here deletes them.
    EXPECT_EQ(OfType(kTypeExplode).size(), 30u);  // every second frame below 60
    EXPECT_GE(c.y, 192);
    EXPECT_LT(c.y, 192 + 12);
    // Nine more updates in state 6 leave three small smokes.
    for (int i = 0; i < 9; ++i) Step(c);
    EXPECT_EQ(OfType(kTypeSmallSmoke).size(), 3u);
    EXPECT_FALSE(c.dead);
    EXPECT_EQ(DefeatPoints, 1200);
    // A wreck no owner deletes leaves once the view has left it far behind.
    CameraX = 313;
    Step(c);
    EXPECT_TRUE(c.dead);
}

// Puts the view near the end of a 3840-pixel area, where the three-way cannon waits.
class ThreeWayTest : public CannonTest {
protected:
    void SetUp() override {
        CannonTest::SetUp();
        map_.Current().width = 240;  // 3840 pixels
        CameraX = 3500;
    }
};

TEST_F(ThreeWayTest, WaitsForTheAreaEndThenFiresThreeBulletsEveryTwelveFrames) {
    ThreeWayCannonTask t(MapObject{kTypeThreeWayCannon, 0, 3600, 120, 64, 64}, &map_);
    // The stored x is 16 right of the map object's x of 3600.
    EXPECT_EQ(t.x, 3616);
    Step(t);
    EXPECT_EQ(t.state, 0);
    EXPECT_FALSE(Hittable(t));
    EXPECT_EQ(t.beamCannon, nullptr);
    // Moving the camera from 3500 to 3516 is what starts it: state 1 and the beam cannon appear in
    // the same update.
    CameraX = 3516;
    Step(t);
    EXPECT_EQ(t.state, 1);
    ASSERT_NE(t.beamCannon, nullptr);
    // The owned beam cannon sits at 3558, 42 left of the turret's x.
    EXPECT_EQ(t.beamCannon->x, 3558);
    EXPECT_EQ(t.beamCannon->type, 82);
    EXPECT_EQ(TaskList.count, 0);  // owned, not in the task table
    for (int i = 0; i < 24; ++i) Step(t);
    EXPECT_TRUE(Hittable(t));
    EXPECT_TRUE(Hittable(*t.beamCannon));
    const auto bullets = OfType(kTypeSmallBullet);
    // 24 updates give six bullets, which is two volleys of three at twelve frames apart.
    ASSERT_EQ(bullets.size(), 6u);
    // The turret has turned toward the player (down and to the left).
    EXPECT_LT(t.param, 0.0);
    // The aim angle is held in param, in radians: -24 degrees here.
    EXPECT_NEAR(t.param, -24 * kPi / 180, 1e-9);
}

TEST_F(ThreeWayTest, DestroyedFirstItBurnsUntilItsBeamCannonFallsThenEndsTheArea) {
    ThreeWayCannonTask t(MapObject{kTypeThreeWayCannon, 0, 3600, 120, 64, 64}, &map_);
    CameraX = 3516;
    Step(t);
    Step(t);
    // Two updates first so the beam cannon exists before the turret dies.
    t.life = 0;
    Step(t);
    EXPECT_EQ(t.state, 5);
    EXPECT_EQ(DefeatPoints, 1200);
    EXPECT_EQ(OfType(kTypeExplodeUp).size(), 1u);
    EXPECT_EQ(OfType(kTypeExplode).size(), 24u + 3u);  // two rings, and the fire starts
    for (int i = 0; i < 200; ++i) Step(t);
    EXPECT_FALSE(t.dead);
    EXPECT_EQ(AreaChangeRequest, 0);
    // A frame counter stuck at 1 after 200 updates shows the burning phase does not advance while
    // the beam cannon lives.
    EXPECT_EQ(t.frame, 1);  // held while the beam cannon lives: it burns every frame
    // Clears everything spawned so far, so the spray count below counts only the final effects.
    TaskList.DeleteAll();
    t.beamCannon->life = 0;
    // Once the beam cannon's life is 0, the turret needs 121 updates to die and request the area
    // end.
    EXPECT_EQ(StepUntil(t, [&] { return t.dead != 0; }), 121);
    EXPECT_EQ(AreaChangeRequest, 1);
    // The second 1200 is the same amount the beam cannon alone gives in the falling-cannon test.
    EXPECT_EQ(DefeatPoints, 2400);
    EXPECT_EQ(OfType(kTypeSpray).size(), 9u);
}

TEST_F(CannonTest, BeamerDescendsSlidesOverThePlayerAndDescendsAgainAfterThreeShots) {
    BeamerTask b(MapObject{kTypeBeamer, 0, 100, 50, 32, 32}, &map_);
    // 61 updates reach state 1, but the y below shows only 60 descents of 0.93.
    EXPECT_EQ(StepUntil(b, [&] { return b.state == 1; }), 61);
    EXPECT_NEAR(b.y, 50 + 60 * 0.93, 1e-9);
    EXPECT_EQ(b.speedX, 1.5);
    StepUntil(b, [&] { return b.state == 2; });
    // It stops sliding with x 160 inside the band from x + 8 to x + 24.
    EXPECT_GT(b.x + 24, 160);
    EXPECT_LT(b.x + 8, 160);
    Step(b);
    Step(b);
    const auto lasers = OfType(kTypeVLLaser);
    ASSERT_EQ(lasers.size(), 1u);
    // Each laser leaves 13 right of and 37 below the beamer's truncated position.
    EXPECT_EQ(lasers[0]->x, static_cast<int32_t>(b.x) + 13);
    EXPECT_EQ(lasers[0]->y, static_cast<int32_t>(b.y) + 37);
    StepUntil(b, [&] { return b.shots == 3 && b.state == 0; });
    EXPECT_EQ(OfType(kTypeVLLaser).size(), 3u);
    const double y = b.y;
    EXPECT_EQ(StepUntil(b, [&] { return b.state == 1; }), 30);  // frames 31 to 60
    // The 30 updates of the second descent move it only 29 times.
    EXPECT_NEAR(b.y, y + 29 * 0.93, 1e-9);
}

TEST_F(CannonTest, BeamerRidesItsLiftAndDiesForThreeHundredPoints) {
    // Parameter -1: one update moves it down 0.93 and up 1 for the lift, a net -0.07.
    BeamerTask b(MapObject{kTypeBeamer, -1, 100, 50, 32, 32}, &map_);
    Step(b);
    EXPECT_NEAR(b.y, 50 + 0.93 - 1, 1e-9);
    b.life = 0;
    Step(b);
    EXPECT_TRUE(b.dead);
    EXPECT_EQ(DefeatPoints, 300);
    EXPECT_EQ(OfType(kTypeExplode).size(), 16u);
    // A beamer placed at y 240, the bottom of a 240-high view, is gone after its first update.
    BeamerTask low(MapObject{kTypeBeamer, 0, 100, 240, 32, 32}, &map_);
    Step(low);
    EXPECT_TRUE(low.dead);  // below the view
}

TEST_F(CannonTest, TwinCannonBarrelsTakeTurnsEveryFortyFrames) {
    TwinCannonTask t(MapObject{kTypeTwinCannon, 0, 200, 100, 48, 36}, &map_);
    // Stage-dependent sheet row: 40 here, 0 on stage 3 as the end of this test shows.
    EXPECT_EQ(t.cellY, 40);
    EXPECT_EQ(StepUntil(t, [&] { return !OfType(kTypeVLLaser).empty(); }), 62);
    auto lasers = OfType(kTypeVLLaser);
    // The first barrel fires from 4 left of x 200 and the second, below, from 12 right, 16 pixels
    // apart.
    EXPECT_EQ(lasers[0]->x, 196);
    EXPECT_EQ(lasers[0]->y, 103);
    EXPECT_EQ(lasers[0]->param, -4);
    EXPECT_FALSE(t.firstCharging);
    for (int i = 0; i < 10; ++i) Step(t);
    EXPECT_TRUE(t.secondCharging);
    // The 10 updates above plus these 30 make the forty-frame spacing between barrels.
    EXPECT_EQ(StepUntil(t, [&] { return OfType(kTypeVLLaser).size() == 2; }), 30);
    lasers = OfType(kTypeVLLaser);
    EXPECT_EQ(lasers[1]->x, 212);
    EXPECT_FALSE(t.secondCharging);
    t.life = 0;
    Step(t);
    EXPECT_TRUE(t.dead);
    EXPECT_EQ(DefeatPoints, 200);
    EXPECT_EQ(OfType(kTypeExplode).size(), 16u);
    map_.stageNumber = 3;
    TwinCannonTask third(MapObject{kTypeTwinCannon, 0, 200, 100, 48, 36}, &map_);
    EXPECT_EQ(third.cellY, 0);
}

class BouncerTest : public CannonTest {
protected:
    // Grows the bouncer into the arena; it bounces from then on.
    void Grow(BouncerTask& b) {
        // Hittability must switch on exactly when the growth value reaches 0.95, while the state
        // stays 0 for all 39 updates.
        for (int i = 0; i < 39; ++i) {
            Step(b);
            EXPECT_EQ(Hittable(b), b.value >= 0.95);
            EXPECT_EQ(b.state, 0);
        }
        // The fortieth update ends growth and starts bouncing.
        Step(b);
        EXPECT_EQ(b.state, 1);
    }
};

TEST_F(BouncerTest, GrowsBetweenItsWallsThenBouncesWithFansAndKnocksTheWallsBack) {
    REQUIRE_SAMPLE_SOUNDS();
    BouncerTask b(MapObject{kTypeBouncer, 0, 160, 100, 64, 64}, &map_);
    Grow(b);
    EXPECT_EQ(b.value, 1.0);
    EXPECT_EQ(b.y, 80 + 1.1);
    ASSERT_NE(b.leftWall, nullptr);
    EXPECT_EQ(b.leftWall->state, 1);
    EXPECT_EQ(b.rightWall->state, 1);
    Step(b);
    EXPECT_TRUE(Hittable(b));
    EXPECT_TRUE(Hittable(*b.leftWall));
    const double right = b.rightWall->x;
    Step(b);
    // The walls move 0.5 per update toward each other.
    EXPECT_EQ(b.rightWall->x, right - 0.5);  // the walls close in
    double wallBefore = b.rightWall->x;
    // Records the wall's x before each update, so after the loop wallBefore belongs to the update
    // in which the bouncer turned back.
    for (int i = 0; i < 200 && b.speedX > 0; ++i) {
        wallBefore = b.rightWall->x;
        Step(b);
    }
    // The right wall: knocked back 2.4 while closing in 0.5.
    EXPECT_NEAR(b.rightWall->x, wallBefore + 2.4 - 0.5, 1e-9);
    auto fans = OfType(kTypeSmallFireBall);
    // Each bounce fans out nine fire balls.
    ASSERT_EQ(fans.size(), 9u);
    // The bounce took 2 life, the same loss the wall test applies by hand.
    EXPECT_EQ(b.rightWall->life, 4);
    for (Character* f : fans) EXPECT_LT(f->speedX, 1e-9);  // all fly leftward
    // A negative speedY means it has bounced up off the floor.
    StepUntil(b, [&] { return b.speedY < 0; });            // the floor
    EXPECT_NEAR(b.y, 192 - 24 - 1.1, 1e-9);
    fans = OfType(kTypeSmallFireBall);
    ASSERT_EQ(fans.size(), 18u);
    // The second fan starts at index 9, after the nine from the wall bounce.
    for (size_t i = 9; i < fans.size(); ++i) EXPECT_LT(fans[i]->speedY, 1e-9);  // upward
    const auto played = Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "bound"), played.end());
}

TEST_F(BouncerTest, WallKnockBackIsTwoPointFourPixelsAndPushesThePlayer) {
    // A wall at x 100 and y 32 that closes in at 0.5 per update.
    ElecWallTask wall(&map_, 100, 32, 0.5);
    wall.state = 1;
    PlayerPosition.x = 90;  // centre 100, left of the wall's right edge 116
    Step(wall);
    EXPECT_EQ(wall.x, 100.5);
    EXPECT_EQ(PlayerDrift.x, 2.5);
    wall.life -= 2;
    Step(wall);
    // Losing life knocks the wall back 2.4, and the same update still closes it in by 0.5.
    EXPECT_NEAR(wall.x, 100.5 - 2.4 + 0.5, 1e-9);
    EXPECT_EQ(wall.life, 4);
    // A wall moving left in state 2 stops at 304, and in state 2 it cannot be hit.
    ElecWallTask edge(&map_, 302, 32, -0.5);
    edge.state = 2;
    Step(edge);
    EXPECT_EQ(edge.x, 304);  // clamped at the arena side
    EXPECT_FALSE(Hittable(edge));
}

TEST_F(BouncerTest, DeathDarkensTheSceneWithoutWrappingAndEndsTheArea) {
    AreaData& area = map_.Current();
    area.layers.reset(new LayerData[4]);
    area.layerCount = 4;
    area.layers[2].red = 100;
    // Reducing 2 by 3 would go below 0. The expected 0 shows the value is held at 0 rather than
    // wrapped to a large byte.
    area.layers[2].green = 2;  // off the 3-step grid: must stop at 0, not wrap
    area.layers[2].blue = 255;
    area.layers[3].red = 50;
    area.layers[3].green = 200;
    BouncerTask b(MapObject{kTypeBouncer, 0, 160, 100, 64, 64}, &map_);
    Grow(b);
    b.life = 0;
    Step(b);
    EXPECT_EQ(b.state, 5);
    EXPECT_EQ(DefeatPoints, 3000);
    EXPECT_EQ(b.leftWall->state, 2);
    EXPECT_FALSE(Hittable(b));
    for (int i = 0; i < 60; ++i) Step(b);
    EXPECT_EQ(area.layers[2].red, 0);
    EXPECT_EQ(area.layers[2].green, 0);
    // Red 100 first reaches 0 on the 34th decrement of 3, and blue has by then lost 34 decrements
    // of 3.
    EXPECT_EQ(area.layers[2].blue, 255 - 3 * 34);  // stops once red is 0
    EXPECT_EQ(area.layers[3].red, 0);
    // Layer 3 also gets 34 decrements, although its red of 50 was already 0 after 17.
    EXPECT_EQ(area.layers[3].green, 200 - 3 * 34);
    EXPECT_EQ(AreaChangeRequest, 0);
    EXPECT_EQ(StepUntil(b, [&] { return b.dead != 0; }), 60);  // frame 120
    EXPECT_EQ(AreaChangeRequest, 1);
    EXPECT_EQ(OfType(kTypeCircleEffect).size(), 1u);
    // Ninety explosions from the dying bouncer plus forty at the end.
    EXPECT_EQ(OfType(kTypeExplode).size(), 30u * 3 + 40u);
}

// The wall's six pieces come from its current cell column; the growing
// bouncer is drawn grey.
TEST_F(BouncerTest, WallPiecesAndTheGreyGrowingBouncerDrawFromTheirSheets) {
    REQUIRE_SAMPLE_SOUNDS();
    const int bar = LoadGraph("./data/graphics/elecbar.png");
    ASSERT_GT(bar, 0);
    ClsDrawScreen();
    DrawGraph(0, 0, bar, 1);
    // Grabs the sheet as drawn at the origin so it can be compared with the wall's pixels.
    const brennic_test::Capture ref(320, 240);
    ElecWallTask wall(&map_, 100, 32, 0.5);
    wall.graph = bar;
    // Cell column 48: sheet x 50 is 2 into the column, and drawn x 102 is 2 right of the wall's x
    // of 100.
    wall.cellX = 48;
    ClsDrawScreen();
    wall.Draw();
    const brennic_test::Capture drawn(320, 240);
    ASSERT_TRUE(ref.ok() && drawn.ok());
    ASSERT_NE(ref.at(50, 2), ref.at(50, 18));     // the pieces differ
    EXPECT_EQ(drawn.at(102, 34), ref.at(50, 2));  // top cap
    // The four middle pieces repeat every 32 pixels from y 50, which is 18 below the wall's top at
    // 32, matching sheet row 18.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn.at(102, 50 + 32 * i), ref.at(50, 18)) << i;
    // The sixth piece, the bottom cap, is drawn at 158 below the top from sheet row 62.
    EXPECT_EQ(drawn.at(102, 32 + 158), ref.at(50, 62));  // bottom cap
    DeleteGraph(bar);

    BouncerTask b(MapObject{kTypeBouncer, 0, 160, 100, 64, 64}, &map_);
    b.graph = LoadGraph("./data/graphics/bouncer.png");
    ClsDrawScreen();
    b.Draw();  // scale 0.6: brightness 0.36 x 255
    // Samples 15 pixels up and left of the bouncer's centre at (160, 100).
    const uint32_t grey = brennic_test::Capture(320, 240).at(160 - 15, 100 - 15);
    ClsDrawScreen();
    DrawGraph(0, 0, b.graph, 1);
    // The sheet's pixel that the scaled draw shows there: 15 / 0.6 = 25
    // pixels up and left of the 64 x 64 cell's centre.
    const uint32_t full = brennic_test::Capture(320, 240).at(7, 7);
    int total = 0;
    for (int shift : {16, 8, 0}) {
        const int f = static_cast<int>((full >> shift) & 0xff),
                  g = static_cast<int>((grey >> shift) & 0xff);
        // Checks red, green and blue each against the sheet pixel times 91/255 (0.36 of full),
        // within 2 steps of rounding.
        EXPECT_NEAR(g, f * 91 / 255, 2) << shift;
        total += f;
    }
    // A near-black sheet pixel would pass the ratio check trivially, so the sum must be large.
    ASSERT_GT(total, 150);
    DeleteGraph(b.graph);
}

// A track of tiles on the first layer: row 7 (y 112 to 127), columns 1 to 10.
class TracerTest : public CannonTest {
protected:
    void SetUp() override {
        CannonTest::SetUp();
        AreaData& area = map_.Current();
        area.layers.reset(new LayerData[1]);
        area.layerCount = 1;
        LayerData& layer = area.layers[0];
        layer.width = 20;
        layer.height = 20;
        // Row 7 of a 20-wide layer: with 16-pixel tiles the track spans x 16 to 175, so its end is
        // at 176.
        for (int c = 1; c <= 10; ++c) layer.tiles[7 * 20 + c] = 1;
    }
};

TEST_F(TracerTest, FallsTurnsRunsAlongTheTrackAndFallsOffItsEnd) {
    TracerTask t(0, &map_, 40, -40);
    // Built at run time with type 83, the same id the factory test creates by CreateTask.
    EXPECT_EQ(t.type, 83);
    Step(t);
    EXPECT_FALSE(Drawn(t));
    EXPECT_FALSE(Hittable(t));                                  // still above the view
    // Falling from -40, it reaches the track at y 120 after 39 updates.
    EXPECT_EQ(StepUntil(t, [&] { return t.state == 4; }), 39);  // y 120
    EXPECT_EQ(t.y, 120);
    EXPECT_EQ(t.nextState, 2);  // left half of the view: it runs right
    EXPECT_EQ(StepUntil(t, [&] { return t.state == 2; }), 11);
    EXPECT_NEAR(t.speedX, -kPi / 2, 1e-9);
    const double x = t.x;
    Step(t);
    // It runs 4 pixels per update along the track.
    EXPECT_EQ(t.x, x + 4);
    StepUntil(t, [&] { return t.state == 0; });
    EXPECT_GE(t.x + 8, 176);  // the end of the track
    EXPECT_EQ(t.speedX, 0.0);
    EXPECT_TRUE(Hittable(t));
    StepUntil(t, [&] { return t.dead != 0; });
    EXPECT_GT(t.y, 288);
    EXPECT_LE(t.y, 292);
    // Falling off the track gives no points, unlike being shot.
    EXPECT_EQ(DefeatPoints, 0);
}

TEST_F(TracerTest, DiesForTwoHundredPoints) {
    TracerTask t(0, &map_, 40, 0);
    Step(t);
    t.life = 0;
    Step(t);
    EXPECT_TRUE(t.dead);
    EXPECT_EQ(DefeatPoints, 200);
    // A shot tracer gives six explosions.
    EXPECT_EQ(OfType(kTypeExplode).size(), 6u);
}

class HeavyTracerTest : public CannonTest {
protected:
    void SetUp() override {
        CannonTest::SetUp();
        // The tracer positions below are all offsets from this camera: 856 and 976 come from 760
        // and 1000.
        CameraY = 1000;
        CameraX = 760;
    }
    // Steps the controller until all four tracers stand at their corners.
    void BringIn(ControlHeavyTracerTask& c) {
        for (int i = 0; i < 300; ++i) {
            Step(c);
            // Ready only when all four slots are filled and every tracer is in mode 0. If that
            // never happens within 300 updates, the test fails rather than going on with missing
            // tracers.
            bool ready = true;
            for (HeavyTracerTask* t : brennic_test::RawSlots(c.tracers))
                ready = ready && t != nullptr && t->mode == 0;
            if (ready) return;
        }
        ADD_FAILURE() << "the tracers never reached their corners";
    }
};

TEST_F(HeavyTracerTest, TracersEnterToTheirCornersAndMoveOnTheFirstTurnType) {
    ControlHeavyTracerTask c(0, &map_, 0, 0);
    Step(c);
    ASSERT_NE(c.tracers[1], nullptr);
    ASSERT_NE(c.tracers[2], nullptr);
    EXPECT_EQ(c.tracers[0], nullptr);
    EXPECT_EQ(c.tracers[1]->x, 856);
    // Tracers are owned by the controller, so the task table stays empty even though they exist.
    EXPECT_EQ(c.tracers[1]->y, 976 + 2);  // built at CameraY - 24, updated at once
    EXPECT_EQ(TaskList.count, 0);         // owned, not in the task table
    for (int i = 0; i < 40; ++i) Step(c);
    ASSERT_NE(c.tracers[0], nullptr);
    EXPECT_EQ(c.state, 4);
    BringIn(c);
    const double xs[4] = {824, 888, 968, 1032};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(c.tracers[k]->x, xs[k]);
        EXPECT_EQ(c.tracers[k]->y, 1208);
        EXPECT_EQ(c.tracers[k]->corner, k + 1);
        EXPECT_NEAR(std::fabs(c.tracers[k]->angle), 81 * kPi / 180, 1e-9);
    }
    StepUntil(c, [&] { return c.state == 3; });
    EXPECT_EQ(c.turnType, 3);
    EXPECT_EQ(c.speed, 2.0);
    // Turn type 3: corner 1 goes up to 5 and 4 up to 8; 2 and 3 stay.
    EXPECT_EQ(c.tracers[0]->nextCorner, 5);
    EXPECT_EQ(c.tracers[3]->nextCorner, 8);
    EXPECT_EQ(c.tracers[1]->nextCorner, 2);
    EXPECT_EQ(c.tracers[0]->targetAngle, 0.0);
    const size_t before = OfType(kTypeSmallFireBall).size();
    // Twelve updates for the turn, which the existing note equates with turnFrames plus 2.
    EXPECT_EQ(StepUntil(c, [&] { return c.state == 4; }), 12);  // turnFrames + 2
    EXPECT_NEAR(c.tracers[0]->angle, 0.0, 1e-9);
    for (int i = 0; i < 71; ++i) Step(c);  // 144 / 2 frames of moving
    EXPECT_EQ(c.tracers[0]->x, 824);
    EXPECT_EQ(c.tracers[0]->y, 1080);
    EXPECT_EQ(c.tracers[3]->y, 1080);
    // The two that stay spin and fire a fire ball every frame.
    EXPECT_EQ(OfType(kTypeSmallFireBall).size() - before, 2u * 72u);
    Step(c);
    for (HeavyTracerTask* t : brennic_test::RawSlots(c.tracers)) EXPECT_EQ(t->mode, 0);
}

TEST_F(HeavyTracerTest, LoneTracerUsesSpeedThreePointSixAndFiveFrameTurns) {
    ControlHeavyTracerTask c(0, &map_, 0, 0);
    Step(c);
    for (int i = 0; i < 40; ++i) Step(c);
    BringIn(c);
    // Killing three leaves one. The controller then switches to the faster speed and shorter
    // turns, and the 1800 points are three kills of 600.
    for (int k = 1; k < 4; ++k) c.tracers[k]->life = 0;
    int guard = 0;
    while (c.state != 3 && guard++ < 500) Step(c);
    EXPECT_EQ(c.speed, 3.6);
    EXPECT_EQ(c.turnFrames, 5);
    EXPECT_EQ(DefeatPoints, 1800);
    EXPECT_EQ(c.alive, 1);
    c.tracers[0]->life = 0;
    guard = 0;
    while (c.state != 5 && guard++ < 500) Step(c);
    EXPECT_EQ(c.state, 5);
    for (int i = 0; i < 50; ++i) Step(c);
    EXPECT_EQ(c.state, 6);
    // The last tracer adds another 600.
    EXPECT_EQ(DefeatPoints, 2400);
    for (HeavyTracerTask* t : brennic_test::RawSlots(c.tracers)) {
        EXPECT_EQ(t->drawLayer, 0);  // burnt out and hidden
        EXPECT_FALSE(Hittable(*t));
    }
}

TEST_F(CannonTest, FactoriesCreateTheseClasses) {
    struct Case {
        int32_t type;
        bool runTime;
    };
    for (const Case c : {Case{21, false}, Case{58, false}, Case{69, false}, Case{80, false},
                         Case{81, false}, Case{83, true}, Case{85, true}}) {
        SCOPED_TRACE(c.type);
        // Types placed in the map use CreateMapObjectTask, while 83 and 85 are built at run time
        // with CreateTask. Each must come back with its type unchanged.
        Character* t = c.runTime
                           ? CreateTask(0, &map_, c.type, 100, 100)
                           : CreateMapObjectTask(&map_, MapObject{c.type, 0, 100, 100, 32, 32});
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->type, c.type);
    }
}

}  // namespace
}  // namespace brennic
