// Lifts and floor segments: fixed and sliding segments, the player riding
// them, the lift shaft's rising, breaking and wrapping platforms and its
// director.
#include <gtest/gtest.h>

#include <memory>

#include "actor_fixture.h"
#include "actors/lifts/FixedLineTask.h"
#include "actors/lifts/LiftAreaEventTask.h"
#include "actors/lifts/TestLiftTask.h"
#include "actors/lifts/UpLiftBrokenTask.h"
#include "actors/lifts/UpLiftHideTask.h"
#include "actors/lifts/UpLiftTask.h"
#include "engine/Factory.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorTest;

// The area is 20 by 60 units, 960 pixels high at 16 pixels a unit. Its four flat ground points at
// x 0, 160, 240 and 320 give the shaft-event tests points 2 and 3 to move.
class LiftTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        AreaData& a = map_.Current();
        a.width = 20;
        a.height = 60;  // 960 pixels
        SetGround({{0, 200}, {160, 200}, {240, 200}, {320, 200}});
    }
    // Runs every task of the table once, as the main loop does.
    static void UpdateAll() {
        // Each pass starts from empty draw and hit lists, so Drawn and Hittable see only what this
        // pass's updates added.
        ClearDrawLists();
        HitList.Clear();
        TaskList.UpdateAll();
    }
};

TEST_F(LiftTest, FixedLineStaysWalkableAfterItsTaskLeavesTheView) {
    Character* t = CreateMapObjectTask(&map_, MapObject{kTypeFixedLine, 0, 100, 150, 60, 10});
    ASSERT_NE(t, nullptr);
    auto* fixed = static_cast<FixedLineTask*>(t);
    EXPECT_EQ(fixed->line, 0);
    double fy = 0;
    // The probe at x 130 lies inside the segment's 100 to 160 span and starts from y 100, above
    // the line.
    EXPECT_EQ(map_.FindFloorLine(&fy, 130, 100), 0);
    EXPECT_DOUBLE_EQ(fy, 155.0);

    CameraX = 100 + 60 + 64;  // right edge exactly 64 left of the view: stays
    Step(*fixed);
    // Once off the view the task is no longer drawn, but it lives until its right edge is more
    // than 64 pixels left of the view.
    EXPECT_FALSE(fixed->dead);
    EXPECT_FALSE(Drawn(*fixed));
    CameraX += 1;
    Step(*fixed);
    EXPECT_TRUE(fixed->dead);
    // The floor line outlives its task: index 0 still answers at x 130 after the task is dead.
    EXPECT_EQ(map_.FindFloorLine(&fy, 130, 100), 0);
}

TEST_F(LiftTest, TestLiftSlidesDiagonallySeventyTwoFramesEachWay) {
    TestLiftTask lift(MapObject{kTypeTestLift, 0, 100, 100, 48, 16}, &map_);
    // The lift starts at y 124 with height 0. Each step moves it one pixel right and one up, so 72
    // steps give x 172 and y 52, and 72 more bring it back.
    EXPECT_EQ(lift.y, 124);
    EXPECT_EQ(lift.height, 0);
    ASSERT_EQ(lift.line, 0);
    for (int i = 0; i < 72; ++i) Step(lift);
    EXPECT_EQ(lift.x, 172);
    EXPECT_EQ(lift.y, 52);
    const FloorLine& seg = map_.floorLines[0];
    // The floor segment is rewritten every step to follow the lift: x2 is x plus the width 48, and
    // both ends sit at y.
    EXPECT_EQ(seg.x1, 172);
    EXPECT_EQ(seg.y1, 52);
    EXPECT_EQ(seg.x2, 220);
    EXPECT_EQ(seg.y2, 52);
    for (int i = 0; i < 72; ++i) Step(lift);
    EXPECT_EQ(lift.x, 100);
    EXPECT_EQ(lift.y, 124);
    EXPECT_TRUE(Drawn(lift));
    EXPECT_FALSE(Hittable(lift));
}

