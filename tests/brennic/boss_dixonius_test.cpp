// The Dixonius boss on a flat test map whose arena is the last screen of a
// 100-tile area (camera x 1280, camera y 0): the entrance's gate and
// shutters, the core's entrance, first phase, death, break-up and the stage
// result it leaves, the cannon bullets, and the legs' steps, walls and
// break-up.
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "actor_fixture.h"
#include "actors/bosses/BossShatterTask.h"
#include "actors/bosses/dixonius/DixoniusBulletTask.h"
#include "actors/bosses/dixonius/DixoniusCoreTask.h"
#include "actors/bosses/dixonius/DixoniusLegTask.h"
#include "actors/effects/FallingObjectTask.h"
#include "engine/Setting.h"
#include "engine/TypeIds.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;
using brennic_test::Filter;

constexpr int kArenaX = 1280;

class DixoniusTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        map_.Current().width = 100;
        map_.Current().height = 15;
        CameraX = kArenaX;
        PlayerPosition = DoublePair{kArenaX + 150.0, 188.0};
    }

    DixoniusCoreTask* SpawnCore() {
        return static_cast<DixoniusCoreTask*>(
            Spawn(kTypeDixoniusCore, 0, CameraX + 160, 120, 32, 32));
    }
    // Steps until done() holds, at most max frames; the frames it took.
    int StepUntil(const std::function<bool()>& done, int max) {
        for (int f = 0; f < max; ++f) {
            if (done()) return f;
            Step();
        }
        return done() ? max : -1;
    }
    // A core through its 600-frame entrance, in the first frame of the
    // first phase.
    DixoniusCoreTask* CoreInFirstPhase() {
        DixoniusCoreTask* core = SpawnCore();
        Step(601);
        return core;
    }
    // Entries of the hit list that belong to the boss (core and hit parts).
    static int BossHits() {
        int n = 0;
        for (int i = 0; i < HitList.count; ++i)
            n += HitList[i]->type == kTypeDixoniusCore || HitList[i]->type == kTypeHitBox;
        return n;
    }
    // A core in the first frame of its second phase (body upright).
    DixoniusCoreTask* CoreInSecondPhase() {
        DixoniusCoreTask* core = CoreInFirstPhase();
        core->life = 2000;
        StepUntil([&] { return core->state == 6; }, 400);
        return core;
    }
    int LogCount(const std::string& prefix) {
        return static_cast<int>(Filter(kit_->LogOps(), {prefix}).size());
    }
};

// ------------------------------------------------------------- entrance

TEST_F(DixoniusTest, EntranceOpensAtTheRightEndAndCreatesTheCoreThenCloses) {
    Character* gate = Spawn(kTypeBossShatter, 0, kArenaX, 0, 48, 240);
    ASSERT_NE(gate, nullptr);
    auto* entrance = static_cast<BossShatterTask*>(gate);
    CameraX = kArenaX - 1;  // one pixel short of the end
    Step(10);
    EXPECT_EQ(entrance->gateBars, 0);
    EXPECT_TRUE(InDrawList(entrance));
    EXPECT_FALSE(InHitList(entrance));

    CameraX = kArenaX;
    Step(12);
    EXPECT_EQ(entrance->gateBars, 12);
    EXPECT_EQ(entrance->upperShutter, 28);
    Step(28);
    EXPECT_EQ(entrance->upperShutter, 0);
    EXPECT_EQ(entrance->lowerShutter, 28);
    Step(28);
    EXPECT_EQ(entrance->lowerShutter, 0);
    EXPECT_EQ(Count(kTypeDixoniusCore), 0);
    Step();  // the 69th frame at the end brings the core
    ASSERT_EQ(Count(kTypeDixoniusCore), 1);
    EXPECT_DOUBLE_EQ(OfType(kTypeDixoniusCore)[0]->x, kArenaX + 160);
    EXPECT_EQ(entrance->state, 1);

    // The shutters close again 330 frames later, one slat a frame.
    Step(329);
    EXPECT_EQ(entrance->upperShutter, 0);
    Step(28);
    EXPECT_EQ(entrance->upperShutter, 28);
    EXPECT_EQ(entrance->lowerShutter, 28);
    Step(5);
    EXPECT_EQ(entrance->upperShutter, 28);

    const std::vector<std::string> ops = kit_->LogOps();
    EXPECT_EQ(Filter(ops, {"pxtone_Tune_Fadeout 1200"}).size(), 1u);
    // Gate: the odd bars (6); shutters: the odd slats while opening
    // (14 + 14) and the odd lower values while closing (14).
    EXPECT_EQ(Filter(ops, {"PlaySoundMem ./data/se/hit3.ogg"}).size(), 48u);
}

// ----------------------------------------------------------------- core

