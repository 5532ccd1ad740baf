// Syncerus, Tolypeutes and the wall tank: motion, firing, hit boxes,
// points, death sequences and the wall tank's owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/elevators/ElevShatterTask.h"
#include "actors/tanks/SyncerusTask.h"
#include "actors/tanks/TolypeutesTask.h"
#include "actors/tanks/WallTankTask.h"
#include "common/Geometry.h"
#include "engine/Character.h"
#include "engine/MapData.h"
#include "engine/TypeIds.h"
#include "test_math.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;
using brennic_test::Filter;

using test_common::kPi;

class TankTest : public ActorWorld {
protected:
    static void Tick(Character& task, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            HitList.Clear();
            ClearDrawLists();
            task.Update();
        }
    }
};

// ---------------------------------------------------------------- Syncerus

TEST_F(TankTest, SyncerusDrivesInThenChargesItsBeamAndFiresBolts) {
    SyncerusTask s(MapObject{kTypeSyncerus, 0, 300, 168, 96, 48}, &map_);
    EXPECT_DOUBLE_EQ(s.y, 160);
    Tick(s, 44);  // x 300 -> 256 at speed -1
    EXPECT_DOUBLE_EQ(s.x, 256);
    EXPECT_EQ(s.state, 0);
    EXPECT_TRUE(InHitList(&s));
    Tick(s);
    EXPECT_EQ(s.state, 2);
    Tick(s, 20);  // counter 1..20
    EXPECT_EQ(s.laser, 1);
    Tick(s, 49);
    EXPECT_EQ(s.laser, 1);
    Tick(s);  // counter 70
    EXPECT_EQ(s.laser, 2);
    ASSERT_NE(s.beam, nullptr);
    EXPECT_TRUE(InHitList(s.beam.get()));
    EXPECT_EQ(s.beam->shotProof, 1);
    EXPECT_DOUBLE_EQ(s.beam->x, 256 - 96);
    EXPECT_DOUBLE_EQ(s.beam->y, 160 + 22);
    EXPECT_EQ(s.beam->hitWidth, 96);
    // Upper bolt at counter 80 (charged at 40), lower one at 140 (charged at 100).
    EXPECT_EQ(Count(kTypeVLLaser), 0);
    Tick(s, 10);  // counter 80
    ASSERT_EQ(Count(kTypeVLLaser), 1);
    EXPECT_EQ(OfType(kTypeVLLaser)[0]->y, 166);
    Tick(s, 60);  // counter 140
    ASSERT_EQ(Count(kTypeVLLaser), 2);
    EXPECT_EQ(OfType(kTypeVLLaser)[1]->y, 196);
    EXPECT_EQ(s.upperCharge + s.lowerCharge, 0);
}

TEST_F(TankTest, SyncerusHighInTheViewChargesNoPorts) {
    SyncerusTask s(MapObject{kTypeSyncerus, 0, 256, 48, 96, 48}, &map_);
    Tick(s, 300);
    EXPECT_EQ(s.laser, 2);
    EXPECT_EQ(Count(kTypeVLLaser), 0);
}

TEST_F(TankTest, SyncerusDestroyedScoresOnceAndSendsAReplacementWorthNothing) {
    SyncerusTask s(MapObject{kTypeSyncerus, 0, 256, 168, 96, 48}, &map_);
    Tick(s, 3);
    s.life = 0;
    Tick(s);
    EXPECT_EQ(s.state, 5);
    EXPECT_EQ(DefeatPoints, 500);
    EXPECT_FALSE(InHitList(&s));
    Tick(s, 109);
    EXPECT_FALSE(s.dead);
    EXPECT_EQ(Count(kTypeSyncerus), 0);
    Tick(s);  // counter 110
    EXPECT_TRUE(s.dead);
    EXPECT_EQ(DefeatPoints, 500);
    const auto next = OfType(kTypeSyncerus);
    ASSERT_EQ(next.size(), 1u);
    auto* r = static_cast<SyncerusTask*>(next[0]);
    EXPECT_EQ(r->state, -1);
    EXPECT_DOUBLE_EQ(r->x, 320);
    EXPECT_DOUBLE_EQ(r->y, s.y);
    // It waits past 100 frames, then drives in; destroyed it scores nothing.
    Tick(*r, 101);
    EXPECT_EQ(r->state, -1);
    EXPECT_DOUBLE_EQ(r->x, 320);
    EXPECT_FALSE(InHitList(r));
    Tick(*r);
    EXPECT_EQ(r->state, 0);
    Tick(*r, 2);
    EXPECT_LT(r->x, 320);
    r->life = 0;
    Tick(*r);
    EXPECT_EQ(DefeatPoints, 500);
}