TEST_F(LiftTest, TestLiftCarriesOnlyAPlayerStandingOnItsLine) {
    struct Case {
        const char* name;
        uint8_t falling;
        int32_t floorLine;
        double drift;
    } cases[] = {
        {"standing on it", 0, 0, 3.0},
        {"in the air", 1, 0, 0.0},
        {"on another line", 0, 1, 0.0},
        {"on the ground", 0, -1, 0.0},
    };
    // Each case gets a fresh map, so the lift's line is always index 0. Line index 1 in the third
    // case belongs to nothing.
    for (const Case& c : cases) {
        MapData map;
        map.Current().ground = {{0, 200}, {320, 200}};
        TestLiftTask lift(MapObject{kTypeTestLift, 0, 100, 100, 48, 16}, &map);
        PlayerFalling = c.falling;
        PlayerFloorLine = c.floorLine;
        PlayerDrift = DoublePair{};
        for (int i = 0; i < 3; ++i) Step(lift);
        EXPECT_DOUBLE_EQ(PlayerDrift.x, c.drift) << c.name;
    }
}

TEST_F(LiftTest, LiftRegisteredPastTwentyLinesMovesNoSegmentAndCarriesNobody) {
    // Every slot is filled, so AddFloorLine has no room for the lift, and the lift keeps line -1.
    for (int i = 0; i < kFloorLineCapacity; ++i) map_.AddFloorLine(0, 300 + i, 10, 300 + i);
    TestLiftTask lift(MapObject{kTypeTestLift, 0, 100, 100, 48, 16}, &map_);
    EXPECT_EQ(lift.line, -1);
    PlayerFalling = 0;
    PlayerFloorLine = -1;  // on the ground
    Step(lift);
    EXPECT_EQ(lift.x, 101);
    EXPECT_DOUBLE_EQ(PlayerDrift.x, 0.0);
    for (int i = 0; i < kFloorLineCapacity; ++i) EXPECT_EQ(map_.floorLines[i].y1, 300 + i);
}

TEST_F(LiftTest, UpLiftRisesAfterThirtyFramesAndPublishesItsHeight) {
    PlayerPosition = DoublePair{180.0, 300.0};  // above the lift: its own line is under the player
    // The first argument becomes the signal index, and the lift publishes its y in
    // StageSignals[1].
    Character* t = CreateTask(1, &map_, kTypeUpLift, 160, 400);
    ASSERT_NE(t, nullptr);
    auto* lift = static_cast<UpLiftTask*>(t);
    EXPECT_EQ(lift->signal, 1);
    EXPECT_EQ(lift->width, 86);
    // After 31 steps the lift is still at 400. The next ten steps each rise 0.5, giving 395, and
    // its line follows to y1 395.
    for (int i = 0; i < 31; ++i) Step(*lift);
    EXPECT_EQ(lift->y, 400);
    EXPECT_DOUBLE_EQ(StageSignals[1], 400.0);
    for (int i = 0; i < 10; ++i) Step(*lift);
    EXPECT_DOUBLE_EQ(lift->y, 395.0);
    EXPECT_DOUBLE_EQ(StageSignals[1], 395.0);
    EXPECT_EQ(map_.floorLines[lift->line].y1, 395);
    EXPECT_EQ(map_.floorLines[lift->line].x2, 240);
    EXPECT_TRUE(Drawn(*lift));
    EXPECT_FALSE(Hittable(*lift));
}

TEST_F(LiftTest, StruckLiftBreaksReappearsLowerAndKeepsRising) {
    REQUIRE_SAMPLE_SOUNDS();
    PlayerPosition = DoublePair{180.0, 100.0};
    UpLiftTask lift(0, &map_, 160, 400);
    // Frame 40 is past the starting wait.
    lift.frame = 40;
    StageSignals[0] = -1.0;  // a divided flyer bullet struck it
    // Signal -1 breaks the lift on this step: it rises 0.5 and drops 288, giving 687.5. It then
    // publishes that y over the -1, so the next step just rises to 687.0 without breaking again.
    Step(lift);
    EXPECT_DOUBLE_EQ(lift.y, 400 + 288 - 0.5);
    EXPECT_DOUBLE_EQ(StageSignals[0], lift.y);
    const auto explosions = OfType(kTypeExplode);
    // Four explosions at (224, 392) on layer 7 and one broken piece at (203, 407) are made. The
    // "destroy" sound plays once.
    ASSERT_EQ(explosions.size(), 4u);
    for (Character* e : explosions) {
        EXPECT_EQ(e->x, 224);
        EXPECT_EQ(e->y, 392);
        EXPECT_EQ(e->drawLayer, 7);
    }
    const auto broken = OfType(kTypeUpLiftBroken);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]->x, 203);
    EXPECT_EQ(broken[0]->y, 407);
    Step(lift);
    EXPECT_DOUBLE_EQ(lift.y, 687.0);
    EXPECT_EQ(OfType(kTypeUpLiftBroken).size(), 1u);  // breaks once
    EXPECT_EQ(Played(), std::vector<std::string>{"destroy"});
}