TEST_F(DixoniusTest, CoreEntranceStepsDownBetweenTheWallsAndStartsTheFirstPhase) {
    DixoniusCoreTask* core = SpawnCore();
    ASSERT_NE(core, nullptr);
    Step();
    ASSERT_NE(core->legs[0], nullptr);
    ASSERT_NE(core->legs[1], nullptr);
    EXPECT_EQ(core->legs[0]->side, 0);
    EXPECT_EQ(core->legs[1]->side, 1);
    // Core, four shell segments, two shell balls and five parts per leg;
    // the beam parts join only while the beam fires.
    EXPECT_EQ(BossHits(), 1 + 6 + 10);
    EXPECT_DOUBLE_EQ(core->y, -148.0);

    Step(570);  // t 570: the fireball spray starts
    EXPECT_EQ(Count(kTypeSmallFireBall), 0);
    EXPECT_EQ(core->fireMode, 1);
    Step();  // t 571 fires from both muzzles
    EXPECT_EQ(Count(kTypeSmallFireBall), 2);
    Step(29);
    EXPECT_EQ(core->state, 4);
    EXPECT_EQ(core->frame, 0);
    // It hangs between the side walls, its middle in the arena's middle.
    EXPECT_NEAR(core->x, kArenaX + 160, 1e-6);
    EXPECT_GT(core->y, 40.0);
    EXPECT_LT(core->y, 80.0);
    for (const DixoniusLegTask* leg : brennic_test::RawSlots(core->legs)) {
        for (double fx : {leg->foot1[0], leg->foot2[0]}) {
            EXPECT_GE(fx, kArenaX + 48 - 1e-6);
            EXPECT_LE(fx, kArenaX + 272 + 1e-6);
        }
    }
    // Nine flex steps; only the pivot leg's end of a step sounds.
    EXPECT_PLAYED(Played("bound"), 9);
}

TEST_F(DixoniusTest, FirstPhaseVolleyBeamAndLifeCheckedOnlyWhileAiming) {
    DixoniusCoreTask* core = CoreInFirstPhase();
    ASSERT_EQ(core->state, 4);
    // Three turns of the core cell (8 steps every third frame) arm the
    // volley at t 69; the twin lasers leave at its counter 30, t 100.
    Step(100);
    EXPECT_EQ(core->turn, 1);
    EXPECT_EQ(Count(kTypeAimLaser), 0);
    Step();
    EXPECT_EQ(Count(kTypeAimLaser), 2);
    EXPECT_EQ(core->muzzleGlow[0], 0);

    Step(49);  // t 150
    EXPECT_EQ(core->beamMode, 1);
    Step();
    EXPECT_EQ(core->beamMode, 2);
    Step(35);
    EXPECT_EQ(core->beamMode, 2);
    Step();  // t 186: the beam fires and its three parts hurt
    EXPECT_EQ(core->beamMode, 3);
    EXPECT_EQ(BossHits(), 1 + 6 + 3 + 10);

    // Damage while the beam fires is only looked at when it aims again.
    core->life = 2000;
    Step(53);  // t 239
    EXPECT_EQ(core->state, 4);
    Step();  // t 240: aiming
    EXPECT_EQ(core->state, 5);
    EXPECT_EQ(core->beamMode, 0);
    Step(80);
    EXPECT_EQ(core->state, 2);
    EXPECT_EQ(core->nextState, 6);
    Step(87);
    EXPECT_EQ(core->state, 6);
    // The cartwheel turned the body upright.
    EXPECT_NEAR(std::fabs(core->shellAngle), M_PI / 2, 1e-6);
}

TEST_F(DixoniusTest, GlowColoursAreSwappedAsWholeValues) {
    DixoniusCoreTask* core = SpawnCore();
    bool changed = false;
    for (int f = 0; f < 40; ++f) {
        Step();
        const std::multiset<int> seen(core->glowColor, core->glowColor + 3);
        EXPECT_EQ(seen, (std::multiset<int>{231, 99, 165}));
        changed = changed || core->glowColor[0] != 231;
    }
    EXPECT_TRUE(changed);
}

TEST_F(DixoniusTest, SideCannonsFireOppositeWaysAndStopWhenTheCoreDies) {
    DixoniusCoreTask* core = CoreInSecondPhase();
    ASSERT_EQ(core->state, 6);
    if (core->frame % 2 != 0) Step();
    for (Character* t : OfType(kTypeDixoniusBullet)) t->dead = 1;
    Step(2);
    ASSERT_EQ(Count(kTypeDixoniusBullet), 0);
    core->sideCannon[0] = core->sideCannon[1] = 2;
    Step();  // even t
    const auto bullets = OfType(kTypeDixoniusBullet);
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_NEAR(bullets[0]->value, -bullets[1]->value, 0.1);
    EXPECT_NEAR(bullets[0]->speedX, -bullets[1]->speedX, 0.1);
    Step();  // odd t: none
    EXPECT_EQ(Count(kTypeDixoniusBullet), 2);
    Step();
    EXPECT_EQ(Count(kTypeDixoniusBullet), 4);
    core->life = 0;
    Step(4);
    EXPECT_EQ(core->sideCannon[0], 0);
    EXPECT_EQ(core->sideCannon[1], 0);
    int live = 0;
    for (Character* b : OfType(kTypeDixoniusBullet)) live += b->life > 0;
    EXPECT_EQ(live, 0);  // BossDefeated makes every bullet bounce away
}

