// Area events and backdrops: the electric area's swirler columns and boss,
// the swinging bar, the sky director, the foreground leaves and the
// waterfall shaft with its manta timeline.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/events/ElecAreaEventTask.h"
#include "actors/events/ElecBarTask.h"
#include "actors/events/FGLeavesTask.h"
#include "actors/events/ImitationSkyTask.h"
#include "actors/events/WaterfallEventTask.h"
#include "engine/Character.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "test_math.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;
using brennic_test::Filter;

using test_common::kPi;

// Adds a way to step one event task by itself, so each test can set the camera, player and stage
// globals between updates and then count what the task spawned into the shared task table.
class EventTest : public ActorWorld {
protected:
    // Updates one task alone with fresh lists; what it creates stays in the
    // task table without being updated.
    static void Tick(Character& task, int frames = 1) {
        // Both lists are cleared before every update, so after Tick they hold only what the last
        // update put there; the InHitList and InDrawList checks depend on this.
        for (int i = 0; i < frames; ++i) {
            HitList.Clear();
            ClearDrawLists();
            task.Update();
        }
    }
};

// ---------------------------------------------------------------- electric area

TEST_F(EventTest, ElectricAreaPlacesAColumnPerTriggerAlternatingDirection) {
    ElecAreaEventTask ev(MapObject{kTypeElecAreaEvent, 0, 0, 0, 16, 16}, &map_);
    // The first trigger fires once CameraX + 320 reaches 1008; one pixel short of that, no swirler
    // is made.
    CameraX = 1008 - 321;
    Tick(ev);
    EXPECT_EQ(Count(kTypeSwirler), 0);
    CameraX = 1008 - 320;
    Tick(ev);
    auto column = OfType(kTypeSwirler);
    ASSERT_EQ(column.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Each trigger makes a column of four swirlers 76 pixels apart, standing at x 1032, 24
        // pixels right of the trigger point.
        EXPECT_EQ(column[i]->x, 1032);
        EXPECT_EQ(column[i]->param, 0.5);     // first trigger moves down on the downward phase
        EXPECT_EQ(column[i]->y, 76 * i + 0);  // downward phase 0.5 after one frame: int(76i + 0.5)
    }
    // The second trigger point is 1232, and its column runs the other way from the first.
    CameraX = 1232 - 320;
    Tick(ev);
    column = OfType(kTypeSwirler);
    ASSERT_EQ(column.size(), 8u);
    // Upward phase after two updates: 0 - 0.5 wrapped to 303.5, then 303.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(column[4 + i]->param, -0.5);  // the swirler keeps its y speed
        EXPECT_EQ(column[4 + i]->y, static_cast<int>(76 * i + 303.0));
    }
}

TEST_F(EventTest, ElectricAreaStopsAtTheEndOfItsListAndStartsTheBossOnce) {
    struct Case {
        int parameter;
        int columns;
        double firstSpeed;
        int bosses;
    };
    // Parameter 0 runs the full list: 11 columns, the boss, and one scroll lock released (11 to
    // 10). Parameter 1 has a two-column list that starts upward, makes no boss and leaves the
    // locks alone.
    for (const Case& c : {Case{0, 11, 0.5, 1}, Case{1, 2, -0.5, 0}}) {
        SCOPED_TRACE(c.parameter);
        TaskList.DeleteAll();
        // The locks start at 11, so the one released by the boss start shows as 10.
        map_.Current().scrollLocks = 11;
        ElecAreaEventTask ev(MapObject{kTypeElecAreaEvent, c.parameter, 0, 0, 16, 16}, &map_);
        CameraX = 200000;  // past every trigger and the end marker
        // Forty updates with the camera past everything show that the list is not rerun; the
        // counts are exact, not lower bounds.
        Tick(ev, 40);
        EXPECT_EQ(Count(kTypeSwirler), 4 * c.columns);
        EXPECT_EQ(OfType(kTypeSwirler)[0]->param, c.firstSpeed);
        EXPECT_EQ(Count(kTypeTolypeutes), c.bosses);
        EXPECT_EQ(map_.Current().scrollLocks, c.parameter == 0 ? 10 : 11);
    }
}

