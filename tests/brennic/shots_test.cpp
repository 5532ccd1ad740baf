// Enemy shots and their emitters on a flat test map: speed codes, landing
// and burning out, bursts, re-aiming and bouncing lasers, growing and
// turning laser bars, the wall guns, and what BossDefeated sweeps away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "actor_fixture.h"
#include "actors/bosses/vespa/VLLaserTask.h"
#include "actors/cannons/FlashCannonTask.h"
#include "actors/shots/AimLaserTask.h"
#include "actors/shots/BoundFireTask.h"
#include "actors/shots/RapidBulletTask.h"
#include "actors/shots/SmallBulletTask.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;
using brennic_test::kGroundY;

using ShotsTest = ActorWorld;

struct SpeedCase {
    int parameter;
    double speed;  // signed: negative flies away from the aim point
    bool falling;
    double drift;
};

TEST_F(ShotsTest, SmallBulletSpeedCodes) {
    const SpeedCase cases[] = {
        {40, 4.0, false, 0.0},    {-40, -4.0, false, 0.0}, {1040, 4.0, true, 0.0},
        {-1040, -4.0, true, 0.0}, {2012, 1.2, false, 0.7}, {-2030, -3.0, false, 0.7},
        {0, 0.0, false, 0.0},
    };
    for (const SpeedCase& c : cases) {
        // Aimed straight right, so the x speed is the signed speed.
        auto* b =
            static_cast<SmallBulletTask*>(Spawn(kTypeSmallBullet, c.parameter, 100, 100, 300, 100));
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->speedX, c.speed, 1e-9) << c.parameter;
        EXPECT_NEAR(b->speedY, 0.0, 1e-9) << c.parameter;
        EXPECT_EQ(b->falling != 0, c.falling) << c.parameter;
        EXPECT_DOUBLE_EQ(b->drift, c.drift) << c.parameter;
        EXPECT_EQ(b->width, 10);
        b->dead = 1;
    }
}

TEST_F(ShotsTest, FallingBulletLandsOnTheGroundAndTurnsIntoSmoke) {
    auto* b = Spawn(kTypeSmallBullet, 1040, 100, 100, 200, 0);  // up and to the right
    ASSERT_NE(b, nullptr);
    double lastY = 0;
    int frames = 0;
    while (!b->dead && frames < 300) {
        lastY = b->y;
        Step();
        ++frames;
    }
    ASSERT_TRUE(b->dead);
    EXPECT_GT(b->x, 100.0);
    EXPECT_LT(lastY, kGroundY);
    EXPECT_GT(b->y + 8, kGroundY - 8);  // it ended at the ground, not in the air
    EXPECT_EQ(Count(kTypeSmallSmoke), 1);
    EXPECT_PLAYED(Played("shock"), 1);
}

TEST_F(ShotsTest, FallingBulletStopsOnAFloorLineAboveTheGround) {
    map_.AddFloorLine(0, 150, 400, 150);
    auto* b = Spawn(kTypeSmallBullet, 1020, 100, 100, 100, 300);  // straight down
    ASSERT_NE(b, nullptr);
    for (int i = 0; i < 100 && !b->dead; ++i) Step();
    ASSERT_TRUE(b->dead);
    EXPECT_LT(b->y, 150.0);
    EXPECT_EQ(b->value, 150.0);  // the floor it found
}

TEST_F(ShotsTest, BulletOfSpeedZeroWaitsForTheCameraToLeaveIt) {
    auto* b = Spawn(kTypeSmallBullet, 0, 100, 100, 100, 100);
    Step(50);
    EXPECT_FALSE(b->dead);
    EXPECT_EQ(b->x, 100.0);
    EXPECT_TRUE(InHitList(b));
    CameraX = 200;  // x + width < CameraX - 16
    Step();
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(Count(kTypeSmallSmoke), 0);  // left the view: no smoke
}

TEST_F(ShotsTest, BossDefeatedSweepsOnlyTheBossShots) {
    struct Case {
        int type, parameter, x, y, w, h;
        bool swept;
    };
    const Case cases[] = {
        {kTypeSmallFireBall, 20, 100, 100, 300, 100, true},
        {kTypeAimLaser, 4, 100, 100, 300, 100, true},
        {kTypeBoundFire, 20, 100, 100, 300, 100, true},
        {kTypeFlashCannon, 0, 100, 100, 16, 16, true},
        {kTypeVLLaser, 4, 100, 100, 6, 60, true},
        {kTypeSmallBullet, 20, 100, 100, 300, 100, false},
        {kTypeRapidBullet, 0, 100, 100, 8, 0, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Spawn(c.type, c.parameter, c.x, c.y, c.w, c.h), nullptr) << c.type;
    }
    Step();
    BossDefeated = 1;
    Step();
    for (const Case& c : cases) EXPECT_EQ(Count(c.type), c.swept ? 0 : 1) << "type " << c.type;
}

