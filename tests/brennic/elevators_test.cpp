// Elevators and breaking walls: the three shafts' platforms, spawns, camera
// and tunes, the shutters and the walls that end their areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/cannons/ControlHeavyTracerTask.h"
#include "actors/elevators/CloudTask.h"
#include "actors/elevators/Elev2ShatterTask.h"
#include "actors/elevators/ElevShatterTask.h"
#include "actors/elevators/Elevator2Task.h"
#include "actors/elevators/Elevator3Task.h"
#include "actors/elevators/ElevatorTask.h"
#include "actors/elevators/LastShatterTask.h"
#include "engine/Factory.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorTest;
using brennic_test::Filter;

// Every elevator test starts in an area 20 cells wide and 40 high, with 16 ground points 200
// pixels apart at y 600.
class ElevatorTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        AreaData& a = map_.Current();
        a.width = 20;
        a.height = 40;
        std::vector<GroundPoint> g;
        for (int i = 0; i < 16; ++i) g.push_back(GroundPoint{i * 200, 600});
        SetGround(g);
    }
    // Filters the recorded engine calls down to those that begin with one of the given prefixes.
    std::vector<std::string> Ops(const std::vector<std::string>& prefixes) {
        return Filter(kit_->LogOps(), prefixes);
    }
};

TEST_F(ElevatorTest, FirstPlatformRisesAfterFrameTwentyCarryingTheFloor) {
    // The platform record is 256 wide at (32, 400) and comes from the factory, as it would from an
    // area.
    Character* t = CreateMapObjectTask(&map_, MapObject{kTypeElevator, 0, 32, 400, 256, 24});
    ASSERT_NE(t, nullptr);
    auto* e = static_cast<ElevatorTask*>(t);
    // For 21 steps the platform waits at 400; the 22nd step moves it up one pixel.
    for (int i = 0; i < 21; ++i) Step(*e);
    EXPECT_EQ(e->platformY, 400);
    Step(*e);
    EXPECT_EQ(e->platformY, 399);
    EXPECT_EQ(e->y, 399);
    const AreaData& a = map_.Current();
    // Ground points 2 and 3 become the platform's ends, 32 and 32 + 256 = 288, at its current y,
    // so the player stands on it.
    EXPECT_EQ(a.ground[2].x, 32);
    EXPECT_EQ(a.ground[2].y, 399);
    EXPECT_EQ(a.ground[3].x, 288);
    EXPECT_EQ(a.ground[3].y, 399);
    EXPECT_TRUE(Drawn(*e));
    EXPECT_FALSE(Hittable(*e));
    // The cell row chosen for the platform stays from 24 to 42.
    EXPECT_GE(e->cellY, 24);
    EXPECT_LE(e->cellY, 42);
}

TEST_F(ElevatorTest, FirstPlatformSendsLeapingSoldiersAndBeamers) {
    CameraY = 100;
    // The platform starts 2000 deep so that it is still climbing through all the steps below.
    ElevatorTask e(MapObject{kTypeElevator, 0, 32, 2000, 256, 24}, &map_);
    for (int i = 0; i < 300; ++i) Step(e);
    const auto soldiers = OfType(kTypeSoldier);
    // Fifty chances at three in five.
    EXPECT_GE(soldiers.size(), 15u);
    EXPECT_LE(soldiers.size(), 50u);
    for (Character* s : soldiers) {
        EXPECT_EQ(s->param, 1);  // leaping
        // Soldiers are placed across the platform's width, 32 to 255.
        EXPECT_GE(s->x, 32);
        EXPECT_LE(s->x, 255);
        EXPECT_EQ(s->y, 348);
    }
    EXPECT_EQ(OfType(kTypeBeamer).size(), 0u);
    // The first beamer comes in the platform's 301st step and the next 240 steps later.
    Step(e);  // frame 300
    ASSERT_EQ(OfType(kTypeBeamer).size(), 1u);
    // The beamer starts 40 above the camera's y of 100.
    EXPECT_EQ(OfType(kTypeBeamer)[0]->y, 60);
    for (int i = 0; i < 239; ++i) Step(e);
    EXPECT_EQ(OfType(kTypeBeamer).size(), 1u);
    Step(e);  // frame 540
    EXPECT_EQ(OfType(kTypeBeamer).size(), 2u);
}