TEST_F(EventTest, TheBossFromTheElectricAreaFallsToTheFloor) {
    ElecAreaEventTask ev(MapObject{kTypeElecAreaEvent, 0, 0, 0, 16, 16}, &map_);
    // This camera position is enough to start the boss in one update: it appears above the view at
    // y -64 with 680 life.
    CameraX = 2753;
    Tick(ev);
    const auto bosses = OfType(kTypeTolypeutes);
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->x, 2864);
    EXPECT_EQ(bosses[0]->y, -64);
    EXPECT_EQ(bosses[0]->life, 680);
}

// ---------------------------------------------------------------- electric bar

class ElecBarTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        // Pivot at (200, 40), 128 tall. The bar lives on the heap so that it stays across Tick
        // calls, and TearDown deletes it.
        bar_ = new ElecBarTask(MapObject{kTypeElecBar, 0, 200, 40, 16, 128}, &map_);
        PlayerPosition = DoublePair{20, 150};  // far to the left
    }
    void TearDown() override {
        delete bar_;
        EventTest::TearDown();
    }
    ElecBarTask* bar_ = nullptr;
};

TEST_F(ElecBarTest, HandlesHangAsSegmentsBesideThePivotAndAreHittable) {
    Tick(*bar_);
    ASSERT_NE(bar_->leftHandle, nullptr);
    ASSERT_NE(bar_->rightHandle, nullptr);
    // One update makes both handles, 6 pixels either side of the pivot at x 200. They hang to y 52
    // as segment shapes (hitShape 2) with zero width and height 52.
    for (auto [handle, hx] :
         {std::pair<OnlyCollisionTask*, double>{bar_->leftHandle.get(), 194},
          std::pair<OnlyCollisionTask*, double>{bar_->rightHandle.get(), 206}}) {
        EXPECT_EQ(handle->hitShape, 2);
        EXPECT_DOUBLE_EQ(handle->x, hx);
        EXPECT_DOUBLE_EQ(handle->y, 52);
        EXPECT_EQ(handle->hitWidth, 0);
        EXPECT_EQ(handle->hitHeight, 52);
        EXPECT_TRUE(InHitList(handle));
    }
    // Only the handles take shots; the bar itself is drawn on layer 18 but never enters the hit
    // list.
    EXPECT_FALSE(InHitList(bar_));
    EXPECT_TRUE(InDrawList(bar_));
    EXPECT_EQ(bar_->drawLayer, 18);
}

TEST_F(ElecBarTest, ShotsTurnTheBarByTheDamageOfTheHarderHitSide) {
    struct Case {
        int leftHits, rightHits;
        double angle;  // right after the turn, before the swing
    };
    // Hits are read as the life each handle lost. The side that lost more sets the direction, and
    // the turn is pi/60 per point of that side's loss. For example, 2 left against 1 right gives
    // -2pi/60.
    for (const Case& c :
         {Case{1, 0, -kPi / 60}, Case{2, 1, -2 * kPi / 60}, Case{0, 2, 2 * kPi / 60},
          Case{1, 1, -kPi / 60} /* a tie counts as the left side */}) {
        SCOPED_TRACE(std::to_string(c.leftHits) + "/" + std::to_string(c.rightHits));
        ElecBarTask bar(MapObject{kTypeElecBar, 0, 200, 40, 16, 128}, &map_);
        Tick(bar);
        bar.leftHandle->life -= c.leftHits;
        bar.rightHandle->life -= c.rightHits;
        Tick(bar);  // the bar turns in the frame after the hits
        // The swing of that frame: speed -= angle / 120, angle += speed.
        const double expected = c.angle - c.angle / 120;
        // For one left hit: -pi/60 is about -0.0523599, minus (-0.0523599 / 120) gives about
        // -0.0519236.
        EXPECT_NEAR(bar.param, expected, 1e-12);
    }
}