TEST_F(LiftTest, LiftWrapsDownAtTheTopAndWhenTheViewPassesIt) {
    // The player stands on a line lower down, so the lift keeps rising.
    PlayerPosition = DoublePair{180.0, 300.0};
    UpLiftTask lift(2, &map_, 160, 192);
    // This line at y 400 lies under the player at y 300, so the lift has a floor to keep rising
    // toward.
    map_.AddFloorLine(150, 400, 260, 400);
    lift.frame = 40;
    Step(lift);  // 191.5: past the top
    // Passing the top wraps the lift 288 down and leaves a hide task at (160, 193) on layer 17 to
    // show the old platform.
    EXPECT_DOUBLE_EQ(lift.y, 191.5 + 288);
    const auto hides = OfType(kTypeUpLiftHide);
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0]->x, 160);
    EXPECT_EQ(hides[0]->y, 193);
    EXPECT_EQ(hides[0]->drawLayer, 17);

    CameraY = static_cast<int32_t>(lift.y) + 17;  // the view went below it
    Step(lift);
    // With the view 17 below it, the next step rises 0.5 and wraps another 288.
    EXPECT_DOUBLE_EQ(lift.y, 191.5 + 288 - 0.5 + 288);
}

TEST_F(LiftTest, LiftStopsWithoutAFloorUnderThePlayerNearTheTop) {
    PlayerPosition = DoublePair{180.0, 500.0};  // below the lift: no line under the player
    UpLiftTask lift(0, &map_, 160, 400);
    lift.frame = 40;
    Step(lift);
    // The lift holds at 400 while the player at y 500 has no line beneath it.
    EXPECT_DOUBLE_EQ(lift.y, 400.0);
    CameraY = 241;  // deeper in the shaft the area bottom stands in for the floor
    Step(lift);
    // With CameraY at 241 the area bottom counts as the floor, so the lift rises 0.5.
    EXPECT_DOUBLE_EQ(lift.y, 399.5);
}

TEST_F(LiftTest, BrokenPieceTumblesBackAndIsRemovedBelowTheView) {
    UpLiftBrokenTask piece(0, &map_, 200, 100);
    // The piece starts with a vertical speed, value, between -3 and 1, and a leftward speed
    // between 4 and 6.
    EXPECT_GE(piece.value, -3.0);
    EXPECT_LE(piece.value, 1.0);
    EXPECT_GE(piece.speedX, 4.0);
    EXPECT_LE(piece.speedX, 6.0);
    const double vy0 = piece.value;
    Step(piece);
    EXPECT_LT(piece.x, 200);
    // Gravity of 0.2 is added before the move, so y becomes 100 + vy0 + 0.2. The piece also turns
    // back one degree, pi/180, each step.
    EXPECT_NEAR(piece.y, 100 + vy0 + 0.2, 1e-9);
    EXPECT_NEAR(piece.param, -3.14159265358979323846 / 180.0, 1e-12);
    EXPECT_TRUE(Drawn(piece));
    int frames = 1;
    while (!piece.dead && frames < 200) {
        Step(piece);
        ++frames;
    }
    EXPECT_TRUE(piece.dead);
    // The piece is removed once y - 43 is past the view's bottom at CameraY + 240. The loop stops
    // at 200 frames so a piece that never falls ends the test.
    EXPECT_GT(piece.y - 43, CameraY + 240);
}

TEST_F(LiftTest, HiddenLiftSlidesRightAndLeavesPastX256) {
    UpLiftHideTask hide(0, &map_, 160, 193);
    int frames = 0;
    while (!hide.dead && frames < 200) {
        Step(hide);
        ++frames;
    }
    // The hide task moves one pixel a frame, so it goes from x 160 to 257 in 97 frames and dies at
    // the first x past 256.
    EXPECT_EQ(frames, 97);
    EXPECT_EQ(hide.x, 257);
}