// ---------------------------------------------------------------- Tolypeutes

class TolypeutesTest : public TankTest {
protected:
    void SetUp() override {
        TankTest::SetUp();
        map_.Current().width = 240;  // 3840 pixels
    }
};

TEST_F(TolypeutesTest, FallsToTheFloorThenRollsRightUnhurtable) {
    TolypeutesTask t(MapObject{kTypeTolypeutes, 0, 2864, -64, 96, 64}, &map_);
    int frames = 0;
    while (t.state == 0 && frames < 200) {
        Tick(t);
        ++frames;
    }
    EXPECT_EQ(t.state, 1);
    EXPECT_DOUBLE_EQ(t.y, 200 - 32);
    const double x0 = t.x;
    Tick(t);
    EXPECT_NEAR(t.x - x0, 2.18, 1e-9);
    EXPECT_DOUBLE_EQ(StageSignals[0], t.x);
    EXPECT_DOUBLE_EQ(StageSignals[1], t.y);
    // Three hits with the player ahead push it back; its life is refilled.
    PlayerPosition = DoublePair{3400, 150};
    t.life -= 3;
    const double x1 = t.x;
    Tick(t);
    EXPECT_NEAR(t.x - x1, 2.18 - 3, 1e-9);
    EXPECT_EQ(t.life, 680);
    EXPECT_EQ(t.flash, 0);  // no red flash on the shell
    EXPECT_EQ(DefeatPoints, 0);
}

TEST_F(TolypeutesTest, PicksItsStopByThePlayerAndSlowsDownBeforeIt) {
    struct Case {
        double playerX;
        double target;
    };
    for (const Case& c : {Case{3600, 3584}, Case{100, 3728}}) {
        SCOPED_TRACE(c.playerX);
        TolypeutesTask t(MapObject{kTypeTolypeutes, 0, 3530, 100, 96, 64}, &map_);
        t.state = 1;
        PlayerPosition = DoublePair{c.playerX, 150};
        CameraX = 0;
        Tick(t, 5);
        EXPECT_EQ(t.targetX, c.target);
        int frames = 0;
        while (t.state == 1 && frames < 400) {
            Tick(t);
            ++frames;
        }
        EXPECT_EQ(t.state, 2);
        EXPECT_GE(t.x, c.target);
        EXPECT_LT(t.x, c.target + 0.4);  // at most two crawl steps past it
    }
}