TEST_F(ElecBarTest, ShotsFromAcrossTheBarTurnItTheOtherWay) {
    PlayerPosition = DoublePair{215, 100};  // right of the bar: its line crosses the right handle
    Tick(*bar_);
    bar_->leftHandle->life -= 1;
    Tick(*bar_);
    // The hit is the same left-handle hit as in the one-hit case, but with the player at x 215 the
    // angle comes out positive.
    EXPECT_GT(bar_->param, 0.0);
}

TEST_F(ElecBarTest, SwingLosesFortyPercentOfItsSpeedAtEachZeroCrossing) {
    Tick(*bar_);
    bar_->param = 0.5;
    bar_->speedX = 0.5;
    // A peak is taken where the per-frame change of the angle flips sign. The magnitude recorded
    // is the angle from the frame before the flip.
    std::vector<double> peaks;
    double last = bar_->param;
    double lastDelta = 0;
    for (int i = 0; i < 400 && peaks.size() < 3; ++i) {
        Tick(*bar_);
        const double delta = bar_->param - last;
        if (i > 0 && ((delta > 0) != (lastDelta > 0))) peaks.push_back(std::fabs(last));
        lastDelta = delta;
        last = bar_->param;
    }
    ASSERT_EQ(peaks.size(), 3u);
    // From 0.5, each later peak is about 60% of the one before: roughly 0.3, 0.18, 0.108.
    EXPECT_NEAR(peaks[0] / 0.5, 0.6, 0.05);
    EXPECT_NEAR(peaks[1] / peaks[0], 0.6, 0.05);
    EXPECT_NEAR(peaks[2] / peaks[1], 0.6, 0.05);
}

TEST_F(ElecBarTest, TheRolledBossPushesTheBarAwayFromItself) {
    Tick(*bar_);
    // StageSignals[0] and [1] are read as the boss position. At x 230, right of the pivot, it
    // drives the angle positive; at 170 it drives it negative within 30 updates.
    StageSignals[0] = 230;  // right of the bar's lower end
    StageSignals[1] = 40 + 64;
    Tick(*bar_);
    EXPECT_GT(bar_->param, 0.0);  // the lower end swings left
    StageSignals[0] = 170;
    for (int i = 0; i < 30; ++i) Tick(*bar_);
    EXPECT_LT(bar_->param, 0.0);
    StageSignals[0] = StageSignals[1] = 0;  // boss gone: no push
    const double before = bar_->value;
    Tick(*bar_);
    // The 0.01 tolerance allows for the right side reading param and value after the update rather
    // than before it.
    EXPECT_NEAR(bar_->value, before - (bar_->param - bar_->value) / 120, 0.01);
}

TEST_F(ElecBarTest, LeavesOnceTheViewIsEightyPixelsPast) {
    // The bar at x 200 stays while CameraX is at most 200 + 80 = 280 and is dead from 281.
    CameraX = 280;
    Tick(*bar_);
    EXPECT_FALSE(bar_->dead);
    CameraX = 281;
    Tick(*bar_);
    EXPECT_TRUE(bar_->dead);
}

// ---------------------------------------------------------------- sky

class SkyTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        // The area is 60 by 50 tiles with 9 locks. The 15-high case below makes no rocks, and the
        // right-end case raises this lock count to 10.
        AreaData& a = map_.Current();
        a.width = 60;
        a.height = 50;
        a.scrollLocks = 9;
    }
};

