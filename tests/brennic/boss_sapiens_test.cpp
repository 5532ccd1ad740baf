// The final boss: waking, the hands' slams, hit boxes, crack, finger shots
// and destruction, the floor pull, the eye shots, the opening of the face,
// the defeat with its stage result, the dialogue and the collapse.
#include <cmath>
#include <set>

#include "actor_fixture.h"
#include "actors/bosses/sapiens/SapiensHandTask.h"
#include "actors/bosses/sapiens/SapiensTask.h"
#include "actors/effects/FallingObjectTask.h"
#include "actors/effects/GlyphMessageTask.h"
#include "engine/Input.h"
#include "engine/TypeIds.h"
#include "test_math.h"

namespace brennic {
namespace {

using brennic_test::ActorWorld;

using test_common::kPi;

class SapiensTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        map_.stageNumber = 5;
        SetFloor(240);
    }
    // The elevator floor under the whole arena.
    void SetFloor(int y) { map_.Current().ground = {{-4000, y}, {8000, y}}; }

    SapiensTask* SpawnBoss() {
        return static_cast<SapiensTask*>(Spawn(kTypeSapiens, 0, 32, 0, 256, 304));
    }
    // The boss with its hands, woken and armed, at the first frame of its
    // first cycle.
    SapiensTask* BossInCycle() {
        SapiensTask* boss = SpawnBoss();
        Step();
        StageSignals[6] = 1.0;
        for (int i = 0; i < 600 && boss->state < 3; ++i) Step();
        return boss;
    }
    static void HitBox(OnlyCollisionTask* box, int hits) { box->life -= hits; }
};

TEST_F(SapiensTest, WaitsWithItsHandsThenWakes) {
    SapiensTask* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->life, 800);
    EXPECT_EQ(boss->hitShape, 8);
    EXPECT_EQ(boss->hitX, 128);
    EXPECT_EQ(boss->hitY, 55);
    EXPECT_EQ(boss->hitWidth, 20);
    EXPECT_EQ(boss->drawLayer, 17);
    CameraY = 120;
    Step(3);
    EXPECT_EQ(boss->state, 0);
    EXPECT_EQ(boss->y, 120 * 4 / 12 + 24);
    ASSERT_NE(boss->hands[0], nullptr);
    ASSERT_NE(boss->hands[1], nullptr);
    EXPECT_EQ(boss->hands[0]->side, 0);
    EXPECT_EQ(boss->hands[0]->pivotX, 48.0);
    EXPECT_EQ(boss->hands[0]->angle, -kPi / 4);
    EXPECT_EQ(boss->hands[1]->side, 1);
    EXPECT_EQ(boss->hands[1]->pivotX, 273.0);
    EXPECT_EQ(boss->hands[1]->angle, kPi / 4);
    EXPECT_FALSE(InHitList(boss));

    TimeBonus = 1000;
    StageSignals[6] = 1.0;
    Step();
    EXPECT_EQ(boss->state, 1);
    Step(79);  // the face steps at frames 65, 70, 75 and 80
    EXPECT_EQ(boss->state, 1);
    EXPECT_EQ(boss->faceX, 224);
    Step();
    EXPECT_EQ(boss->state, 2);
    EXPECT_EQ(boss->faceX, 176);
    EXPECT_EQ(boss->brightness, 176);
    EXPECT_EQ(boss->hands[0]->brightness, 255);
    EXPECT_EQ(TimeBonus, 73000);
}

TEST_F(SapiensTest, HandsRiseSlamArmedAndPushTheFloor) {
    SapiensTask* boss = SpawnBoss();
    Step();
    StageSignals[6] = 1.0;
    for (int i = 0; i < 200 && boss->state < 2; ++i) Step();
    Step(120);  // frame 120: both hands rise
    SapiensHandTask* left = boss->hands[0].get();
    EXPECT_EQ(left->handState, kHandRise);
    EXPECT_FALSE(InHitList(left->boxes[0].get()));
    for (int i = 0; i < 200 && left->handState == kHandRise; ++i) Step();
    EXPECT_EQ(left->pivotY, 96.0);
    EXPECT_EQ(left->angle, 0.0);
    EXPECT_EQ(left->pivotX, 64.0);  // drifted home
    for (int i = 0; i < 200 && boss->state < 3; ++i) Step();
    ASSERT_EQ(boss->state, 3);
    EXPECT_EQ(left->armed, 1);
    EXPECT_EQ(left->handState, kHandSlam);
    EXPECT_EQ(left->pivotSpeedY, -4.0);  // a short lift first
    Step();
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(InHitList(left->boxes[b].get())) << b;
    // The palm reaches the floor at pivot y 208 and pushes it down by its
    // sinking depth.
    double pushed = 0.0;
    for (int i = 0; i < 60 && left->handState == kHandSlam; ++i) {
        StageSignals[5] = 0.0;
        Step();
        if (StageSignals[5] > pushed) pushed = StageSignals[5];
    }
    EXPECT_EQ(left->handState, kHandIdle);
    EXPECT_EQ(left->pivotY, 288.0);
    EXPECT_EQ(pushed, 288.0 + 32 - 240);
    EXPECT_PLAYED(Played("quake"), 2);
}