TEST_F(TolypeutesTest, AtTheAreaEndItJumpsUnrollsAndOpensItsCentreLaser) {
    TolypeutesTask t(MapObject{kTypeTolypeutes, 0, 3728, 168, 96, 64}, &map_);
    t.state = 2;
    t.rollAngle = 1.2;
    CameraX = 3840 - 320;
    PlayerPosition = DoublePair{3600, 150};
    Tick(t);
    EXPECT_EQ(t.state, 3);
    int frames = 0;
    while (t.state == 3 && frames < 100) {
        Tick(t);
        ++frames;
    }
    EXPECT_EQ(frames, 32);  // -6.4 back to 0 at 0.2 a frame
    EXPECT_EQ(t.state, 4);
    Tick(t, 6);
    EXPECT_NEAR(t.rollAngle, 0.0, 1e-12);
    Tick(t, 11);
    EXPECT_EQ(t.rolled, 0);
    EXPECT_EQ(t.cellY, 128);
    EXPECT_EQ(t.laserBoxes[0], nullptr);
    Tick(t);  // counter 18
    EXPECT_EQ(t.state, 6);
    EXPECT_EQ(t.lasers[TolypeutesTask::kCentre], 1);
    ASSERT_EQ(Count(kTypeCircleChargeEffect), 1);
    for (OnlyCollisionTask* box : brennic_test::RawSlots(t.laserBoxes)) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->hitHeight, 22);
        EXPECT_EQ(box->shotProof, 1);
        EXPECT_TRUE(InHitList(box));
    }
    EXPECT_DOUBLE_EQ(t.laserBoxes[1]->x, t.x - 2);
    EXPECT_DOUBLE_EQ(StageSignals[0], 0.0);
    Tick(t, 40);  // counter 40 of state 6
    EXPECT_EQ(t.lasers[TolypeutesTask::kCentre], 2);
    EXPECT_EQ(t.laserBoxes[1]->hitHeight, 240);
    EXPECT_EQ(t.laserBoxes[0]->hitHeight, 22);
    EXPECT_GT(Count(kTypeBoundFire), 0);  // bouncing fire every 14 frames, four at a time
    EXPECT_EQ(Count(kTypeBoundFire) % 4, 0);
}