TEST_F(ElevatorTest, PlatformsStopWhileThePlayerIsDead) {
    // A dead player freezes both platforms: the first stays at 400, the second at 100 though it is
    // in state 1, and neither makes a task.
    CurrentLife = 0;
    ElevatorTask first(MapObject{kTypeElevator, 0, 32, 400, 256, 24}, &map_);
    Elevator2Task second(MapObject{kTypeElevator2, 0, 800, 100, 256, 32}, &map_);
    second.state = 1;
    for (int i = 0; i < 100; ++i) {
        Step(first);
        Step(second);
    }
    EXPECT_EQ(first.platformY, 400);
    EXPECT_DOUBLE_EQ(second.y, 100.0);
    EXPECT_EQ(TaskList.count, 0);
}

TEST_F(ElevatorTest, FirstPlatformAtTheTopScrollsUpThenMakesTheBossOnce) {
    AreaData& a = map_.Current();
    // The map camera starts 3 pixels below the top, so the platform first spends three steps
    // scrolling it up before it does anything else.
    map_.cameraY = 3;
    CameraY = 3;
    ElevatorTask e(MapObject{kTypeElevator, 0, 32, 192, 256, 24}, &map_);
    for (int i = 0; i < 3; ++i) {
        Step(e);
        // The fixture has no player, so the test copies the map camera to CameraY as the player
        // would.
        CameraY = map_.cameraY;  // the player copies the map camera
    }
    EXPECT_EQ(CameraY, 0);
    EXPECT_EQ(e.platformY, 192);
    // While the camera scrolls, the platform neither moves nor writes its ground points.
    EXPECT_EQ(a.ground[2].y, 600);
    Step(e);
    // The test uses cellY 48 as the sign that the boss record went to the factory; only one boss
    // tune is loaded, so the boss is made once.
    EXPECT_EQ(e.cellY, 48);  // the boss record went to the factory
    Step(e);
    EXPECT_EQ(e.cellY, 48);
    const auto loads = Ops({"pxtone_Tune_Load"});
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NE(loads[0].find("bgm/boss.pttune"), std::string::npos);
}

// Second shaft: the shutter closes with the "hit3" sound on odd frames, the
// left lock goes on, and the cloud comes once it is shut.
TEST_F(ElevatorTest, SecondShaftClosesItsShutterWhenTheViewReachesTheEnd) {
    REQUIRE_SAMPLE_SOUNDS();
    // A width of 60 cells is 960 pixels; a camera at 960 - 320 = 640 is the view's end.
    AreaData& a = map_.Current();
    a.width = 60;
    Elevator2Task e(MapObject{kTypeElevator2, 0, 800, 100, 256, 32}, &map_);
    CameraX = 100;
    Step(e);
    ASSERT_NE(e.shutter, nullptr);
    // The shutter stands 32 pixels left of the platform, at 768.
    EXPECT_EQ(e.shutter->x, 768);
    EXPECT_EQ(e.shutter->y, 48);
    EXPECT_EQ(e.shutter->height, 0);
    CameraX = 60 * 16 - 320;
    int frames = 0;
    while (e.state == 0 && frames < 40) {
        Step(e);
        ++frames;
    }
    // The shutter grows 4 pixels a step for 16 steps, so "hit3" plays on the 8 odd ones.
    EXPECT_EQ(frames, 17);  // 16 frames to 64 high, then it goes on
    EXPECT_EQ(e.shutter->height, 64);
    EXPECT_EQ(e.frame, 1);
    EXPECT_NE(e.ownedCloud, nullptr);
    // Once shut, only the left scroll lock is set, and ground point 9 is the wall at x 800 from
    // the top.
    EXPECT_EQ(a.scrollLocks, kLockLeft);
    EXPECT_EQ(a.ground[9].x, 800);
    EXPECT_EQ(a.ground[9].y, 0);
    EXPECT_EQ(Played(), std::vector<std::string>(8, "hit3"));
}

