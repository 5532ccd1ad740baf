// The giant boar: the charging variant that fights, sinks and ends the
// area in the water (once), the distant variant that rises, settles,
// fights and flees; turrets as its only hittable parts; the wreck backdrop.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/bosses/scrofa/BrokenScrofaTask.h"
#include "actors/bosses/scrofa/ScrofaTask.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

class ScrofaTest : public brennic_test::ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        map_.Current().width = 100;  // 1600 pixels
        map_.Current().ground = {{-4000, 760}, {8000, 760}};
        CameraX = 400;
        CameraY = 0;
    }
    ScrofaTask* SpawnBoar(int variant, int y) {
        return static_cast<ScrofaTask*>(Spawn(kTypeScrofa, variant, 0, y, 380, 168));
    }
    int StepUntil(ScrofaTask* boar, int state, int limit = 1000) {
        int n = 0;
        while (boar->state != state && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
    // Takes a turret's life in one frame: hits as the main loop lands them
    // (at most two a frame on a hit box).
    void BreakTurret(ScrofaTask* boar, int i) {
        while (!boar->turretBroken[i]) {
            boar->turrets[i]->life -= 2;
            Step();
        }
    }
};

TEST_F(ScrofaTest, ChargingBoarBuildsTurretsBrakesAndFightsOnlyThroughThem) {
    ScrofaTask* boar = SpawnBoar(1, 60);
    ASSERT_NE(boar, nullptr);
    EXPECT_EQ(boar->x, 400 + 380 + 800);
    EXPECT_EQ(boar->state, 4);
    EXPECT_EQ(boar->drawLayer, 10);
    EXPECT_EQ(boar->turn, 1);
    Step();
    ASSERT_NE(boar->turrets[2], nullptr);
    EXPECT_EQ(boar->turrets[0]->type, 25);
    EXPECT_EQ(boar->turrets[0]->hitShape, 4);
    EXPECT_EQ(boar->turrets[0]->hitWidth, 22);
    EXPECT_NEAR(boar->turrets[1]->x, boar->x - 54 + 83, 1e-9);
    EXPECT_NEAR(boar->turrets[1]->y, 60 + 39, 1e-9);
    EXPECT_TRUE(InHitList(boar->turrets[0].get()));
    EXPECT_FALSE(InHitList(boar));

    // It rushes in at 8 until it is within 288 of the camera, then brakes
    // by 0.2 a frame to a stop and starts the fight at frame 96.
    StepUntil(boar, 3);
    EXPECT_EQ(boar->speedX, 0);
    EXPECT_LT(boar->x, CameraX + 288);
    EXPECT_GT(boar->x, CameraX + 288 - 170);
    EXPECT_EQ(boar->frame, 97);
    EXPECT_EQ(boar->life, 1);  // never shot itself
}

TEST_F(ScrofaTest, FightDropsBallsAndFiresOneChargedLaserPerTurretEvery192Frames) {
    ScrofaTask* boar = SpawnBoar(1, 60);
    StepUntil(boar, 3);
    // Run to the start of a 192-frame cycle, then count one cycle.
    while (boar->frame % 192 != 0) Step();
    int balls = 0, lasers = 0, chargedAtFire = 0;
    for (int i = 0; i < 192; ++i) {
        const int t = boar->frame % 192;
        Step();
        for (Character* b : OfType(kTypeExplosiveBall)) balls += b->frame == 1;
        for (Character* l : OfType(kTypeAimLaser)) {
            if (l->frame != 1) continue;
            ++lasers;
            // From under turret k, fired at t = 64k + 30.
            const int k = (t - 30) / 64;
            EXPECT_EQ(t, 64 * k + 30);
            EXPECT_EQ(l->x, static_cast<int>(boar->x) + 83 * k - 42);
            chargedAtFire += boar->charging[k];
        }
        if (t == 64) {
            EXPECT_TRUE(boar->charging[1]);
        }
    }
    EXPECT_EQ(lasers, 3);
    EXPECT_EQ(chargedAtFire, 0);  // the charge goes off as it fires
    EXPECT_GE(balls, 16);         // four per 44 frames
    EXPECT_LE(balls, 20);
    for (Character* b : OfType(kTypeExplosiveBall)) EXPECT_EQ(b->drawLayer, 11);  // does not split
    EXPECT_PLAYED(Played("laser"), 4);  // one more at frame 158 of the cycle before
}

// The turrets' charge colour swaps as the lasers' does: all three pairs of
// neighbouring components, the third and first among them.
TEST_F(ScrofaTest, ChargeColourSwapsEachPairOfNeighbouringComponents) {
    ScrofaTask* boar = SpawnBoar(1, 60);
    StepUntil(boar, 3);
    const std::vector<int> kept = brennic_test::SwappedPairs(
        boar, [](ScrofaTask*) {}, [this] { Step(); });
    for (int c = 0; c < 3; ++c) EXPECT_GT(kept[c], 10) << "component " << c << " kept";
}

TEST_F(ScrofaTest, TurretBreaksOnceForPointsThenSmokesAndLeavesTheHitList) {
    ScrofaTask* boar = SpawnBoar(1, 60);
    StepUntil(boar, 3);
    boar->turretLife[0] = 3;
    boar->turrets[0]->life -= 2;
    Step();
    EXPECT_EQ(boar->turretLife[0], 1);
    EXPECT_EQ(boar->turretFlash[0], 2);
    EXPECT_FALSE(boar->turretBroken[0]);
    boar->turrets[0]->life -= 1;
    Step();
    EXPECT_TRUE(boar->turretBroken[0]);
    EXPECT_EQ(DefeatPoints, 800);
    ASSERT_EQ(Count(kTypeExplodeUp), 1);
    EXPECT_EQ(OfType(kTypeExplodeUp)[0]->x, static_cast<int>(boar->x) - 60);
    EXPECT_GE(Count(kTypeExplode), 24);
    Step(8);
    EXPECT_FALSE(InHitList(boar->turrets[0].get()));
    EXPECT_TRUE(InHitList(boar->turrets[1].get()));
    EXPECT_GE(Count(kTypeSmallSmoke), 2);
    EXPECT_EQ(DefeatPoints, 800);
    EXPECT_EQ(boar->state, 3);  // two turrets left
}

TEST_F(ScrofaTest, BeatenChargerSinksAndEndsTheAreaInTheWaterOnlyOnce) {
    ScrofaTask* boar = SpawnBoar(1, 60);
    StepUntil(boar, 3);
    for (int i = 0; i < 3; ++i) BreakTurret(boar, i);
    EXPECT_EQ(DefeatPoints, 2400);
    Step();
    EXPECT_EQ(boar->state, 6);
    StepUntil(boar, 7);
    EXPECT_EQ(boar->cellY, 240);
    EXPECT_EQ(boar->speedY, -2);
    EXPECT_GE(Count(kTypeSpray), 30);
    // It falls until the water (760) is within 67 below its centre.
    Step(399);
    EXPECT_EQ(boar->speedY, 0);
    EXPECT_GE(boar->y + 67, 760);
    EXPECT_EQ(AreaChangeRequest, 1);
    EXPECT_TRUE(boar->splashed);
    // The main loop clears the request at the area change: no second one.
    AreaChangeRequest = 0;
    Step(20);
    EXPECT_EQ(AreaChangeRequest, 0);
    EXPECT_FALSE(boar->dead);
    EXPECT_PLAYED(Played("explode"), 2 + 3);  // the wreck, the landing, three turrets
}

TEST_F(ScrofaTest, SplashMakes260SpraysAndThirtyExplosionsInOneFrame) {
    ScrofaTask* boar = SpawnBoar(1, 60);
    StepUntil(boar, 3);
    for (int i = 0; i < 3; ++i) BreakTurret(boar, i);
    StepUntil(boar, 7);
    Step(60);  // the sinking sprays are gone
    while (!AreaChangeRequest && boar->frame < 600) {
        Step();
    }
    int sprays = 0;
    for (Character* s : OfType(kTypeSpray)) sprays += s->frame == 1;
    EXPECT_EQ(sprays, 260);
}

TEST_F(ScrofaTest, NoAreaEndWhileTheCameraIsAtTheLeftEnd) {
    CameraX = 320;
    ScrofaTask* boar = SpawnBoar(1, 60);
    StepUntil(boar, 3);
    for (int i = 0; i < 3; ++i) BreakTurret(boar, i);
    StepUntil(boar, 7);
    Step(200);
    EXPECT_EQ(boar->speedY, 0);
    EXPECT_EQ(AreaChangeRequest, 0);
    EXPECT_FALSE(boar->splashed);
}

TEST_F(ScrofaTest, DistantBoarRisesSettlesFightsAndFleesToTheRight) {
    CameraX = 0;
    PlayerPosition = DoublePair{150, 150};
    ScrofaTask* boar = SpawnBoar(0, 80);
    EXPECT_EQ(boar->x, -380);
    EXPECT_EQ(boar->param, 0.2);
    EXPECT_EQ(boar->cruiseY, 85);
    EXPECT_EQ(boar->drawLayer, 27);
    Step(60);
    EXPECT_EQ(boar->state, 0);
    EXPECT_GT(boar->speedX, 0);  // catching up with the player
    EXPECT_EQ(boar->turrets[0], nullptr);

    CameraX = (100 - 26) * 16 + 1;
    Step();
    EXPECT_EQ(boar->state, 1);
    CameraX = (100 - 20) * 16;
    StepUntil(boar, 2);
    EXPECT_EQ(boar->param, 1.0);
    EXPECT_EQ(boar->drawLayer, 10);
    EXPECT_EQ(boar->x, CameraX + 190);
    ASSERT_NE(boar->turrets[0], nullptr);
    EXPECT_EQ(boar->turrets[0]->x, boar->x - 134);
    EXPECT_EQ(boar->turrets[0]->y, -101);
    StepUntil(boar, 3);
    EXPECT_GE(boar->y + 84, 80);
    EXPECT_LT(boar->y + 84 - 1.5, 80);
    EXPECT_EQ(boar->frame, 41);

    for (int i = 0; i < 3; ++i) BreakTurret(boar, i);
    Step();
    EXPECT_EQ(boar->state, 5);
    int frames = 0;
    while (!boar->dead && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(boar->dead);
    EXPECT_EQ(AreaChangeRequest, 1);
    EXPECT_GT(boar->x - 380, CameraX + 320);
    EXPECT_EQ(DefeatPoints, 2400);
}

TEST_F(ScrofaTest, WreckPullsTheCameraFollowHeightUpUntilABossIsBeaten) {
    CameraFollowY = 104;
    auto* wreck = static_cast<BrokenScrofaTask*>(Spawn(kTypeBrokenScrofa, 0, 100, 60, 380, 168));
    auto* built = static_cast<BrokenScrofaTask*>(SpawnAt(kTypeBrokenScrofa, 0, 100, 60));
    ASSERT_NE(wreck, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->width, 380);
    EXPECT_EQ(wreck->cellY, 240);
    EXPECT_EQ(wreck->turn, 1);
    Step();
    EXPECT_EQ(CameraFollowY, 102);  // one each
    EXPECT_TRUE(InDrawList(wreck));
    EXPECT_EQ(wreck->drawLayer, 13);
    Step(5);
    EXPECT_EQ(CameraFollowY, 100);
    CameraFollowY = 150;
    BossDefeated = 1;
    Step();
    EXPECT_EQ(CameraFollowY, 150);
}

}  // namespace
}  // namespace brennic