TEST_F(LiftTest, ShaftEventBuildsItsCastOnItsFirstUpdate) {
    const int32_t bonus = TimeBonus;
    Character* t = CreateMapObjectTask(&map_, MapObject{kTypeLiftAreaEvent, 0, 0, 0, 32, 32});
    ASSERT_NE(t, nullptr);
    // Creating the event adds 42000 to TimeBonus before any update.
    EXPECT_EQ(TimeBonus, bonus + 42000);
    t->Update();
    const auto lifts = OfType(kTypeUpLift);
    ASSERT_EQ(lifts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lifts[i]->x, 160);
        // The lifts are built at y 57, 63 and 69 times 16, that is 912, 1008 and 1104, with
        // signals 0 to 2.
        EXPECT_EQ(lifts[i]->y, (60 + 6 * i - 3) * 16);
        EXPECT_EQ(static_cast<UpLiftTask*>(lifts[i])->signal, i);
    }
    const auto swirlers = OfType(kTypeSwirler);
    ASSERT_EQ(swirlers.size(), 8u);
    EXPECT_EQ(swirlers[0]->x, 56);
    EXPECT_EQ(swirlers[0]->y, 960 - 576);
    EXPECT_EQ(swirlers[7]->x, 120);
    // The last swirler is at (120, 650): 960 - 538 is 422, plus three steps of 76.
    EXPECT_EQ(swirlers[7]->y, 960 - 538 + 76 * 3);
    EXPECT_EQ(OfType(kTypeBouncer).size(), 1u);
    EXPECT_EQ(t->frame, 0);  // the running state counts from 0
    t->Update();
    EXPECT_EQ(OfType(kTypeUpLift).size(), 3u);  // once only
}

TEST_F(LiftTest, ShaftEventLowersTheFloorAtFrameTwentyAndBrightensWithoutWrapping) {
    AreaData& a = map_.Current();
    a.layers.reset(new LayerData[4]);
    a.layerCount = 4;
    // These channels start near 255 so the test can see brightening stop at 255 instead of
    // wrapping past it.
    a.layers[2].red = 250;
    a.layers[2].green = 254;
    a.layers[2].blue = 0;
    a.layers[3].red = 100;
    a.layers[3].green = 253;
    a.layers[3].blue = 255;
    PlayerPosition = DoublePair{150.0, 600.0};
    LiftAreaEventTask event(MapObject{kTypeLiftAreaEvent, 0, 0, 0, 32, 32}, &map_);
    Step(event);  // builds
    for (int i = 0; i < 20; ++i) Step(event);
    EXPECT_EQ(a.ground[2].y, 200);
    Step(event);  // frame 20
    EXPECT_EQ(a.ground[2].x, 160);
    EXPECT_EQ(a.ground[2].y, 296);
    // Point 3 takes the ground at 192 read after point 2 moved.
    std::vector<GroundPoint> between = {{0, 200}, {160, 200}, {160, 296}, {320, 200}};
    EXPECT_EQ(a.ground[3].x, 240);
    // Point 3's y is the ground height at x 192, measured with point 2 already at (160, 296), plus
    // 96. At 296 it would differ.
    EXPECT_EQ(a.ground[3].y, static_cast<int32_t>(GroundHeightOn(between.data(), 4, 0, 192) + 96));
    EXPECT_NE(a.ground[3].y, 296);
    EXPECT_EQ(a.layers[2].red, 255);
    EXPECT_EQ(a.layers[2].green, 255);
    EXPECT_EQ(a.layers[2].blue, 6);  // stopped with red after two steps
    // Red 100 becomes 106, three per step over two steps, while green stops at 255.
    EXPECT_EQ(a.layers[3].red, 106);
    EXPECT_EQ(a.layers[3].green, 255);
    EXPECT_EQ(a.layers[3].blue, 255);
    EXPECT_FALSE(Drawn(event));
}

TEST_F(LiftTest, ShaftEventWithFewerLayersLeavesThemAlone) {
    AreaData& a = map_.Current();
    a.layers.reset(new LayerData[3]);
    a.layerCount = 3;
    a.layers[2].red = 10;
    LiftAreaEventTask event(MapObject{kTypeLiftAreaEvent, 0, 0, 0, 32, 32}, &map_);
    Step(event);
    Step(event);
    // One brightening step after the building step takes red from 10 to 13. The event does not
    // reach past layerCount.
    EXPECT_EQ(a.layers[2].red, 13);
}