TEST_F(SapiensTest, HandTakesAtMostThreePointsAFrameFromItsBoxes) {
    SapiensTask* boss = BossInCycle();
    SapiensHandTask* right = boss->hands[1].get();
    const int before = right->life;
    for (OnlyCollisionTask* box : brennic_test::RawSlots(right->boxes)) HitBox(box, 2);
    Step();
    EXPECT_EQ(right->life, before - 2);  // the first box's two hits fill the frame
    HitBox(right->boxes[0].get(), 1);
    HitBox(right->boxes[1].get(), 2);
    HitBox(right->boxes[2].get(), 2);
    Step();
    EXPECT_EQ(right->life, before - 2 - 3);
}

TEST_F(SapiensTest, HandCracksOnceAtSixteenHundred) {
    SapiensTask* boss = BossInCycle();
    SapiensHandTask* left = boss->hands[0].get();
    left->life = 1601;
    left->previousLife = 1601;
    Step();
    HitBox(left->boxes[0].get(), 1);
    Step();
    EXPECT_EQ(left->life, 1600);
    EXPECT_EQ(left->cracked, 0);
    Step(79);
    EXPECT_EQ(left->cracked, 0);
    const int explosions = Count(kTypeExplode);
    Step();
    EXPECT_EQ(left->cracked, 1);
    EXPECT_EQ(left->cellX, 112);
    EXPECT_EQ(Count(kTypeExplode) - explosions, 12);
    HitBox(left->boxes[0].get(), 2);
    Step(100);
    EXPECT_EQ(left->cellX, 112);
}