// From the area end through the centre laser (6), the side lasers (7), the
// swing with its two turns (8) and the drop (9) to the rise (10), with the
// laser sound looping every 16 frames while a laser is on and stopped when
// none is.
TEST_F(TolypeutesTest, SideLasersSwingTwiceThenDropWithTheLaserSoundLooping) {
    TolypeutesTask t(MapObject{kTypeTolypeutes, 0, 3728, 168, 96, 64}, &map_);
    t.state = 2;
    CameraX = 3840 - 320;  // 3520
    CameraY = 0;
    PlayerPosition = DoublePair{3530, 150};  // at the view's left edge
    std::vector<int> runs;                   // frames of each stretch with a laser on
    int lastCount = 0;
    auto tick = [&](int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Tick(t);
            if (t.laserSoundCount == 0 && lastCount > 0) runs.push_back(lastCount);
            lastCount = t.laserSoundCount;
        }
    };
    for (int i = 0; i < 200 && t.state != 6; ++i) tick();
    ASSERT_EQ(t.state, 6);
    // 6: toward the player, stopping 40 pixels inside the view's left edge.
    for (int i = 0; i < 400 && t.state == 6; ++i) tick();
    ASSERT_EQ(t.state, 7);
    EXPECT_LE(t.x, CameraX + 40);
    EXPECT_EQ(t.speedX, 0.0);
    EXPECT_EQ(t.lasers[TolypeutesTask::kCentre], 2);

    // 7: the side lasers charge at 2 and fire at 42; the centre one stops at 18.
    const int charges = Count(kTypeCircleChargeEffect);
    tick();  // frame 1
    EXPECT_EQ(t.lasers[TolypeutesTask::kLeft], 0);
    tick();  // frame 2
    EXPECT_EQ(t.lasers[TolypeutesTask::kLeft], 1);
    EXPECT_EQ(t.lasers[TolypeutesTask::kRight], 1);
    EXPECT_EQ(Count(kTypeCircleChargeEffect), charges + 2);
    tick(16);  // frame 18
    EXPECT_EQ(t.lasers[TolypeutesTask::kCentre], 0);
    EXPECT_EQ(t.laserSoundCount, 0);
    ASSERT_EQ(runs.size(), 1u);  // the centre laser's stretch ended
    tick(24);                    // frame 42
    EXPECT_EQ(t.lasers[TolypeutesTask::kLeft], 2);
    EXPECT_EQ(t.lasers[TolypeutesTask::kRight], 2);
    EXPECT_EQ(t.laserBoxes[0]->hitHeight, 240);
    EXPECT_DOUBLE_EQ(t.laserBoxes[0]->x, t.x - 38);
    EXPECT_DOUBLE_EQ(t.laserBoxes[2]->x, t.x + 34);
    EXPECT_EQ(t.laserBoxes[1]->hitHeight, 22);
    tick(16);  // frame 58
    EXPECT_EQ(t.state, 7);
    tick();  // frame 59: left of the middle, it swings right first
    EXPECT_EQ(t.state, 8);
    EXPECT_EQ(t.swingStep, 0.08);

    // 8: out to the right edge (x 3700). Beyond it the step turns on two
    // frames running (the speed still points right after the first turn),
    // which uses up both turns there; right of the middle with a rightward
    // step it then brakes to rest.
    double most = t.x;
    int frames = 0;
    std::vector<int> turns;
    while (t.state == 8 && frames < 1000) {
        const int before = t.swingCount;
        tick();
        ++frames;
        if (t.swingCount != before) {
            turns.push_back(frames);
            EXPECT_GT(t.x, CameraX + 180);
        }
        most = std::max(most, t.x);
        EXPECT_LE(std::fabs(t.speedX), 1.5 + 0.08 + 1e-9);
    }
    ASSERT_EQ(t.state, 9);
    EXPECT_EQ(t.swingCount, 2);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[1], turns[0] + 1);
    EXPECT_EQ(t.swingStep, 0.08);
    EXPECT_EQ(t.x, most);
    EXPECT_LT(t.x, CameraX + 240);
    EXPECT_EQ(t.speedX, 0.0);
    EXPECT_EQ(t.lasers[TolypeutesTask::kLeft], 2);

    // 9: the side lasers go off at 40 with a hop, then it drops to y 164.
    tick(39);
    EXPECT_EQ(t.lasers[TolypeutesTask::kLeft], 2);
    tick();  // frame 40
    EXPECT_EQ(t.lasers[TolypeutesTask::kLeft], 0);
    EXPECT_EQ(t.lasers[TolypeutesTask::kRight], 0);
    EXPECT_EQ(t.speedY, -2.0);
    ASSERT_EQ(runs.size(), 2u);  // the side lasers' stretch ended
    for (int i = 0; i < 200 && t.state == 9; ++i) tick();
    EXPECT_EQ(t.state, 10);
    EXPECT_GE(t.y, CameraY + 164);
    EXPECT_EQ(t.speedY, 0.0);

    // The side lasers were on from frame 42 of state 7 to frame 39 of state 9.
    EXPECT_EQ(runs[1], (59 - 42 + 1) + frames + 39);
    // A loop sound at the first frame of each stretch and every 16 frames
    // after; a stop at the end of each.
    const int plays = (runs[0] + 15) / 16 + (runs[1] + 15) / 16;
    const std::vector<std::string> ops = kit_->LogOps();
    EXPECT_EQ(Filter(ops, {"PlaySoundMem ./data/se/laser2.ogg"}).size(),
              static_cast<size_t>(plays));
    EXPECT_EQ(Filter(ops, {"StopSoundMem ./data/se/laser2.ogg"}).size(), 2u);
    EXPECT_EQ(Filter(ops, {"PlaySoundMem ./data/se/accumulate2.ogg"}).size(),
              2u);                                                            // centre, then sides
    EXPECT_EQ(Filter(ops, {"PlaySoundMem ./data/se/quake.ogg"}).size(), 1u);  // the landing
}

