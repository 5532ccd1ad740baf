// The patriot: waiting above the view, the drop-in and the pods swinging
// out, exact moves between screen points, spinning with the hatch open,
// the crossing that drops springers, the chase with fire from the pods,
// and the death that ends the area. The pods' arm geometry and stop rule.
#include <gtest/gtest.h>

#include <cmath>

#include "actor_fixture.h"
#include "actors/bosses/patriot/PatriotHatchBackTask.h"
#include "actors/bosses/patriot/PatriotOptionTask.h"
#include "actors/bosses/patriot/PatriotTask.h"
#include "engine/TypeIds.h"
#include "test_math.h"

namespace brennic {
namespace {

using test_common::kPi;

class PatriotTest : public brennic_test::ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        map_.Current().width = 40;  // 640 pixels: the boss wakes at CameraX 316
        CameraX = 316;
    }
    PatriotTask* SpawnBoss() {
        return static_cast<PatriotTask*>(Spawn(kTypePatriot, 0, 500, 0, 64, 56));
    }
    // Steps until the boss is in the state; the frames stepped.
    int StepUntil(PatriotTask* boss, int state, int limit = 600) {
        int n = 0;
        while (boss->state != state && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
    // Steps until the boss starts a move that leads to `then`.
    void StepUntilMoveTo(PatriotTask* boss, int then) {
        for (int n = 0; n < 1000 && !(boss->state == 2 && boss->nextState == then); ++n) Step();
        ASSERT_EQ(boss->state, 2);
        ASSERT_EQ(boss->nextState, then);
    }
};

TEST_F(PatriotTest, WaitsAboveUnhittableUntilTheCameraReachesTheRightEnd) {
    CameraX = 315;
    PatriotTask* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->y, -64);
    EXPECT_EQ(boss->life, 945);
    Step(30);
    EXPECT_EQ(boss->state, 0);
    EXPECT_EQ(boss->y, -64);
    EXPECT_FALSE(InHitList(boss));
    EXPECT_TRUE(InDrawList(boss));
    CameraX = 316;
    Step();
    EXPECT_EQ(boss->state, 1);
    EXPECT_TRUE(InHitList(boss));
    EXPECT_EQ(boss->leftPod, nullptr);
}

TEST_F(PatriotTest, DropsInSwingsOutItsPodsAndMovesExactlyToAScreenPoint) {
    PatriotTask* boss = SpawnBoss();
    Step();
    // The descent slows by 0.1 a frame from 5; the pods come once stopped.
    int descent = 0;
    while (boss->leftPod == nullptr && descent < 100) {
        Step();
        ++descent;
    }
    EXPECT_GE(descent, 50);
    EXPECT_LE(descent, 51);
    EXPECT_NEAR(boss->y, -64 + 127.5, 5.1);
    ASSERT_NE(boss->hatch, nullptr);
    EXPECT_EQ(boss->leftPod->mode, PatriotOptionTask::kExtend);
    EXPECT_EQ(boss->hatch->drawLayer, 15);

    // 28 frames of arm growth to 56, then the first move is planned.
    StepUntilMoveTo(boss, 3);
    EXPECT_EQ(boss->leftPod->armLength, 56);
    EXPECT_TRUE(boss->param == 0 || boss->param == 256);
    EXPECT_EQ(boss->value, 96);
    EXPECT_EQ(boss->moveFrames, 30);
    const double targetX = boss->param;
    Step(30);  // frames 1..30 move; the move was planned at frame 0
    EXPECT_EQ(boss->state, 2);
    EXPECT_NEAR(boss->x - CameraX, targetX, 1e-9);
    EXPECT_NEAR(boss->y - CameraY, 96, 1e-9);
    Step();
    EXPECT_EQ(boss->state, 3);
    EXPECT_EQ(boss->speedX, 0);
    // The pods follow the boss centre.
    EXPECT_NEAR(boss->leftPod->centreX, boss->x + 32, 1e-9);
    EXPECT_EQ(boss->hatch->x, boss->x);
}

TEST_F(PatriotTest, SpinsOpensTheHatchAndDropsFiveSpringersWhileCrossing) {
    PatriotTask* boss = SpawnBoss();
    StepUntil(boss, 3);
    Step(2);  // frame 1: the pods spin the way that keeps them on screen
    const uint8_t spin =
        boss->x - CameraX < 160 ? PatriotOptionTask::kSpinRight : PatriotOptionTask::kSpinLeft;
    EXPECT_EQ(boss->leftPod->mode, spin);
    EXPECT_EQ(boss->rightPod->mode, spin);
    Step(15);  // frames 4, 8, 12, 16 open the hatch
    EXPECT_EQ(boss->cellY, 64);
    EXPECT_EQ(boss->state, 3);
    Step(43);  // frame 60
    ASSERT_EQ(boss->state, 2);
    EXPECT_EQ(boss->nextState, 4);
    EXPECT_EQ(boss->moveFrames, 150);
    EXPECT_TRUE(boss->dropping);
    EXPECT_EQ(Count(kTypeSpringer), 0);
    Step(152);
    EXPECT_EQ(boss->state, 4);
    EXPECT_FALSE(boss->dropping);
    EXPECT_EQ(Count(kTypeSpringer), 5);  // frames 10, 42, 74, 106, 138
}

TEST_F(PatriotTest, NoSpringersWithTwoHundredFiftyTasks) {
    PatriotTask* boss = SpawnBoss();
    StepUntil(boss, 3);
    while (TaskList.count < 250) TaskList.Append(new brennic_test::ProbeTask("filler"));
    StepUntil(boss, 4);
    EXPECT_EQ(Count(kTypeSpringer), 0);
}

TEST_F(PatriotTest, ClosesThenChasesThePlayerWhileThePodsSprayFire) {
    PlayerPosition = DoublePair{CameraX + 300.0, 150};  // far right of the boss
    PatriotTask* boss = SpawnBoss();
    StepUntil(boss, 4);
    Step(2);
    EXPECT_EQ(boss->leftPod->mode == PatriotOptionTask::kStopUpright ||
                  boss->leftPod->mode == PatriotOptionTask::kIdle,
              true);
    StepUntilMoveTo(boss, 5);
    EXPECT_EQ(boss->cellY, 0);
    EXPECT_EQ(boss->param, 128);
    EXPECT_EQ(boss->value, 40);
    StepUntil(boss, 5);
    EXPECT_NEAR(boss->x - CameraX, 128, 1e-9);
    EXPECT_NEAR(boss->y - CameraY, 40, 1e-9);
    EXPECT_EQ(boss->leftPod->mode, PatriotOptionTask::kIdle);  // upright again
    EXPECT_NEAR(boss->leftPod->angle, kPi / 2, 1e-12);

    Step();  // frame 1
    EXPECT_EQ(boss->speedX, 3);
    EXPECT_EQ(boss->leftPod->mode, PatriotOptionTask::kFire);
    Step(10);
    EXPECT_EQ(boss->speedX, 4);  // accelerates by 0.24 up to 4
    const int fire = Count(kTypeSmallFireBall);
    EXPECT_GE(fire, 6);  // both pods, every 3 frames
    for (Character* f : OfType(kTypeSmallFireBall)) EXPECT_GT(f->speedY, 0);  // sprayed downward

    // At frame 120 the first chase ends with a move to the left edge.
    StepUntilMoveTo(boss, 3);
    EXPECT_EQ(boss->param, 0);
    EXPECT_TRUE(boss->chased);
    EXPECT_EQ(boss->leftPod->mode, PatriotOptionTask::kIdle);
}

TEST_F(PatriotTest, DeathBurstsThePodsAndEndsTheAreaAfter120Frames) {
    PatriotTask* boss = SpawnBoss();
    StepUntil(boss, 3);
    boss->life = 0;
    Step();
    EXPECT_EQ(boss->state, 8);
    EXPECT_EQ(DefeatPoints, 3000);
    EXPECT_EQ(boss->leftPod->drawLayer, 0);
    EXPECT_FALSE(InHitList(boss->leftPod.get()));
    EXPECT_FALSE(InDrawList(boss->rightPod.get()));
    EXPECT_FALSE(InHitList(boss));
    // Three explosions per pod plus three of the boss at frame 0.
    EXPECT_EQ(Count(kTypeExplode), 9);
    Step(119);  // frames 1..119
    EXPECT_FALSE(boss->dead);
    EXPECT_EQ(AreaChangeRequest, 0);
    Step();  // frame 120
    EXPECT_TRUE(boss->dead);
    EXPECT_EQ(AreaChangeRequest, 1);
    ASSERT_EQ(Count(kTypeCircleEffect), 1);
    EXPECT_EQ(OfType(kTypeCircleEffect)[0]->x, static_cast<int>(boss->x + 32));
    EXPECT_EQ(DefeatPoints, 3000);
    EXPECT_PLAYED(Played("explode"), 1);
}

TEST_F(PatriotTest, PodsSitOppositeOnTheirArmsAndStopOnlyNearUpright) {
    PatriotOptionTask right(&map_, 200, 100, 0), left(&map_, 200, 100, 1);
    for (int i = 0; i < 28; ++i) {
        right.Update();
        left.Update();
    }
    EXPECT_EQ(right.mode, PatriotOptionTask::kIdle);
    EXPECT_NEAR(right.x, 200 + 56 - 12, 1e-9);
    EXPECT_NEAR(right.y, 100 - 12, 1e-9);
    EXPECT_NEAR(left.x, 200 - 56 - 12, 1e-9);
    EXPECT_TRUE(right.shotProof);
    EXPECT_TRUE(InHitList(&right));

    struct Case {
        double angle;
        bool stops;
    };
    const Case cases[] = {{1.54, true},  {1.60, true},  {-1.57, true},
                          {1.53, false}, {1.61, false}, {0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        PatriotOptionTask pod(&map_, 200, 100, 0);
        pod.angle = c.angle;
        pod.speedY = 0;
        pod.mode = PatriotOptionTask::kStopUpright;
        pod.Update();
        EXPECT_EQ(pod.mode, c.stops ? PatriotOptionTask::kIdle : PatriotOptionTask::kStopUpright);
        if (c.stops) {
            EXPECT_EQ(pod.angle, kPi / 2);
        }
    }
    // Spinning wraps the angle into -pi..pi; 100 frames make one turn.
    PatriotOptionTask pod(&map_, 200, 100, 0);
    pod.mode = PatriotOptionTask::kSpinRight;
    for (int i = 0; i < 100; ++i) {
        pod.Update();
        EXPECT_LE(std::fabs(pod.angle), kPi);
    }
    EXPECT_NEAR(pod.angle, kPi / 2, 1e-9);
}

}  // namespace
}  // namespace brennic