TEST_F(ShotsTest, FireRingsDestroyedCloseTogetherSoundOnce) {
    auto* a = Spawn(kTypeBoundFire, 10, 100, 100, 300, 100);
    auto* b = Spawn(kTypeBoundFire, 10, 100, 120, 300, 120);
    Step();
    EXPECT_EQ(a->life, 3);
    a->life = 0;
    Step();
    EXPECT_TRUE(a->dead);
    EXPECT_EQ(DestroySoundCooldown, 5);
    Step(3);
    b->life = 0;
    Step();
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(Count(kTypeExplode), 2);  // each still explodes
    EXPECT_PLAYED(Played("destroy"), 1);
}

TEST_F(ShotsTest, FireRingGrowsAndTheBouncingKindHopsOnTheGround) {
    auto* ring = static_cast<BoundFireTask*>(Spawn(kTypeBoundFire, -20, 100, 150, 300, 150));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->bouncing, 1);
    EXPECT_EQ(ring->cellY, 24);
    EXPECT_EQ(ring->turn, 1);  // flying right
    EXPECT_EQ(ring->hitWidth, 4);
    Step(10);
    EXPECT_NEAR(ring->value, 1.0, 1e-9);
    EXPECT_EQ(ring->hitWidth, 9);
    bool bounced = false;
    for (int i = 0; i < 60 && !bounced; ++i) {
        Step();
        bounced = ring->speedY < 0;
    }
    ASSERT_TRUE(bounced);
    EXPECT_EQ(ring->y, kGroundY - 20);
    // A hit flashes the tint and plays the hit sound on even frames.
    ring->life = 2;
    Step();
    EXPECT_EQ(ring->flash, 1);
}

TEST_F(ShotsTest, RapidBulletStopsThenBurstsQuietly) {
    // Flies up from y 100 and passes its stop coordinate 92 in its third frame.
    auto* b = static_cast<RapidBulletTask*>(Spawn(kTypeRapidBullet, 92, 100, 100, 8, 0));
    Step(2);
    EXPECT_EQ(b->y, 94.0);
    EXPECT_TRUE(InHitList(b));
    Step();
    EXPECT_EQ(b->y, 92.0 + b->speedX);  // at the stop, then the first burst step
    EXPECT_EQ(b->life, -3);
    EXPECT_FALSE(InHitList(b));
    // The puff never leaves within 50 degrees of straight up.
    EXPECT_LE(-b->speedX, 3.0 * std::cos(50 * 3.14159265358979 / 180) + 1e-9);
    Step(6);
    EXPECT_FALSE(b->dead);
    Step();
    EXPECT_TRUE(b->dead);  // eight burst frames
    EXPECT_PLAYED(Played("shock"), 0);
}

TEST_F(ShotsTest, ShotRapidBulletBurstsOnceWithOneSound) {
    auto* b = static_cast<RapidBulletTask*>(Spawn(kTypeRapidBullet, 500, 100, 100, 8, 3));  // right
    Step();
    b->life = 0;
    Step();
    const double vx = b->value, vy = b->speedX;
    Step(3);
    EXPECT_EQ(b->value, vx);  // the direction is taken once
    EXPECT_EQ(b->speedX, vy);
    EXPECT_PLAYED(Played("shock"), 1);
}

TEST_F(ShotsTest, RapidMakerOfWidthTwoAddsTwoMuzzlesAndFiresEveryThirdFrame) {
    Spawn(kTypeRapidBulletMaker, 40, 100, 100, 2, 0);
    Step();
    EXPECT_EQ(Count(kTypeRapidBulletMaker), 3);
    const std::vector<Character*> makers = OfType(kTypeRapidBulletMaker);
    EXPECT_EQ(makers[1]->x, 116.0);
    EXPECT_EQ(makers[2]->x, 132.0);
    EXPECT_EQ(makers[0]->width, 1);
    EXPECT_EQ(Count(kTypeRapidBullet), 3);  // each muzzle's frame 0
    Step(3);
    EXPECT_EQ(Count(kTypeRapidBullet), 6);
    EXPECT_EQ(OfType(kTypeRapidBullet)[0]->param, 40.0);
}

TEST_F(ShotsTest, AimLaserReaimsAtThePlayerOnItsTenthFrame) {
    PlayerPosition = DoublePair{130, 200};  // centre x 140: below where it is at frame 10
    auto* laser = static_cast<AimLaserTask*>(Spawn(kTypeAimLaser, 4, 100, 100, 200, 100));
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->shotProof, 1);
    Step(10);
    EXPECT_NEAR(laser->speedX, 4.0, 1e-9);
    Step();
    EXPECT_NEAR(laser->speedX, 0.0, 1e-9);
    EXPECT_NEAR(laser->speedY, 4.0, 1e-9);
    EXPECT_NEAR(laser->angle, 3.14159265358979, 1e-9);
    EXPECT_EQ(laser->hitWidth, 0);
    EXPECT_EQ(laser->hitHeight, -32);  // eight frames back along the flight
    EXPECT_TRUE(InHitList(laser));
}