TEST_F(TolypeutesTest, UnrolledItTakesHitsAndDiesAfterTwoHundredFrames) {
    TolypeutesTask t(MapObject{kTypeTolypeutes, 0, 3700, 100, 96, 64}, &map_);
    t.state = 6;
    t.rolled = 0;
    t.frame = 1;
    t.life -= 2;
    Tick(t);
    EXPECT_EQ(t.life, 678);
    EXPECT_EQ(t.flash, 2);
    EXPECT_TRUE(InHitList(&t));
    t.life = 0;
    Tick(t);
    EXPECT_EQ(t.state, 12);
    EXPECT_EQ(DefeatPoints, 3000);
    EXPECT_FALSE(InHitList(&t));
    Tick(t, 120);  // counter 120: the shell breaks
    ASSERT_NE(t.debris[0], nullptr);
    EXPECT_EQ(t.cellX, 96);
    EXPECT_EQ(Count(kTypeCircleEffect), 1);
    Tick(t, 79);
    EXPECT_FALSE(t.dead);
    Tick(t);
    EXPECT_TRUE(t.dead);
    EXPECT_EQ(DefeatPoints, 3000);
}

TEST_F(TolypeutesTest, BackAtTheTopAfterTheDropItHoldsItsHeight) {
    TolypeutesTask t(MapObject{kTypeTolypeutes, 0, 3700, 200, 96, 64}, &map_);
    t.state = 10;
    t.rolled = 0;
    CameraY = 0;
    int frames = 0;
    while (t.state == 10 && frames < 200) {
        Tick(t);
        ++frames;
    }
    EXPECT_EQ(t.state, 6);
    EXPECT_EQ(t.lasers[TolypeutesTask::kCentre], 1);
    Tick(t, 20);
    EXPECT_DOUBLE_EQ(t.y, 54);
}

// ---------------------------------------------------------------- wall tank

TEST_F(TankTest, WallTankSideAndStrengthFollowPositionAndParameter) {
    struct Case {
        int x, parameter;
        int side, life, bullet;
        double climb;
    };
    for (const Case& c : {Case{100, -1, 0, 130, 14, 1.0}, Case{200, -1, 1, 130, 14, 0.3},
                          Case{100, 1, 0, 140, 2014, 2.0}, Case{200, 1, 1, 140, 2014, 2.0}}) {
        SCOPED_TRACE(std::to_string(c.x) + "/" + std::to_string(c.parameter));
        WallTankTask w(MapObject{kTypeWallTank, c.parameter, c.x, 100, 36, 52}, &map_);
        EXPECT_EQ(w.side, c.side);
        EXPECT_EQ(w.life, c.life);
        EXPECT_EQ(w.bulletRecord.parameter, c.bullet);
        EXPECT_DOUBLE_EQ(w.climbLimit, c.climb);
        EXPECT_EQ(w.hitX, c.side == 0 ? 2 : 10);
        EXPECT_EQ(w.turn, c.side);
    }
}

TEST_F(TankTest, WallTankWithNegativeParameterClimbsToTheTopAndStays) {
    WallTankTask w(MapObject{kTypeWallTank, -1, 40, 100, 36, 52}, &map_);
    PlayerPosition = DoublePair{150, 200};
    Tick(w, 30);
    EXPECT_EQ(w.state, 0);
    EXPECT_DOUBLE_EQ(w.speedY, 3);
    PlayerPosition = DoublePair{150, 50};
    int frames = 0;
    while (w.state != 2 && frames < 600) {
        Tick(w);
        ++frames;
    }
    EXPECT_EQ(w.state, 2);
    EXPECT_LT(w.y, 16);
    const double top = w.y;
    Tick(w, 300);
    EXPECT_DOUBLE_EQ(w.y, top);
    EXPECT_NEAR(w.armAngle, 60 * kPi / 180, 1e-9);
    EXPECT_FALSE(w.dead);
    ASSERT_NE(w.armBoxes[0], nullptr);
    EXPECT_TRUE(InHitList(w.armBoxes[0].get()));
    EXPECT_EQ(w.armBoxes[0]->hitShape, 2);
    EXPECT_EQ(w.armBoxes[0]->shotProof, 1);
}