TEST_F(DixoniusTest, DefeatScoresBreaksUpAndEndsTheStageWithTheResult) {
    TimeBonus = 4321;
    DixoniusCoreTask* core = CoreInSecondPhase();
    ASSERT_EQ(core->state, 6);
    core->life = 0;  // as if shot down in the second phase
    Step();
    EXPECT_EQ(BossDefeated, 1);
    EXPECT_EQ(DefeatPoints, 10000);
    EXPECT_EQ(AreaTimePoints[2], 4321);
    EXPECT_EQ(TimeBonus, 0);
    EXPECT_EQ(core->state, 12);
    Step();
    EXPECT_EQ(BossHits(), 0);  // neither the core nor any part hurts now
    Step(5);
    EXPECT_EQ(DefeatPoints, 10000);  // counted once

    ASSERT_GE(StepUntil([&] { return core->state == 13; }, 300), 0);
    for (const FallingObjectTask* piece : brennic_test::RawSlots(core->shellPieces))
        EXPECT_NE(piece, nullptr);
    EXPECT_TRUE(core->legs[0]->HasPieces());
    EXPECT_TRUE(core->legs[1]->HasPieces());
    // Thrown, it bounces and rolls to rest on the floor at 208.
    ASSERT_GE(StepUntil([&] { return core->state == 14; }, 1000), 0);
    EXPECT_DOUBLE_EQ(core->y, 192.0);
    EXPECT_GT(core->x, kArenaX + 48);
    EXPECT_LT(core->x, kArenaX + 272);
    Step(60);
    EXPECT_EQ(core->drawLayer, 13);
    Step();  // t 61: the core vanishes
    EXPECT_EQ(core->drawLayer, 0);
    Step(58);
    EXPECT_EQ(Count(kTypeStageResult), 0);
    Step();  // t 120
    EXPECT_EQ(core->dead, 1);
    ASSERT_EQ(Count(kTypeStageResult), 1);

    // The stage result counts the boss's points in and moves to stage 2.
    ASSERT_GE(StepUntil([] { return ExitReason != 0; }, 6000), 0);
    EXPECT_EQ(ExitReason, kExitNextStage);
    EXPECT_EQ(StageNumber, 2);
    EXPECT_GE(Score, 10000 + 4321);
    // The boss tune stopped at the defeat.
    EXPECT_GE(LogCount("pxtone_Tune_Stop"), 1);
}

// -------------------------------------------------------------- bullets

TEST_F(DixoniusTest, BulletFliesFourPixelsAFrameInItsDirection) {
    struct Case {
        int direction;
        double vx, vy;
    };
    const Case cases[] = {{0, 0, -4}, {90, 4, 0}, {180, 0, 4}, {270, -4, 0}};
    for (const Case& c : cases) {
        Character* b = SpawnAt(kTypeDixoniusBullet, c.direction, kArenaX + 160, 120);
        ASSERT_NE(b, nullptr);
        EXPECT_DOUBLE_EQ(b->x, kArenaX + 148);
        EXPECT_DOUBLE_EQ(b->y, 108);
        Step();
        EXPECT_NEAR(b->x - (kArenaX + 148), c.vx, 1e-9) << c.direction;
        EXPECT_NEAR(b->y - 108, c.vy, 1e-9) << c.direction;
        EXPECT_TRUE(InHitList(b));
        EXPECT_EQ(b->drawLayer, 11);
        b->dead = 1;
        Step();
    }
}

TEST_F(DixoniusTest, BulletBouncesOnceAtTheWallAndShrinksAwayInEightFrames) {
    auto* b =
        static_cast<DixoniusBulletTask*>(SpawnAt(kTypeDixoniusBullet, 90, kArenaX + 250, 120));
    ASSERT_NE(b, nullptr);
    Step(5);  // x + 16 reaches the right wall on the fifth frame
    EXPECT_EQ(b->life, 0);
    EXPECT_GE(b->direction, 90 + 50);
    EXPECT_LE(b->direction, 90 + 310);
    const int bounced = b->direction;
    EXPECT_EQ(b->width, 21);
    Step(6);
    EXPECT_EQ(b->direction, bounced);  // never a second bounce
    EXPECT_EQ(b->dead, 0);
    Step();
    EXPECT_EQ(b->dead, 1);
    EXPECT_FALSE(InHitList(b));
    EXPECT_TRUE(InDrawList(b));
}