TEST_F(ElevatorTest, SecondShaftDescendsWithTracersAndTanksThenBringsTheController) {
    AreaData& a = map_.Current();
    // The descent stops when the platform reaches 1248.
    a.height = 80;  // bottom at 78 x 16 = 1248
    Elevator2Task e(MapObject{kTypeElevator2, 0, 800, 1200, 256, 32}, &map_);
    Step(e);
    // Forcing state 1 starts the descent without waiting for the shutter.
    e.state = 1;
    e.frame = 0;
    CameraY = 400;
    PlayerPosition = DoublePair{900.0, 1150.0};
    Step(e);
    // The platform drops 0.7 a step, while its ground points keep the y from before the step
    // (1200) and its ends 800 and 800 + 256.
    EXPECT_DOUBLE_EQ(e.y, 1200.7);
    EXPECT_EQ(a.ground[10].x, 800);
    EXPECT_EQ(a.ground[10].y, 1200);
    EXPECT_EQ(a.ground[11].x, 1056);
    const auto tracers = OfType(kTypeTracer);
    ASSERT_EQ(tracers.size(), 1u);
    // The tracer comes 56 right of the platform's left edge, at y -16.
    EXPECT_EQ(tracers[0]->x, 856);
    EXPECT_EQ(tracers[0]->y, -16);
    EXPECT_EQ(e.drawY, 1170);  // drawn under the player while descending
    int frames = 1;
    while (e.state == 1 && frames < 200) {
        Step(e);
        ++frames;
    }
    EXPECT_EQ(e.state, 2);
    EXPECT_GE(e.y, 1248.0);
    ASSERT_NE(e.controller, nullptr);
    // In state 2 the controller is placed at the camera's position.
    EXPECT_EQ(e.controller->x, CameraX);
    EXPECT_EQ(e.controller->y, CameraY);
}

TEST_F(ElevatorTest, SecondShaftEndsTheAreaOnlyOnceTheShutterIsFullyOpen) {
    Elevator2Task e(MapObject{kTypeElevator2, 0, 800, 100, 256, 32}, &map_);
    Step(e);
    // Full height and state 2 stand for a closed shutter with the fight under way.
    e.shutter->height = 64;
    e.state = 2;
    e.controller.reset(new ControlHeavyTracerTask(0, &map_, 0, 0));
    Step(e);
    // While the controller is short of state 6, the shutter stays shut.
    EXPECT_EQ(e.shutter->height, 64);  // the fight goes on
    e.controller->state = 6;
    int frames = 0;
    while (!e.dead && frames < 40) {
        Step(e);
        ++frames;
        if (!e.dead) {
            EXPECT_EQ(AreaChangeRequest, 0);
        }
    }
    // The shutter shrinks 4 a step for 16 steps, and only the step after that asks for the area
    // change and ends the platform.
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(e.shutter->height, 0);
    EXPECT_EQ(AreaChangeRequest, 1);
}

TEST_F(ElevatorTest, ShutterGrowsAndShrinksByFourAndMovesToTheExitOnceLeftBehind) {
    // A record of type -1 at (768, 48), 32 wide, with no height yet.
    Elev2ShatterTask s(MapObject{-1, 0, 768, 48, 32, 0}, &map_);
    s.closing = 1;
    for (int i = 0; i < 20; ++i) Step(s);
    // Twenty steps of closing stop at 64, not at 80.
    EXPECT_EQ(s.height, 64);
    s.closing = 0;
    Step(s);
    EXPECT_EQ(s.height, 60);
    // Once the camera is 65 below the shutter's top it moves to the exit at (1056, 1296).
    CameraY = 48 + 65;
    Step(s);
    EXPECT_EQ(s.x, 1056);
    EXPECT_EQ(s.y, 1296);
    EXPECT_TRUE(Drawn(s));

    CloudTask cloud(&map_);
    Step(cloud);
    EXPECT_TRUE(Drawn(cloud));
    // The cloud also has type -1 and draws on layer 20.
    EXPECT_EQ(cloud.type, -1);
    EXPECT_EQ(cloud.drawLayer, 20);
}

TEST_F(ElevatorTest, ThirdPlatformRisesToTheBossWithItsTunes) {
    Elevator3Task e(MapObject{kTypeElevator3, 0, 32, 420, 256, 24}, &map_);
    // The third platform waits for 120 steps, then climbs half a pixel in each step.
    for (int i = 0; i < 120; ++i) Step(e);
    EXPECT_DOUBLE_EQ(e.y, 420.0);
    Step(e);  // frame 120
    EXPECT_DOUBLE_EQ(CameraFollowY, 188.0);
    EXPECT_DOUBLE_EQ(e.y, 419.5);
    int frames = 0;
    while (e.state == 0 && frames < 600) {
        Step(e);
        ++frames;
    }
    // From 419.5, another 359 half-pixel steps reach 240, where the platform stops, sets
    // StageSignals[6] to 1 and moves its ground to 240.
    EXPECT_EQ(frames, 360);  // 359 more half-pixel steps, then found at 240
    EXPECT_DOUBLE_EQ(e.y, 240.0);
    EXPECT_DOUBLE_EQ(e.value, 0.0);
    EXPECT_DOUBLE_EQ(StageSignals[6], 1.0);
    EXPECT_EQ(map_.Current().ground[2].y, 240);
    const auto ops = Ops({"pxtone_Tune_Load", "pxtone_Tune_Fadeout"});
    ASSERT_EQ(ops.size(), 3u);
    // From this low start the fade at y 400 comes before the frame-220 tune.
    EXPECT_EQ(ops[0], "pxtone_Tune_Fadeout 3600");
    EXPECT_NE(ops[1].find("bgm6.pttune"), std::string::npos);
    EXPECT_NE(ops[2].find("boss2.pttune"), std::string::npos);
}