TEST_F(SkyTest, RaysMoveAQuarterOfTheCameraAndWrap) {
    ImitationSkyTask sky(MapObject{kTypeImitationSky, 0, 0, 0, 16, 16}, &map_);
    CameraX = 8;
    // A camera at 8 moves the strips by 8 / 4 = 2 pixels. Strip 0 ends at 318 because it wrapped
    // instead of going below zero.
    Tick(sky);
    EXPECT_DOUBLE_EQ(sky.strips[0], 318.0);
    EXPECT_DOUBLE_EQ(sky.strips[1], 14.0);
    EXPECT_EQ(sky.lastCameraX, 8);
    EXPECT_TRUE(InDrawList(&sky));
    EXPECT_EQ(sky.drawLayer, 28);
}

// The sky keeps the y it was made at. Any change to it, as an area change causes, kills the sky on
// its next update.
TEST_F(SkyTest, DisappearsAtTheFirstAreaChange) {
    ImitationSkyTask sky(MapObject{kTypeImitationSky, 0, 0, 100, 16, 16}, &map_);
    Tick(sky);
    EXPECT_FALSE(sky.dead);
    sky.y -= 32;  // the area change shifts every task
    Tick(sky);
    EXPECT_TRUE(sky.dead);
}

TEST_F(SkyTest, AtTheRightEndTheLocksOpenDownwardAndTheCameraFollowsLower) {
    ImitationSkyTask sky(MapObject{kTypeImitationSky, 0, 0, 0, 16, 16}, &map_);
    // At 639 nothing changes even over five updates. At 40 * 16 = 640 the locks rise to 10, the
    // follow line moves to 152 and the frame counter restarts.
    CameraX = 40 * 16 - 1;
    Tick(sky, 5);
    EXPECT_EQ(map_.Current().scrollLocks, 9);
    CameraX = 40 * 16;
    Tick(sky);
    EXPECT_EQ(map_.Current().scrollLocks, 10);
    EXPECT_DOUBLE_EQ(CameraFollowY, 152.0);
    EXPECT_EQ(sky.frame, 1);  // restarted, then advanced
}

TEST_F(SkyTest, RocksRollInFromTheRightOnTheirFrames) {
    ImitationSkyTask sky(MapObject{kTypeImitationSky, 0, 0, 0, 16, 16}, &map_);
    CameraX = 100;
    Tick(sky, 222);  // frames 0..221: 0, 157, 221
    const auto rocks = OfType(kTypeRock);
    ASSERT_EQ(rocks.size(), 3u);
    for (Character* r : rocks) {
        // Rocks start 336 pixels right of the camera, just outside the 320-wide view, at a y from
        // 120 to 152.
        EXPECT_EQ(r->x, 100 + 336);
        EXPECT_GE(r->y, 200 - 48 - 32);
        EXPECT_LE(r->y, 200 - 32);
    }
}

TEST_F(SkyTest, RocksDropOverThePlayerThenTheBoarStartsOnlyOnce) {
    map_.Current().scrollLocks = 10;
    ImitationSkyTask sky(MapObject{kTypeImitationSky, 0, 0, 0, 16, 16}, &map_);
    // With locks at 10, rocks drop from above instead. The first appears at y 68, 32 above CameraY
    // 100, at x 160 near the player at 150.
    CameraY = 100;
    PlayerPosition = DoublePair{150, 300};
    Tick(sky, 123);  // frames 0, 61, 106, 122
    const auto rocks = OfType(kTypeRock);
    ASSERT_EQ(rocks.size(), 4u);
    EXPECT_EQ(rocks[0]->x, 160);
    EXPECT_EQ(rocks[0]->y, 68);
    EXPECT_EQ(sky.drops, 4);

    CameraFollowY = 152.0;
    // The boss start waits for CameraY to reach 576. At 575 the follow line stays at 152; at 576
    // it becomes 120 and the rock record is marked kBossStarted.
    CameraY = 575;
    Tick(sky);
    EXPECT_DOUBLE_EQ(CameraFollowY, 152.0);
    CameraY = 576;
    Tick(sky);
    EXPECT_DOUBLE_EQ(CameraFollowY, 120.0);
    EXPECT_EQ(sky.rockRecord.parameter, ImitationSkyTask::kBossStarted);
    // With the record at kBossStarted, 300 further updates leave the reset follow line alone.
    CameraFollowY = 152.0;
    Tick(sky, 300);
    EXPECT_DOUBLE_EQ(CameraFollowY, 152.0);  // never started again
}