TEST_F(TankTest, WallTankWithNonNegativeParameterClimbsOutAndFallsAway) {
    WallTankTask w(MapObject{kTypeWallTank, 1, 260, 150, 36, 52}, &map_);
    PlayerPosition = DoublePair{150, 50};
    int frames = 0;
    while (!w.dead && frames < 1000) {
        Tick(w);
        ++frames;
    }
    EXPECT_TRUE(w.dead);
    EXPECT_EQ(w.state, 3);
    EXPECT_GT(w.y, 288);
    EXPECT_GT(w.armAngle, -150 * kPi / 180);  // turning down toward -60 degrees
}

TEST_F(TankTest, WallTankTurnsItsGunTowardThePlayerAndFiresEveryTwelveFrames) {
    WallTankTask w(MapObject{kTypeWallTank, -1, 40, 10, 36, 52}, &map_);
    w.state = 2;
    PlayerPosition = DoublePair{250, 190};
    Tick(w, 240);
    double muzzle[2];
    const double* p = w.gunPivot;
    RotatePoint(muzzle, p[0], p[1] - 25, p[0], p[1], w.gunAngle);
    const double off = GetVectorAngle(muzzle[0] - p[0], muzzle[1] - p[1], 260 - p[0], 190 - p[1]);
    EXPECT_LE(std::fabs(off), 2.5 * kPi / 180);
    EXPECT_EQ(Count(kTypeSmallBullet), 20);
}

TEST_F(TankTest, WallTankWreckIsFinishedAfterSixtyFramesAndScoresByStage) {
    struct Case {
        int stage, parameter, points;
        bool removed;
    };
    for (const Case& c : {Case{1, -1, 1000, false}, Case{2, 1, 500, true}}) {
        SCOPED_TRACE(c.stage);
        DefeatPoints = 0;
        map_.stageNumber = c.stage;
        WallTankTask w(MapObject{kTypeWallTank, c.parameter, 40, 100, 36, 52}, &map_);
        Tick(w, 12);
        w.life = 0;
        Tick(w);
        EXPECT_EQ(w.state, 5);
        EXPECT_EQ(DefeatPoints, c.points);
        Tick(w, 39);
        EXPECT_EQ(w.debris[0], nullptr);
        Tick(w);  // counter 40
        EXPECT_EQ(w.state, 6);
        ASSERT_NE(w.debris[0], nullptr);
        ASSERT_NE(w.debris[1], nullptr);
        EXPECT_FALSE(InDrawList(&w));
        Tick(w, 19);
        EXPECT_NE(w.life, WallTankTask::kFinishedLife);
        Tick(w);  // counter 60
        EXPECT_EQ(w.life, WallTankTask::kFinishedLife);
        EXPECT_EQ(static_cast<bool>(w.dead), c.removed);
        EXPECT_EQ(DefeatPoints, c.points);
    }
}

TEST_F(TankTest, FallingWallEndsTheAreaOnceBothOfItsTanksAreWrecks) {
    ElevShatterTask wall(MapObject{kTypeElevShatter, 0, 2000, 0, 32, 48}, &map_);
    CameraX = 1920;
    Tick(wall, 6);
    ASSERT_EQ(wall.state, 1);
    ASSERT_NE(wall.leftTank, nullptr);
    ASSERT_NE(wall.rightTank, nullptr);
    EXPECT_EQ(static_cast<WallTankTask*>(wall.leftTank.get())->side, 0);
    EXPECT_EQ(static_cast<WallTankTask*>(wall.rightTank.get())->side, 1);
    Tick(wall, 10);
    wall.leftTank->life = 0;
    wall.rightTank->life = 0;
    Tick(wall, 61);
    EXPECT_EQ(AreaChangeRequest, 0);
    Tick(wall);
    EXPECT_EQ(AreaChangeRequest, 1);
    EXPECT_TRUE(wall.dead);
}

}  // namespace
}  // namespace brennic