TEST_F(LiftTest, ShaftEventSendsFlyersOnlyInsideTheShaft) {
    PlayerPosition = DoublePair{150.0, 600.0};
    LiftAreaEventTask event(MapObject{kTypeLiftAreaEvent, 0, 0, 0, 32, 32}, &map_);
    Step(event);
    CameraY = 224;  // at the limit: none
    // With CameraY at 224, no flyer comes in 64 steps.
    for (int i = 0; i < 64; ++i) Step(event);
    EXPECT_EQ(OfType(kTypeFlyer).size(), 0u);
    CameraY = 400;
    for (int i = 0; i < 320; ++i) Step(event);
    const auto flyers = OfType(kTypeFlyer);
    // Twenty chances at three in five.
    EXPECT_GE(flyers.size(), 4u);
    // Flyers enter at x -40 with y from CameraY + 16 to CameraY + 192. With CameraY at 400 that is
    // 416 to 592.
    EXPECT_LE(flyers.size(), 20u);
    for (Character* f : flyers) {
        EXPECT_EQ(f->x, -40);
        EXPECT_GE(f->y, 416);
        EXPECT_LE(f->y, 416 + 176);
    }
}

TEST_F(LiftTest, ShaftEventOpensTheTopAndScrollsUpWhenThePlayerArrives) {
    AreaData& a = map_.Current();
    a.scrollLocks = 2;
    map_.cameraY = 300;
    CameraY = 300;
    PlayerPosition = DoublePair{150.0, 600.0};
    LiftAreaEventTask event(MapObject{kTypeLiftAreaEvent, 0, 0, 0, 32, 32}, &map_);
    Step(event);
    Step(event);
    // State 1 is reached after the build. A player at y 255 moves the event to state 2, which adds
    // a scroll lock and lifts ground points 0 and 1 to 192.
    EXPECT_EQ(event.state, 1);
    PlayerPosition.y = 255;
    Step(event);
    EXPECT_EQ(event.state, 2);
    EXPECT_EQ(a.scrollLocks, 3);
    EXPECT_EQ(a.ground[0].x, 0);
    EXPECT_EQ(a.ground[0].y, 192);
    EXPECT_EQ(a.ground[1].x, 160);
    EXPECT_EQ(a.ground[1].y, 192);
    a.scrollLocks = 0;
    Step(event);
    // With the locks cleared, the camera moves up one pixel per step, from 300 to 299.
    EXPECT_EQ(map_.cameraY, 299);
}

// Lifts and their director belong to their area: after an area change they
// leave instead of rewriting the next area's floor lines or camera.
TEST_F(LiftTest, ShaftMachinesLeaveAtAnAreaChange) {
    PlayerPosition = DoublePair{150.0, 100.0};
    TaskList.Append(new LiftAreaEventTask(MapObject{kTypeLiftAreaEvent, 0, 0, 0, 32, 32}, &map_));
    TaskList.Append(new TestLiftTask(MapObject{kTypeTestLift, 0, 100, 100, 48, 16}, &map_));
    // Two passes let the event build its cast of three lifts.
    UpdateAll();
    UpdateAll();
    ASSERT_EQ(OfType(kTypeUpLift).size(), 3u);
    // The next area starts with its own floor lines.
    map_.areaNumber += 1;
    map_.floorLineCount = 0;
    // After the area change, the new area's line takes the first slot. It must keep (10, 20), and
    // cameraY must stay 500, while each shaft machine marks itself dead.
    const int32_t mine = map_.AddFloorLine(10, 20, 30, 20);
    map_.cameraY = 500;
    CameraY = 500;
    UpdateAll();
    EXPECT_EQ(map_.floorLines[mine].x1, 10);
    EXPECT_EQ(map_.floorLines[mine].y1, 20);
    EXPECT_EQ(map_.cameraY, 500);
    for (int i = 0; i < TaskList.count; ++i) {
        const int type = TaskList[i]->type;
        if (type == kTypeLiftAreaEvent || type == kTypeUpLift || type == kTypeTestLift) {
            EXPECT_TRUE(TaskList[i]->dead) << type;
        }
    }
}

}  // namespace
}  // namespace brennic