TEST_F(DixoniusTest, BulletShotDownBounces) {
    auto* b = static_cast<DixoniusBulletTask*>(SpawnAt(kTypeDixoniusBullet, 0, kArenaX + 160, 150));
    Step();
    b->life -= 3;  // three player shots
    Step();
    EXPECT_NE(b->direction, 0);
    EXPECT_EQ(b->width, 21);
}

// ----------------------------------------------------------------- legs

TEST_F(DixoniusTest, FlexStepTurnsAboutThePlantedFootForFortyFrames) {
    DixoniusLegTask leg(&map_, kArenaX + 80);
    leg.Update();
    leg.mode = DixoniusLegTask::kFlexLower;
    // The left leg's lower foot is foot 2.
    const double foot[2] = {leg.foot2[0], leg.foot2[1]};
    const double knee[2] = {leg.knee2[0], leg.knee2[1]};
    const double joint[2] = {leg.joint[0], leg.joint[1]};
    for (int f = 0; f < 39; ++f) {
        leg.Update();
        EXPECT_EQ(leg.plantedFoot, 2);
        EXPECT_NEAR(leg.foot2[0], foot[0], 1e-9);
        EXPECT_NEAR(leg.foot2[1], foot[1], 1e-9);
        EXPECT_NEAR(leg.knee2[0], knee[0], 1e-9);
        EXPECT_NEAR(leg.knee2[1], knee[1], 1e-9);
    }
    leg.Update();
    EXPECT_EQ(leg.mode, DixoniusLegTask::kRest);
    EXPECT_EQ(leg.plantedFoot, 0);
    // The joint swung 120 degrees about the knee, down and toward the middle.
    EXPECT_GT(leg.joint[1], joint[1] + 30);
    EXPECT_NEAR(std::hypot(leg.joint[0] - knee[0], leg.joint[1] - knee[1]), 24.0, 1e-9);
    EXPECT_DOUBLE_EQ(leg.x, leg.joint[0]);
}

TEST_F(DixoniusTest, ArenaWallShiftIsSetByTheFootTestedLast) {
    DixoniusLegTask leg(&map_, kArenaX + 300);
    leg.thighAngle2 -= M_PI / 3;  // foot 2 now reaches 12 pixels further right
    leg.Update();
    EXPECT_NEAR(leg.foot2[0], kArenaX + 272, 1e-9);
    EXPECT_NEAR(leg.foot1[0], kArenaX + 260, 1e-9);
    EXPECT_NEAR(leg.hip[0], leg.joint[0] - 16, 1e-9);
}

TEST_F(DixoniusTest, LegHitPartsLeaveTheHitListOnceTheBossIsDefeated) {
    DixoniusLegTask leg(&map_, kArenaX + 80);
    Step();
    leg.Update();
    EXPECT_EQ(BossHits(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(leg.hitParts[i], nullptr);
        EXPECT_EQ(leg.hitParts[i]->shotProof, 1);
    }
    EXPECT_EQ(leg.hitParts[5], nullptr);
    // The circle sits 3 pixels from the joint toward the hip.
    EXPECT_NEAR(leg.hitParts[4]->x, leg.joint[0] + 3, 1e-9);
    EXPECT_EQ(leg.hitParts[4]->hitWidth, 10);
    BossDefeated = 1;
    Step();
    leg.Update();
    EXPECT_EQ(BossHits(), 0);
}

TEST_F(DixoniusTest, LegBreaksUpIntoFivePiecesWhichStopBelowTheScreen) {
    DixoniusLegTask leg(&map_, kArenaX + 80);
    leg.pivotLeg = 1;  // not the pivot: it breaks at its frame 160
    leg.mode = DixoniusLegTask::kBreakUp;
    for (int f = 0; f < 160; ++f) leg.Update();
    EXPECT_FALSE(leg.HasPieces());
    const int explosions = Count(kTypeExplode);
    EXPECT_EQ(explosions, 20);  // every eighth frame, 0 to 152
    leg.Update();
    ASSERT_TRUE(leg.HasPieces());
    for (int i = 0; i < 5; ++i) EXPECT_NE(leg.pieces[i], nullptr);
    EXPECT_EQ(leg.pieces[5], nullptr);
    EXPECT_EQ(Count(kTypeCircleEffect), 1);
    leg.Update();
    EXPECT_EQ(Count(kTypeExplode), explosions);
    leg.pieces[0]->y = 400;
    leg.Update();
    EXPECT_DOUBLE_EQ(leg.pieces[0]->y, 400);
    EXPECT_PLAYED(Played("explode"), 1);
}

}  // namespace
}  // namespace brennic