TEST_F(ShotsTest, BouncingAimLaserTurnsAtTheBottomAndEndsAtASideWall) {
    auto* laser = static_cast<AimLaserTask*>(Spawn(kTypeAimLaser, 204, 200, 200, 300, 300));
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->mode, 2);
    EXPECT_GT(laser->speedY, 0);
    Step(3);
    EXPECT_GT(laser->speedY, 0);
    Step();
    EXPECT_LT(laser->speedY, 0);  // turned once y >= 208
    int frames = 0;
    while (!laser->dead && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(laser->dead);
    EXPECT_GE(laser->x, 272.0);
    EXPECT_GE(laser->trailX[AimLaserTask::kTrail - 1], 272.0);
}

TEST_F(ShotsTest, LaserBarGrowsToItsLengthThenFlies) {
    auto* bar =
        static_cast<VLLaserTask*>(Spawn(kTypeVLLaser, 10, 100, 50, 6, 40));  // vertical, down at 10
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->Horizontal());
    EXPECT_EQ(bar->life, 150);
    Step(3);
    EXPECT_EQ(bar->Length(), 38);
    EXPECT_EQ(bar->y, 50.0);
    Step();
    EXPECT_EQ(bar->Length(), 40);
    EXPECT_EQ(bar->y, 58.0);  // cut: the excess moves it on
    Step();
    EXPECT_EQ(bar->y, 68.0);
    EXPECT_EQ(bar->hitHeight, 40);
    EXPECT_EQ(bar->hitWidth, 6);
}

TEST_F(ShotsTest, TurningLaserFromTheRightTurnsTowardThePlayer) {
    PlayerPosition = DoublePair{90, 180};  // centre x 100, below the laser
    auto* bar = static_cast<VLLaserTask*>(Spawn(kTypeVLLaser, -208, 200, 100, 40, 6));  // left at 8
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->Horizontal());
    EXPECT_EQ(bar->turning, 1);
    int frames = 0;
    while (!bar->turned && frames < 100) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(bar->turned);
    EXPECT_LT(bar->x, 100.0);
    EXPECT_EQ(bar->drawLayer, 6);
    const std::vector<Character*> lasers = OfType(kTypeVLLaser);
    ASSERT_EQ(lasers.size(), 2u);
    auto* down = static_cast<VLLaserTask*>(lasers[1]);
    EXPECT_FALSE(down->Horizontal());
    EXPECT_EQ(down->param, 8.0);  // downward, toward the player's y
    EXPECT_EQ(down->x, static_cast<int>(bar->x) - 3);
    const double left = bar->x;
    const int first = bar->Length(), second = down->Length();
    Step();
    EXPECT_EQ(bar->x, left);  // the left end stays
    EXPECT_EQ(bar->Length(), first - 8);
    EXPECT_EQ(down->Length(), second + 8);
    Step(10);
    EXPECT_EQ(Count(kTypeVLLaser), 1);  // the first has shrunk away
}

TEST_F(ShotsTest, LasersSwapEachPairOfNeighbouringChargeComponents) {
    auto* aim = static_cast<AimLaserTask*>(Spawn(kTypeAimLaser, 4, 100, 100, 200, 100));
    ASSERT_NE(aim, nullptr);
    const std::vector<int> aimKept = brennic_test::SwappedPairs(
        aim, [](AimLaserTask* l) { l->x = l->y = 100; }, [this] { Step(); });
    for (int c = 0; c < 3; ++c) EXPECT_GT(aimKept[c], 10) << "component " << c << " kept";
    aim->dead = 1;

    auto* bar = static_cast<VLLaserTask*>(Spawn(kTypeVLLaser, 1, 100, 50, 6, 40));
    ASSERT_NE(bar, nullptr);
    bar->turned = 1;  // only a turned bar swaps its colours
    const std::vector<int> barKept = brennic_test::SwappedPairs(
        bar, [](VLLaserTask* l) { l->y = 50; }, [this] { Step(); });
    for (int c = 0; c < 3; ++c) EXPECT_GT(barKept[c], 10) << "component " << c << " kept";
}

TEST_F(ShotsTest, WaitingFlashCannonFiresOnlyWhileTheBossPointsAtItsSide) {
    auto* gun = static_cast<FlashCannonTask*>(Spawn(kTypeFlashCannon, 1, 40, 100, 16, 16));
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->turn, 0);
    Step(60);
    EXPECT_EQ(gun->frame, 0);
    EXPECT_EQ(Count(kTypeFlashBullet), 0);
    StageSignals[4] = 1.0;  // right side: not this gun
    Step(60);
    EXPECT_EQ(Count(kTypeFlashBullet), 0);
    StageSignals[4] = -1.0;
    Step(40);
    EXPECT_EQ(Count(kTypeFlashBullet), 0);
    Step();
    ASSERT_EQ(Count(kTypeFlashBullet), 1);
    Character* shot = OfType(kTypeFlashBullet)[0];
    EXPECT_EQ(shot->x, 45.0);  // int(x) + 4, then one step right
    EXPECT_EQ(shot->y, 96.0);
    EXPECT_EQ(shot->shotProof, 1);
    EXPECT_EQ(shot->life, 3);
    EXPECT_FALSE(InHitList(gun));
}

}  // namespace
}  // namespace brennic