TEST_F(ElevatorTest, ThirdPlatformFollowsTheBossPushAndCarriesThePlayer) {
    AreaData& a = map_.Current();
    a.height = 60;
    // Both scroll locks are set here, and the step must leave them as they are.
    a.scrollLocks = 3;
    map_.cameraY = 100;
    CameraY = 100;
    Elevator3Task e(MapObject{kTypeElevator3, 0, 32, 240, 256, 24}, &map_);
    e.state = 1;
    // StageSignals[5] is the push for one step: the platform moves by it, then clears it.
    StageSignals[5] = 2.0;
    Step(e);
    EXPECT_DOUBLE_EQ(StageSignals[5], 0.0);
    EXPECT_DOUBLE_EQ(e.y, 242.0);
    // A downward push of 2 moves the camera and PlayerDrift by 2 as well, and ground point 3
    // follows to 242.
    EXPECT_EQ(CameraY, 102);
    EXPECT_DOUBLE_EQ(PlayerDrift.y, 2.0);
    EXPECT_EQ(a.scrollLocks, 3);
    EXPECT_EQ(a.ground[3].y, 242);
    PlayerDrift = DoublePair{};
    StageSignals[5] = -1.0;  // pushed up: no drift
    Step(e);
    EXPECT_DOUBLE_EQ(e.y, 241.0);
    EXPECT_DOUBLE_EQ(PlayerDrift.y, 0.0);
}

TEST_F(ElevatorTest, ThirdPlatformBreaksUpAndFallsAwayAfterTheBoss) {
    // The fixture's 40 cells give 640 + 120 = 760, where the broken platform's ground goes.
    const int32_t bottom = map_.Current().height * 16 + 120;
    Elevator3Task e(MapObject{kTypeElevator3, 0, 32, 240, 256, 24}, &map_);
    e.state = 1;
    BossDefeated = 1;
    StageSignals[5] = 5.0;
    Step(e);  // frame 0: the first explosions
    EXPECT_EQ(OfType(kTypeExplode).size(), 3u);
    // With BossDefeated set, the first step makes three explosions, sets life to 29, turns the
    // light bar off and sends ground point 2 down to the bottom.
    EXPECT_EQ(e.life, 29);
    EXPECT_EQ(e.lightBar, 0);
    EXPECT_DOUBLE_EQ(e.y, 245.0);
    EXPECT_EQ(map_.Current().ground[2].y, bottom);
    // The player is moved so that it stands at least 27 above the falling platform.
    EXPECT_LE(PlayerPosition.y + PlayerDrift.y, e.y - 27);
    for (int i = 0; i < 28; ++i) {
        StageSignals[5] = 5.0;
        Step(e);
    }
    EXPECT_EQ(OfType(kTypeExplode).size(), 3u);
    StageSignals[5] = 5.0;
    // The next three explosions come 29 frames after the first.
    Step(e);  // frame 29
    EXPECT_EQ(OfType(kTypeExplode).size(), 6u);
}

// A wall tank stand-in: it finishes (life -100) when told to.
class TankStandIn : public Character {
public:
    // A wall-tank record with parameter -1 at (0, -64), 36 by 52, whose update only counts calls.
    explicit TankStandIn(int* updates)
        : Character(MapObject{kTypeWallTank, -1, 0, -64, 36, 52}), updates_(updates) {}
    void Update() override { ++*updates_; }

private:
    int* updates_;
};