TEST_F(SkyTest, ThePlayerLandingInTheWaterSplashesAndHidesTheSky) {
    map_.Current().scrollLocks = 10;
    ImitationSkyTask sky(MapObject{kTypeImitationSky, 0, 0, 0, 16, 16}, &map_);
    CameraY = 600;
    PlayerPosition = DoublePair{150, 700};
    // No splash is made while PlayerFalling is set. The first update after it clears makes six
    // sprays at y 758 and drops the sky's draw layer to 0.
    PlayerFalling = 1;
    Tick(sky);
    EXPECT_EQ(Count(kTypeSpray), 0);
    PlayerFalling = 0;
    Tick(sky);
    const auto sprays = OfType(kTypeSpray);
    ASSERT_EQ(sprays.size(), 6u);
    EXPECT_EQ(sprays[0]->y, 758);
    EXPECT_EQ(sky.drawLayer, 0);
    Tick(sky);
    EXPECT_EQ(Count(kTypeSpray), 6);  // once
}

TEST_F(SkyTest, ALowAreaKeepsItsFrameCounterAndMakesNoRocks) {
    // At 15 tiles high instead of 50, the sky neither advances its frame nor makes rocks over 300
    // updates.
    map_.Current().height = 15;
    ImitationSkyTask sky(MapObject{kTypeImitationSky, 0, 0, 0, 16, 16}, &map_);
    CameraX = 100;
    Tick(sky, 300);
    EXPECT_EQ(sky.frame, 0);
    EXPECT_EQ(Count(kTypeRock), 0);
}

// ---------------------------------------------------------------- leaves

TEST_F(EventTest, LeavesMoveHalfAgainFasterThanTheMapAndLeaveBehindTheView) {
    CameraX = 100;
    FGLeavesTask plain(MapObject{kTypeFGLeaves, 0, 300, 0, 64, 64}, &map_);
    FGLeavesTask mirrored(MapObject{kTypeFGLeaves, 1, 300, 0, 64, 64}, &map_);
    // The object's parameter is copied into turn.
    EXPECT_EQ(plain.turn, 0);
    EXPECT_EQ(mirrored.turn, 1);
    // x moves back by half the camera move: 100 to 110 takes it from 300 to 295. On screen that is
    // 1.5 times the map's speed.
    CameraX = 110;
    Tick(plain);
    EXPECT_DOUBLE_EQ(plain.x, 295);
    EXPECT_TRUE(InDrawList(&plain));
    EXPECT_EQ(plain.drawLayer, 5);
    CameraX = 210;
    Tick(plain);
    EXPECT_DOUBLE_EQ(plain.x, 245);
    EXPECT_FALSE(plain.dead);
    CameraX = 276;  // x 212, right edge 276
    Tick(plain);
    EXPECT_FALSE(plain.dead);
    CameraX = 278;  // x 211, right edge 275
    // The leaves die once their right edge, x + 64, falls below CameraX. At 276 the edge equals
    // the camera and they stay.
    Tick(plain);
    EXPECT_TRUE(plain.dead);
}

// ---------------------------------------------------------------- waterfall