TEST_F(SapiensTest, CrackedHandFiresFourRowsOfFlashBulletsWithAGap) {
    SapiensTask* boss = SpawnBoss();
    Step();
    SapiensHandTask* hand = boss->hands[1].get();
    hand->cracked = 1;
    hand->cellX = 112;
    hand->pivotY = 96;
    hand->angle = 0;
    hand->handState = kHandFingerStart;
    std::vector<int> rows;
    int frames = 0;
    while (frames < 600) {
        const int before = Count(kTypeFlashBullet);
        Step();
        ++frames;
        const int made = Count(kTypeFlashBullet) - before;
        if (made > 0) rows.push_back(made);
        if (hand->handState == kHandIdle) break;
    }
    EXPECT_EQ(hand->handState, kHandIdle);
    EXPECT_EQ(rows, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(hand->pivotX, 256.0);  // the last column
    EXPECT_EQ(hand->targetsShown, 0);
    // Each row is three of the four columns under the fingers.
    for (Character* b : OfType(kTypeFlashBullet)) {
        const int column = static_cast<int>(b->x) + 36;
        bool under = false;
        for (int target : {128, 192, 256})
            under = under ||
                    (column - target >= 0 && column - target <= 48 && (column - target) % 16 == 0);
        EXPECT_TRUE(under) << b->x;
        EXPECT_GE(b->y, 96 + 26);
    }
    EXPECT_PLAYED(Played("flash"), 4);
}

TEST_F(SapiensTest, DestroyedHandBurstsIntoSixPiecesAfterAHundredFrames) {
    SapiensTask* boss = BossInCycle();
    SapiensHandTask* left = boss->hands[0].get();
    left->life = 0;
    Step(2);  // a fast slam finishes first
    for (int i = 0; i < 40 && left->life > -100; ++i) Step();
    ASSERT_EQ(left->life, -100);
    EXPECT_FALSE(InHitList(left->boxes[0].get()));
    for (int i = 0; i < 98; ++i) Step();
    EXPECT_EQ(Count(kTypeCircleEffect), 0);
    EXPECT_EQ(left->pieces[0], nullptr);
    Step();
    EXPECT_EQ(left->handState, kHandDestroyed);
    EXPECT_EQ(left->drawLayer, 0);
    EXPECT_EQ(Count(kTypeCircleEffect), 1);
    for (FallingObjectTask* piece : brennic_test::RawSlots(left->pieces)) ASSERT_NE(piece, nullptr);
    EXPECT_EQ(left->pieces[0]->width, 96);
    EXPECT_EQ(left->pieces[0]->drawLayer, 13);
    EXPECT_LT(left->pieces[0]->speedX, 0.0);  // the left palm flies left
    EXPECT_EQ(left->pieces[5]->height, 14);
    Step();
    EXPECT_TRUE(InDrawList(left->pieces[1].get()));
    for (int layer = 1; layer < kDrawLayerCount; ++layer) {  // layer 0 is never drawn
        for (int i = 0; i < DrawList[layer].count; ++i) EXPECT_NE(DrawList[layer][i], left);
    }
}

TEST_F(SapiensTest, BodyPullsTheFloorBackBeforeTheNextChoice) {
    SapiensTask* boss = BossInCycle();
    SetFloor(260);
    for (int i = 0; i < 660; ++i) Step();
    int pulls = 0;
    for (int i = 0; i < 20; ++i) {
        StageSignals[5] = 0.0;
        Step();
        if (StageSignals[5] == -1.0) ++pulls;
    }
    EXPECT_EQ(pulls, 10);  // every second frame
    EXPECT_EQ(boss->state, 3);
    SetFloor(240);
    Step();
    EXPECT_EQ(boss->state, 4);
    EXPECT_EQ(boss->eyeFire, 0);
}

// Steps the boss until its next update is the one at frame counter f of
// the state it is in now, then runs that update.
#define RUN_FRAME(boss, f)                                                                \
    do {                                                                                  \
        const int state_ = static_cast<int>((boss)->state);                               \
        for (int i_ = 0; i_ < 2000 && (boss)->frame < (f); ++i_) {                        \
            Step();                                                                       \
            ASSERT_EQ(static_cast<int>((boss)->state), state_) << "before frame " << (f); \
        }                                                                                 \
        ASSERT_EQ((boss)->frame, (f));                                                    \
        Step();                                                                           \
    } while (0)

// The middle of the fight, stepped through from the first cycle: the choice
// (4), the finger shots of the cracked hand (5), the second cycle (6), the
// choice again, the cracked hand destroyed during its fingers, and the last
// hand (7) until both are gone and the face opens (8).
TEST_F(SapiensTest, MiddleOfTheFightChoosesFiresFingersCyclesAgainAndFightsTheLastHand) {
    SapiensTask* boss = BossInCycle();
    ASSERT_EQ(static_cast<int>(boss->state), 3);
    SapiensHandTask* left = boss->hands[0].get();
    SapiensHandTask* right = boss->hands[1].get();
    // The left hand cracks: hit down to 1600, then its 80-frame animation.
    left->life = left->previousLife = 1601;
    HitBox(left->boxes[0].get(), 1);
    Step(81);
    ASSERT_EQ(left->cracked, 1);
    for (int i = 0; i < 1000 && boss->state == 3; ++i) Step();
    ASSERT_EQ(static_cast<int>(boss->state), 4);
    EXPECT_TRUE(left->Idle());
    EXPECT_TRUE(right->Idle());

    // 4: at frame 40 the uncracked right hand is chosen and slams.
    RUN_FRAME(boss, 39);
    EXPECT_EQ(static_cast<int>(boss->state), 4);
    Step();
    ASSERT_EQ(static_cast<int>(boss->state), 5);
    EXPECT_EQ(boss->chosenHand, 1);
    EXPECT_EQ(right->handState, kHandSlam);
    EXPECT_EQ(left->handState, kHandIdle);

    // 5: the cracked hand's finger shots from frame 40, the eyes from 60;
    // the second cycle once it is idle again.
    RUN_FRAME(boss, 40);
    EXPECT_NE(left->handState, kHandIdle);
    EXPECT_EQ(boss->eyeFire, 0);
    StageSignals[4] = 1.0;
    RUN_FRAME(boss, 60);
    EXPECT_EQ(boss->eyeFire, 2);
    EXPECT_EQ(StageSignals[4], 0.0);
    std::vector<int> rows;
    for (int i = 0; i < 1000 && boss->state == 5; ++i) {
        const int before = Count(kTypeFlashBullet);
        Step();
        if (Count(kTypeFlashBullet) > before) rows.push_back(Count(kTypeFlashBullet) - before);
    }
    ASSERT_EQ(static_cast<int>(boss->state), 6);
    EXPECT_TRUE(left->Idle());
    EXPECT_EQ(rows, (std::vector<int>{3, 3, 3, 3}));

    // 6: the second cycle's timeline.
    RUN_FRAME(boss, 2);
    EXPECT_EQ(left->handState, kHandSlam);
    RUN_FRAME(boss, 50);
    EXPECT_EQ(right->handState, kHandChase);
    const int mouths = Count(kTypeSapiensWhiteBulletEffect);
    RUN_FRAME(boss, 140);
    EXPECT_EQ(boss->faceX, 224);
    EXPECT_EQ(Count(kTypeSapiensWhiteBulletEffect), mouths + 1);
    StageSignals[4] = 0.0;
    RUN_FRAME(boss, 340);
    EXPECT_EQ(std::fabs(StageSignals[4]), 1.0);
    RUN_FRAME(boss, 440);
    EXPECT_EQ(boss->faceMode, 2);
    RUN_FRAME(boss, 500);
    EXPECT_EQ(right->handState, kHandReturn);
    RUN_FRAME(boss, 540);
    EXPECT_EQ(left->handState, kHandReturn);
    RUN_FRAME(boss, 559);
    Step();  // frame 560: the floor is up, so the next choice comes at once
    ASSERT_EQ(static_cast<int>(boss->state), 4);
    EXPECT_EQ(boss->eyeFire, 0);
    EXPECT_TRUE(left->Idle());
    EXPECT_TRUE(right->Idle());

    // 4 again: the choice turns to the left hand, which is cracked, so the
    // right one slams once more and the left one fires.
    RUN_FRAME(boss, 40);
    ASSERT_EQ(static_cast<int>(boss->state), 5);
    EXPECT_EQ(boss->chosenHand, 1);
    RUN_FRAME(boss, 45);
    left->life = 0;  // destroyed during its fingers
    RUN_FRAME(boss, 60);
    EXPECT_EQ(static_cast<int>(boss->state), 5);
    Step();
    ASSERT_EQ(static_cast<int>(boss->state), 7);

    // 7: the last hand returns at 70 and slams again at 270.
    RUN_FRAME(boss, 1);
    EXPECT_EQ(std::fabs(StageSignals[4]), 1.0);
    RUN_FRAME(boss, 70);
    EXPECT_EQ(right->handState, kHandReturn);
    RUN_FRAME(boss, 270);
    EXPECT_EQ(right->handState, kHandSlam);
    EXPECT_EQ(static_cast<int>(boss->state), 7);
    right->life = 0;
    int frames = 0;
    while (boss->state == 7 && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(static_cast<int>(boss->state), 8);
    EXPECT_EQ(boss->eyeFire, 0);
    EXPECT_EQ(StageSignals[4], 0.0);
    EXPECT_LE(right->pivotSpeedY, 2.0);
}

TEST_F(SapiensTest, EyesFireFansOfFiveAtThePlayer) {
    SapiensTask* boss = BossInCycle();
    boss->eyeFire = 2;
    boss->state = 11;  // holds still
    while (boss->frame % 24 != 0) Step();
    const int before = Count(kTypeSmallFireBall);
    Step();
    EXPECT_EQ(Count(kTypeSmallFireBall) - before, 5);
    Step(11);
    EXPECT_EQ(Count(kTypeSmallFireBall) - before, 5);
    Step();
    EXPECT_EQ(Count(kTypeSmallFireBall) - before, 10);
    EXPECT_EQ(boss->eyeRecords[0].x, 32 + 85);
    EXPECT_EQ(boss->eyeRecords[1].x, 32 + 157);
    EXPECT_EQ(boss->eyeRecords[1].y, static_cast<int>(boss->y) + 77);
}

TEST_F(SapiensTest, BodyIsOutOfReachUntilItsFaceOpens) {
    SapiensTask* boss = BossInCycle();
    EXPECT_FALSE(InHitList(boss));
    for (SapiensHandTask* hand : brennic_test::RawSlots(boss->hands)) hand->life = -100;
    boss->state = 7;
    boss->frame = 70;
    Step(2);
    EXPECT_EQ(boss->state, 8);
    EXPECT_FALSE(InHitList(boss));
    int frames = 0;
    while (!boss->vulnerable && frames < 200) {
        Step();
        ++frames;
    }
    ASSERT_EQ(boss->vulnerable, 1);
    Step();
    EXPECT_TRUE(InHitList(boss));
    for (int i = 0; i < 100 && boss->state == 8; ++i) Step();
    EXPECT_EQ(boss->state, 9);
    EXPECT_EQ(boss->brightness, 255);
    // Attack A: big bullets at frames 30 and 100, then the beam at 170.
    Step(30);
    EXPECT_EQ(Count(kTypeSapiensWhiteBulletEffect), 1);
    Step(140);
    EXPECT_EQ(boss->state, 10);
    EXPECT_EQ(Count(kTypeBurnBeam), 1);
}

TEST_F(SapiensTest, DefeatBringsWhiteOutResultDialogueAndCollapse) {
    SapiensTask* boss = BossInCycle();
    for (SapiensHandTask* hand : brennic_test::RawSlots(boss->hands)) hand->life = -100;
    boss->state = 9;
    boss->vulnerable = 1;
    TimeBonus = 5000;
    boss->life = 0;
    Step();
    EXPECT_EQ(boss->state, 12);
    EXPECT_EQ(BossDefeated, 1);
    EXPECT_EQ(DefeatPoints, 30000);
    EXPECT_EQ(AreaTimePoints[2], 5000);
    EXPECT_EQ(TimeBonus, 0);
    EXPECT_EQ(boss->flash, 255);
    EXPECT_FALSE(InHitList(boss));
    Step(264);
    EXPECT_EQ(Count(kTypeSapiensWhiteOut), 0);
    Step();
    EXPECT_EQ(Count(kTypeSapiensWhiteOut), 1);  // the white-out at frame 265
    Step(151);
    EXPECT_EQ(boss->state, 13);
    EXPECT_EQ(boss->cellX, 256);

    // The result comes 350 frames into the aftermath; the dialogue waits
    // for it to finish.
    Step(349);
    EXPECT_EQ(Count(kTypeStageResult), 0);
    Step();
    EXPECT_EQ(Count(kTypeStageResult), 1);
    for (Character* t : OfType(kTypeStageResult)) t->dead = 1;
    Step(30);
    EXPECT_EQ(boss->state, 13);
    StageSignals[3] = 1.0;
    Step();
    EXPECT_EQ(boss->state, 14);
    EXPECT_EQ(InputEnabled, 0);

    Step(160);
    ASSERT_NE(boss->messages[0], nullptr);
    EXPECT_EQ(boss->messages[0]->x, 64);
    EXPECT_EQ(boss->messages[0]->y, static_cast<int>(boss->y) + 104);
    Step(1000);
    for (int i = 0; i < 9; ++i) EXPECT_NE(boss->messages[i], nullptr) << i;
    EXPECT_EQ(boss->messages[9], nullptr);
    EXPECT_EQ(boss->messages[0]->fading, 1);
    EXPECT_EQ(boss->messages[4]->fading, 0);
    for (int i = 0; i < 300 && boss->state == 14; ++i) Step();
    EXPECT_EQ(boss->state, 15);
    EXPECT_EQ(boss->bars, 0);
    EXPECT_EQ(InputEnabled, 1);
    EXPECT_EQ(boss->messages[8]->fading, 1);

    // The collapse: bursts at frames 260, 356, 432, 493, ...
    std::vector<int> bursts;
    std::set<int> shakes;
    for (int f = 1; f <= 500; ++f) {
        const double before = boss->explosionTime;
        Step();
        if (boss->explosionTime != before) bursts.push_back(static_cast<int>(boss->explosionTime));
        shakes.insert(LayerShake.x);
    }
    EXPECT_EQ(bursts, (std::vector<int>{260, 356, 432, 493}));
    EXPECT_EQ(shakes, (std::set<int>{-2, 0, 2}));
    for (int i = 0; i < 1000 && Count(kTypeSapiensBlackOut) == 0; ++i) Step();
    ASSERT_EQ(Count(kTypeSapiensBlackOut), 1);
    EXPECT_EQ(AutoScroll, 1);
    EXPECT_EQ(CameraFollowY, 120.0);
    Step(20);
    EXPECT_GT(StageSignals[5], 0.9);
    EXPECT_FALSE(boss->dead);
    StageSignals[6] = 10.0;
    Step();
    EXPECT_TRUE(boss->dead);
}

}  // namespace
}  // namespace brennic