TEST_F(ElevatorTest, FallingWallClosesAtTheViewAndWaitsForBothTanks) {
    // The wall record is 32 by 48 at x 1952.
    Character* t = CreateMapObjectTask(&map_, MapObject{kTypeElevShatter, 0, 1952, 0, 32, 48});
    ASSERT_NE(t, nullptr);
    auto* wall = static_cast<ElevShatterTask*>(t);
    // A camera at 1919 leaves the wall open; the wall starts closing at 1920.
    CameraX = 1919;
    Step(*wall);
    EXPECT_EQ(wall->strips, 0);
    EXPECT_EQ(wall->frame, 0);
    CameraX = 1920;
    for (int i = 0; i < 5; ++i) Step(*wall);
    // Two strips are added each step; after five steps ground point 3 is at (1952, 96).
    EXPECT_EQ(wall->strips, 10);
    EXPECT_EQ(map_.Current().ground[3].x, 1952);
    EXPECT_EQ(map_.Current().ground[3].y, 96);
    EXPECT_EQ(wall->state, 0);
    Step(*wall);
    EXPECT_EQ(wall->strips, 12);
    // At 12 strips the wall is closed and goes to state 1.
    EXPECT_EQ(wall->state, 1);
    EXPECT_TRUE(Drawn(*wall));

    int leftUpdates = 0, rightUpdates = 0;
    wall->leftTank.reset(new TankStandIn(&leftUpdates));
    wall->rightTank.reset(new TankStandIn(&rightUpdates));
    Step(*wall);
    // The wall updates both tanks each step.
    EXPECT_EQ(leftUpdates, 1);
    EXPECT_EQ(rightUpdates, 1);
    wall->leftTank->life = -100;
    Step(*wall);
    // The wall ends, and asks for the area change, only when both tanks are at life -100.
    EXPECT_FALSE(wall->dead);
    wall->rightTank->life = -100;
    Step(*wall);
    EXPECT_TRUE(wall->dead);
    EXPECT_EQ(AreaChangeRequest, 1);
    // The tanks belong to the wall and are never in the task table.
    EXPECT_EQ(OfType(kTypeWallTank).size(), 0u);  // owned, never in the task table
}

TEST_F(ElevatorTest, LastShutterClosesThenEndsTheAreaEightyFramesAfterTheHeads) {
    REQUIRE_SAMPLE_SOUNDS();
    LastShatterTask s(MapObject{kTypeLastShatter, 0, 2728, 0, 21, 64}, &map_);
    EXPECT_EQ(s.height, 0);
    // A camera at 2715 leaves the shutter open; 2716 starts closing it.
    CameraX = 2715;
    Step(s);
    EXPECT_EQ(s.state, 0);
    CameraX = 2716;
    Step(s);
    EXPECT_EQ(s.state, 1);
    for (int i = 0; i < 20; ++i) Step(s);
    EXPECT_EQ(s.height, 64);
    // Closed, the shutter puts ground point 14 at (2728, 0).
    EXPECT_EQ(map_.Current().ground[14].x, 2728);
    EXPECT_EQ(map_.Current().ground[14].y, 0);
    // StageSignals[1] must reach 2 before the shutter goes on to state 2.
    StageSignals[1] = 1.0;
    Step(s);
    EXPECT_EQ(s.state, 1);
    StageSignals[1] = 2.0;
    Step(s);
    EXPECT_EQ(s.state, 2);
    int frames = 0;
    while (!s.dead && frames < 200) {
        Step(s);
        ++frames;
    }
    // 80 frames after state 2 the shutter asks for the area change and ends in the step after.
    EXPECT_EQ(frames, 81);
    EXPECT_EQ(AreaChangeRequest, 1);
    // "hit3" plays 16 times in all, and the tune fades once over 3600.
    EXPECT_EQ(Played(), std::vector<std::string>(16, "hit3"));
    EXPECT_EQ(Ops({"pxtone_Tune_Fadeout"}), std::vector<std::string>{"pxtone_Tune_Fadeout 3600"});
}

TEST_F(ElevatorTest, LastShutterLeavesEvenWhenTheChangeWasAlreadyAsked) {
    LastShatterTask s(MapObject{kTypeLastShatter, 0, 2728, 0, 21, 64}, &map_);
    s.state = 2;
    s.frame = 80;
    // The change is already asked, so this step only has to end the shutter and leave the request
    // at 1.
    AreaChangeRequest = 1;
    Step(s);
    EXPECT_TRUE(s.dead);
    EXPECT_EQ(AreaChangeRequest, 1);
}

}  // namespace
}  // namespace brennic