TEST_F(EventTest, WaterfallKeepsThePlayerInTheShaft) {
    struct Case {
        double px;
        double drift;
    };
    WaterfallEventTask ev(MapObject{kTypeWaterfallEvent, 0, 0, 0, 16, 16}, &map_);
    // The drift pushes toward the middle: +4 at x 5, +2 at 20, none from 22 to 278, -2 from 279 to
    // 284 and -4 at 285. AutoScroll is set on every update.
    for (const Case& c : {Case{5, 4}, Case{20, 2}, Case{22, 0}, Case{150, 0}, Case{278, 0},
                          Case{279, -2}, Case{284, -2}, Case{285, -4}}) {
        SCOPED_TRACE(c.px);
        PlayerDrift = DoublePair{};
        PlayerPosition = DoublePair{c.px, 600};
        Tick(ev);
        EXPECT_DOUBLE_EQ(PlayerDrift.x, c.drift);
        EXPECT_EQ(AutoScroll, 1);
    }
    PlayerDrift = DoublePair{};
    PlayerPosition = DoublePair{5, 224};  // above the shaft
    Tick(ev);
    EXPECT_DOUBLE_EQ(PlayerDrift.x, 0);
}

TEST_F(EventTest, WaterfallCarriesThePlayerBackUpUntilTheBossIsOut) {
    WaterfallEventTask ev(MapObject{kTypeWaterfallEvent, 0, 0, 0, 16, 16}, &map_);
    // The constructor starts the counter at 21, so reaching timeline frame 192 takes 192 - 21
    // updates.
    EXPECT_EQ(ev.frame, 21);
    PlayerPosition = DoublePair{150, 1280};
    Tick(ev);
    // At y 1280 the carry lifts the player by 720 in one update. With CurrentLife 0 the next
    // update adds nothing.
    EXPECT_DOUBLE_EQ(PlayerDrift.y, -720);
    PlayerDrift.y = 0;
    CurrentLife = 0;
    Tick(ev);
    EXPECT_DOUBLE_EQ(PlayerDrift.y, 0);  // not while dead
    CurrentLife = 3;
    // From frame 1862 the carry is off, and later updates add no upward drift.
    ev.frame = 1862;
    Tick(ev);
    EXPECT_EQ(ev.carry, 0);
    PlayerDrift.y = 0;
    Tick(ev);
    EXPECT_DOUBLE_EQ(PlayerDrift.y, 0);
}

TEST_F(EventTest, WaterfallReleasesSeventyMantasOnItsTimelineThenFadesForTheBoss) {
    WaterfallEventTask ev(MapObject{kTypeWaterfallEvent, 0, 0, 0, 16, 16}, &map_);
    PlayerPosition = DoublePair{150, 100};
    Tick(ev, 192 - 21);
    EXPECT_EQ(Count(kTypeManta), 0);
    Tick(ev);  // frame 192
    auto mantas = OfType(kTypeManta);
    ASSERT_EQ(mantas.size(), 1u);
    EXPECT_EQ(mantas[0]->x, 80);
    EXPECT_EQ(mantas[0]->y, 0);
    EXPECT_EQ(mantas[0]->param, 208);
    Tick(ev, 1072 - 193);
    const int before = Count(kTypeManta);
    Tick(ev);  // frame 1072: the first pair of the last fan
    mantas = OfType(kTypeManta);
    ASSERT_EQ(static_cast<int>(mantas.size()), before + 2);
    // Frame 1072 opens the last fan with a mirrored pair: x 272 with param 48, and x 48 with param
    // 208.
    EXPECT_EQ(mantas[before]->x, 272);
    EXPECT_EQ(mantas[before]->param, 48);
    EXPECT_EQ(mantas[before + 1]->x, 48);
    EXPECT_EQ(mantas[before + 1]->param, 208);
    Tick(ev, 1700 - 1073);
    // All 70 mantas exist by frame 1700, and exactly one tune fade-out is logged, with 1800 among
    // its arguments.
    EXPECT_EQ(Count(kTypeManta), 70);
    const auto fades = Filter(kit_->LogOps(), {"pxtone_Tune_Fadeout"});
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_NE(fades[0].find("1800"), std::string::npos);
}

}  // namespace
}  // namespace brennic
